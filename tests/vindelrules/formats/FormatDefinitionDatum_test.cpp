/*
 * Runs values through the date format and the date range format and compares answer, error key and
 * complete message. The value travels in a Pruefung context whose sink collects the findings;
 * pruefe answers 0 or 1 and leaves at most one finding, so the order of the inner tests decides
 * which message a value with several faults receives. Day and month patterns need a reference
 * year, taken from the metadata provider or else from the presentation. The presentation also
 * switches the check to the display form, and the remaining tests cover conversion, properties,
 * ordering and logging.
 */
#include "vindelrules/formats/FormatDefinitionDatum.h"
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"

#include "FormatTestHilfen.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/logging/ValidationLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using test::JahrMetaDaten;
using test::Pruefung;

// The field as it stands in the messages, dollar signs included. It has to agree with the field
// that Pruefung puts into the context, since whole texts are compared.
const std::string FELD = "$/[]/3002201[1]$";

// Takes the pattern as it is shown to the user, for example "TT.MM.JJJJ" and not "dd.MM.yyyy".
std::string datumUngueltig(const std::string& format) {
    return "Das Datum im Feld '" + FELD + "' ist nicht gültig. (Erforderliches Format: " + format + ").";
}
std::string bereichUngueltig(const std::string& format) {
    return "Der Datumsbereich im Feld '" + FELD + "' ist nicht gültig. (Erforderliches Format: " + format +
           ").";
}
// Common beginning of the messages 53 to 62, which deal with zeros standing for unknown parts; the
// argument completes the sentence.
std::string marke(const std::string& rest) {
    return "'" + FELD + "': Es wurde " + rest;
}

// The test uses id just to tell valid from invalid. Since the numbers 52 to 62 share the key
// datumFalsch, it is the text that shows which rule answered.
struct Fall {
    const char* muster;
    // Switches the lower limit on: 31.12.1899 is error 52 with it and valid without it.
    bool ab1900;
    // How much may be unknown: 0 nothing, 1 the day, 2 also the month, 3 also the year.
    int art;
    const char* wert;
    int id; // 0: valid
    std::string key;
    std::string text;
};

TEST(FormatDefinitionDatum, ChecksWithFormalErrorIds51To62) {
    // Unknown parts are written "00" or "0000", and a single "0" is refused even where the part
    // may be unknown. They must also nest: an unknown month requires an unknown day (15.00.2020
    // gives 56), and an unknown year requires both to be unknown (15.05.0000 gives 58). The same
    // text can change its result with the kind: 00.05.2020 is error 51 for kind 0 and valid for
    // kind 1.
    const Fall faelle[] = {
        {"dd.MM.yyyy", true, 0, "01.01.2020", 0, "", ""},
        {"dd.MM.yyyy", true, 0, "29.02.2020", 0, "", ""},
        {"dd.MM.yyyy", true, 0, "29.02.2021", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 0, "1.1.2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 0, "01/01/2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 0, "00.05.2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 0, "", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"d.M.yyyy", true, 0, "40.1.2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 0, "31.12.1899", 52, "datumFalsch",
         "Das Datum im Feld '" + FELD +
             "' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ)."},
        {"dd.MM.yyyy", false, 0, "31.12.1899", 0, "", ""},
        {"dd.MM.yyyy", true, 1, "00.05.2020", 0, "", ""},
        {"dd.MM.yyyy", true, 1, "ab12.2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
        {"dd.MM.yyyy", true, 1, "00.00.2020", 53, "datumFalsch",
         marke("'00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.")},
        {"d.M.yyyy", true, 1, "1.0.2020", 54, "datumFalsch",
         marke("'0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.")},
        {"dd.MM.yyyy", true, 1, "15.05.0000", 55, "datumFalsch",
         marke("'0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.")},
        {"dd.MM.yyyy", true, 2, "00.00.2020", 0, "", ""},
        {"dd.MM.yyyy", true, 2, "15.00.2020", 56, "datumFalsch",
         marke("'00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.")},
        {"d.M.yyyy", true, 2, "1.0.2020", 57, "datumFalsch",
         marke("'0' für den Monat spezifiziert. Dies ist nicht zulässig.")},
        {"dd.MM.yyyy", true, 3, "00.00.0000", 0, "", ""},
        {"dd.MM.yyyy", true, 3, "15.05.0000", 58, "datumFalsch",
         marke("'0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
               "spezifiziert "
               "werden.")},
        {"d.M.yyyy", true, 2, "00.0.2020", 59, "datumFalsch",
         marke(
             "'0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen "
             "muss.")},
        {"d.M.yyyy", true, 1, "0.5.2020", 60, "datumFalsch",
         marke("'0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen "
               "muss.")},
        {"d.M.yyyy", true, 2, "0.00.2020", 61, "datumFalsch",
         marke("'0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.")},
        {"d.M.yyyy", true, 3, "00.0.0000", 62, "datumFalsch",
         marke("'0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.")},
        // A known day that the calendar rejects is still found after the marker test.
        {"dd.MM.yyyy", true, 1, "31.02.2020", 51, "datumFormatFalsch", datumUngueltig("TT.MM.JJJJ")},
    };
    const JahrMetaDaten meta(2020);
    for (const Fall& f : faelle) {
        const FormatDefinitionDatum format(FormatDatenDatum{f.muster, f.ab1900, f.art});
        // A fresh context per row, so that the count below covers this one check.
        Pruefung p;
        EXPECT_EQ(format.pruefe(p.mitWert(f.wert), &meta), f.id == 0 ? 0 : 1) << f.wert << " kind " << f.art;
        ASSERT_EQ(p.ergebnis.fehler.size(), f.id == 0 ? 0u : 1u) << f.wert;
        // For valid rows key and text are empty in the table, so the helper must answer with empty
        // strings when there is no finding.
        EXPECT_EQ(p.id(), f.key) << f.wert;
        EXPECT_EQ(p.text(), f.text) << f.wert;
    }
}

struct BereichFall {
    const char* muster;
    bool ab1900;
    // Decides about a range that runs backwards. With the reference year 2020, 31.05-01.05 is
    // error 64 in mode 0, reaches from 31.05.2020 to 01.05.2021 in mode 1, and from 31.05.2019 to
    // 01.05.2020 in mode 2.
    int jahresModus;
    const char* wert;
    int id;
    std::string key;
    std::string text;
};

TEST(FormatDefinitionDatumBereich, ChecksWithFormalErrorIds63To65) {
    const std::string rueckwaerts =
        "Der Datumsbereich im Feld '" + FELD +
        "' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches "
        "vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: TT.MM-TT.MM).";
    // The rows fix the order of the tests: separator, both dates, direction, year 1900. Error 63
    // has one text but two keys, depending on whether the separator is missing or one of the dates
    // is wrong, so the key has to be compared as well.
    const BereichFall faelle[] = {
        {"dd.MM", true, 0, "01.05-31.05", 0, "", ""},
        {"dd.MM", true, 0, "01.05-01.05", 0, "", ""},
        {"dd.MM", true, 0, "01.05/31.05", 63, "datumBereichTrennerFehlt", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM", true, 0, "-31.05", 63, "datumBereichFormatFalsch", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM", true, 0, "01.05-", 63, "datumBereichFormatFalsch", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM", true, 0, "01.05-32.05", 63, "datumBereichFormatFalsch", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM", true, 0, "1.5-31.05", 63, "datumBereichFormatFalsch", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM", true, 0, "31.05-01.05", 64, "datumBereichNichtGueltig", rueckwaerts},
        // The end moves into the following year, or the begin into the year before.
        {"dd.MM", true, 1, "31.05-01.05", 0, "", ""},
        {"dd.MM", true, 2, "31.05-01.05", 0, "", ""},
        // 29 February exists in the reference year 2020 only for the end of a backwards range with
        // mode 2 (the begin moves into 2019).
        {"dd.MM", true, 0, "29.02-01.03", 0, "", ""},
        {"dd.MM", true, 2, "29.12-29.02", 0, "", ""},
        {"dd.MM", true, 1, "29.12-29.02", 63, "datumBereichFormatFalsch", bereichUngueltig("TT.MM-TT.MM")},
        {"dd.MM.yyyy", true, 0, "01.01.1899-01.01.2020", 65, "datumBereichDatumFalsch",
         "Datumsangaben für das Feld '" + FELD +
             "' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
        {"dd.MM.yyyy", false, 0, "01.01.1899-01.01.2020", 0, "", ""},
        // The end before 1900 makes the range run backwards first.
        {"dd.MM.yyyy", true, 0, "01.01.2020-01.01.1899", 64, "datumBereichNichtGueltig",
         "Der Datumsbereich im Feld '" + FELD +
             "' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des "
             "Datumsbereiches liegt. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
    };
    // The rows with "dd.MM" depend on this year. In mode 1 the end of 29.12-29.02 moves to 2021,
    // which has no 29 February, hence the 63 in the table; with a common year here 29.02-01.03
    // would fail too.
    const JahrMetaDaten meta(2020);
    for (const BereichFall& f : faelle) {
        const FormatDefinitionDatumBereich format(
            FormatDatenDatumBereich{f.muster, f.ab1900, "-", f.jahresModus});
        Pruefung p;
        EXPECT_EQ(format.pruefe(p.mitWert(f.wert), &meta), f.id == 0 ? 0 : 1)
            << f.wert << " mode " << f.jahresModus;
        ASSERT_EQ(p.ergebnis.fehler.size(), f.id == 0 ? 0u : 1u) << f.wert;
        EXPECT_EQ(p.id(), f.key) << f.wert;
        EXPECT_EQ(p.text(), f.text) << f.wert;
        // Valid rows have no finding, and reading the first element of an empty vector would be
        // undefined.
        if (!p.ergebnis.fehler.empty()) {
            EXPECT_EQ(p.ergebnis.fehler[0].regel, "formalePruefung");
            EXPECT_EQ(p.ergebnis.fehler[0].kategorie, 1);
        }
    }
}

// One format object is checked against two providers and gives two answers for the same text, so
// the reference year belongs to the check and not to the format.
TEST(FormatDefinitionDatum, DayAndMonthTakeTheReferenceYear) {
    const FormatDefinitionDatum format(FormatDatenDatum{"dd.MM.", false, 0});
    const JahrMetaDaten schaltjahr(2020);
    const JahrMetaDaten gemeinjahr(2021);
    Pruefung p;
    EXPECT_EQ(format.pruefe(p.mitWert("29.02."), &schaltjahr), 0);
    EXPECT_EQ(format.pruefe(p.mitWert("29.02."), &gemeinjahr), 1);
    EXPECT_EQ(p.text(), datumUngueltig("TT.MM."));
    // Without the final point only when the presentation writes the day first with a point.
    EXPECT_EQ(format.pruefe(p.mitWert("28.02"), &schaltjahr), 1);

    Darstellungseinstellungen e;
    e.setze("DatumTrenner", ".");
    e.setze("DatumBereichTrenner", "-");
    e.setze("DatumReihenfolge", "TMJ");
    // Carries the leap year 2020 as its own reference year, which matters for the last two checks
    // of this test.
    const DarstellungsInformation punkt(',', e, 2020);
    Pruefung q(&punkt);
    EXPECT_EQ(format.pruefe(q.mitWert("29.02"), &schaltjahr), 0);
    EXPECT_EQ(format.pruefe(q.mitWert("29.02."), &schaltjahr), 0);
    // The provider's year wins over the presentation's: 2021 has no 29 February, although 2020
    // from the presentation would allow it.
    EXPECT_EQ(format.pruefe(q.mitWert("29.02"), &gemeinjahr), 1);
    // The message follows the display form, which here ends without the point, unlike "TT.MM."
    // above.
    EXPECT_EQ(q.text(), datumUngueltig("TT.MM"));
    // Without a metadata provider the presentation's reference year completes the date.
    EXPECT_EQ(format.pruefe(q.mitWert("29.02"), nullptr), 0);
}

// Order day, month, year; "/" between the parts, "-" between the dates, leading zeros optional.
struct AnzeigeTest : ::testing::Test {
    // Called from a member initialiser while the fixture is still being built, so it must not read
    // any members.
    Darstellungseinstellungen einstellungen() {
        Darstellungseinstellungen e;
        e.setze("DatumTrenner", "/");
        e.setze("DatumBereichTrenner", "-");
        e.setze("DatumReihenfolge", "TMJ");
        e.setze("DatumNullenOptional", "j");
        return e;
    }
    const DarstellungsInformation darstellung{',', einstellungen(), 2020};
    // A presentation without date settings, for which conversion has to leave the text as it is.
    const DarstellungsInformation ohne{',', Darstellungseinstellungen(), 2020};
    const JahrMetaDaten meta{2020};
};

TEST_F(AnzeigeTest, ChecksTheDisplayForm) {
    const FormatDefinitionDatum format(FormatDatenDatum{"dd.MM.yyyy", true, 0});
    Pruefung p(&darstellung);
    EXPECT_EQ(format.pruefe(p.mitWert("5/3/2020"), &meta), 0);
    EXPECT_EQ(format.pruefe(p.mitWert("05/03/2020"), &meta), 0);
    // Once a presentation sets its own separator, the stored form with points is no longer
    // accepted, and the message names the display form.
    EXPECT_EQ(format.pruefe(p.mitWert("05.03.2020"), &meta), 1);
    EXPECT_EQ(p.text(), datumUngueltig("TT/MM/JJJJ"));

    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM.yyyy", true, "-", 0});
    EXPECT_EQ(bereich.pruefe(p.mitWert("1/1/2020-31/12/2020"), &meta), 0);
    EXPECT_EQ(bereich.pruefe(p.mitWert("01.01.2020-31.12.2020"), &meta), 1);
    // The same context already went through a failed check of a single date, so text() must
    // deliver the message of the latest check.
    EXPECT_EQ(p.text(), bereichUngueltig("TT/MM/JJJJ-TT/MM/JJJJ"));
}

TEST_F(AnzeigeTest, Converts) {
    const FormatDefinitionDatum datum(FormatDatenDatum{"dd.MM.yyyy", true, 0});
    // The flag gives the direction: true from the stored form to the display form, false back
    // again.
    EXPECT_EQ(datum.konvertiere("05.03.2020", &darstellung, true, nullptr), "05/03/2020");
    // The way back restores the leading zeros that the display form lets the user omit, so
    // "5/3/2020" ends as "05.03.2020". Towards the display the zeros are kept although they are
    // optional.
    EXPECT_EQ(datum.konvertiere("5/3/2020", &darstellung, false, nullptr), "05.03.2020");
    EXPECT_EQ(datum.konvertiere("", &darstellung, true, nullptr), "");
    EXPECT_EQ(datum.konvertiere("05.03.2020", &ohne, true, nullptr), "05.03.2020");
    EXPECT_EQ(datum.konvertiere("05.03.2020", nullptr, true, nullptr), "05.03.2020");

    const FormatDefinitionDatum teilbekannt(FormatDatenDatum{"dd.MM.yyyy", true, 1});
    // The "00" of an unknown day survives in both directions, even though no calendar date has
    // such a day.
    EXPECT_EQ(teilbekannt.konvertiere("00.05.2020", &darstellung, true, nullptr), "00/05/2020");
    EXPECT_EQ(teilbekannt.konvertiere("00/05/2020", &darstellung, false, nullptr), "00.05.2020");

    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM.yyyy", true, "-", 0});
    // Both dates of the range are converted, and the "-" between them stays.
    EXPECT_EQ(bereich.konvertiere("01.01.2020-31.12.2020", &darstellung, true, nullptr),
              "01/01/2020-31/12/2020");
    EXPECT_EQ(bereich.konvertiere("1/1/2020-31/12/2020", &darstellung, false, nullptr),
              "01.01.2020-31.12.2020");
    EXPECT_EQ(bereich.konvertiere("01.01.2020-31.12.2020", &ohne, true, nullptr), "01.01.2020-31.12.2020");
}

TEST(FormatDefinitionDatum, Properties) {
    const FormatDefinitionDatum datum(FormatDatenDatum{"dd.MM.yyyy", true, 1});
    // any_cast throws if the stored type is another one, so these lines also fix the types: int
    // for the lengths, std::string for the names.
    EXPECT_EQ(boost::any_cast<int>(datum.getWert("MaxLaenge")), 10);
    EXPECT_EQ(boost::any_cast<int>(datum.getWert("MinLaenge")), 10);
    EXPECT_EQ(boost::any_cast<std::string>(datum.getWert("Feldtyp")), "Datum");
    EXPECT_EQ(boost::any_cast<std::string>(datum.getWert("Format")), "TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<std::string>(datum.getWert("TeilBekanntArt")), "TagOptional");
    // An unknown property name gives an empty value and no exception; the pattern is available
    // through getMuster instead.
    EXPECT_TRUE(datum.getWert("Muster").empty());
    EXPECT_EQ(datum.getTyp(), FormatTyp::DATUM);
    EXPECT_EQ(datum.getMuster(), "dd.MM.yyyy");
    EXPECT_EQ(datum.getFormatPlatzhalter(), "<dateFormat>");
    EXPECT_EQ(datum.nullWert(nullptr, Darstellungseinstellungen()), "");

    // Indexed by the kind from 0 to 3. The next number, 4, has no name and gives an empty value.
    const char* const arten[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
    for (int art = 0; art < 4; ++art)
        EXPECT_EQ(
            boost::any_cast<std::string>(
                FormatDefinitionDatum(FormatDatenDatum{"dd.MM.yyyy", true, art}).getWert("TeilBekanntArt")),
            arten[art]);
    EXPECT_TRUE(
        FormatDefinitionDatum(FormatDatenDatum{"dd.MM.yyyy", true, 4}).getWert("TeilBekanntArt").empty());
    // Apostrophes quote a literal and do not count.
    EXPECT_EQ(
        boost::any_cast<int>(
            FormatDefinitionDatum(FormatDatenDatum{"yyyy-MM-dd'T'HH:mm:ss", false, 0}).getWert("MaxLaenge")),
        19);

    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM", true, "-", 1});
    // Two dates of five characters and the separator make 5 + 1 + 5 = 11.
    EXPECT_EQ(boost::any_cast<int>(bereich.getWert("MaxLaenge")), 11);
    EXPECT_EQ(boost::any_cast<std::string>(bereich.getWert("Feldtyp")), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(bereich.getWert("Format")), "TT.MM-TT.MM");
    // A range has no kind of partly known date, so the property that the single date offers is
    // empty here.
    EXPECT_TRUE(bereich.getWert("TeilBekanntArt").empty());
    EXPECT_EQ(bereich.getTyp(), FormatTyp::DATUM_BEREICH);
    EXPECT_EQ(bereich.getMuster(), "dd.MM");
    EXPECT_EQ(bereich.getFormatPlatzhalter(), "<timeIntervalFormat>");
    EXPECT_EQ(bereich.getTrenner(), "-");
    EXPECT_EQ(bereich.getJahresModus(), 1);
}

TEST(FormatDefinitionDatum, ShownPattern) {
    EXPECT_EQ(FormatDefinitionDatum::angezeigtesMuster("dd.MM.yyyy"), "TT.MM.JJJJ");
    // A single d or M is shown doubled, so this pattern looks to the user like "dd.MM.yyyy". That
    // is why the messages for "d.M.yyyy" in the table above also ask for TT.MM.JJJJ.
    EXPECT_EQ(FormatDefinitionDatum::angezeigtesMuster("d.M.yyyy"), "TT.MM.JJJJ");
    EXPECT_EQ(FormatDefinitionDatum::angezeigtesMuster("MM-dd"), "MM-TT");
    // The letter a stands for the half of the day and is shown as "AM/PM"; two y stay two J.
    EXPECT_EQ(FormatDefinitionDatum::angezeigtesMuster("dd.MM.yy a"), "TT.MM.JJ AM/PM");
}

TEST(FormatDefinitionDatum, OrdersPartiallyKnownDates) {
    const FormatDefinitionDatum datum(FormatDatenDatum{"dd.MM.yyyy", true, 1});
    // An unknown day sorts behind the last day of its month and before the first day of the next:
    // 00.05.2020 comes after 31.05.2020 but before 01.06.2020.
    EXPECT_EQ(datum.vergleiche("00.05.2020", "31.05.2020"), 1);
    EXPECT_EQ(datum.vergleiche("00.05.2020", "01.06.2020"), -1);
    EXPECT_EQ(datum.vergleiche("01.06.2020", "01.06.2020"), 0);
    // A text that cannot be read has no place in the order and raises an exception, so callers
    // should compare checked values.
    EXPECT_THROW(datum.vergleiche("kein Datum", "01.06.2020"), std::runtime_error);

    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM", true, "-", 0});
    EXPECT_EQ(bereich.vergleiche("01.05-31.05", "02.04-03.04"), 1);
    // Ranges are ordered by their begin alone: with the same begin they count as equal although
    // the ends differ. Likewise 01.04-31.05 comes first below, although it ends later.
    EXPECT_EQ(bereich.vergleiche("01.05-31.05", "01.05-02.05"), 0);
    EXPECT_EQ(bereich.vergleiche("01.04-31.05", "02.04-03.04"), -1);
}

// Records debug lines and discards the other levels. The switch an can be changed during a test,
// which shows whether the level is asked again at the next check.
class DebugLogger : public ILogger {
public:
    std::vector<std::string> zeilen;
    bool an = true;
    void debug(const std::string& t) override { zeilen.push_back(t); }
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return an; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

TEST(FormatDefinitionDatum, DebugTextOnlyWhenDebugging) {
    DebugLogger ziel;
    // Keeps using the target through its pointer, so ziel has to be declared first and live
    // longer.
    ValidationLogger logger(&ziel);
    const FormatDefinitionDatum datum(FormatDatenDatum{"dd.MM.yyyy", true, 0});
    Pruefung p;
    p.kontext.logger = &logger;
    // The pattern contains a year, so the check works without a metadata provider.
    datum.pruefe(p.mitWert("01.01.2020"), nullptr);
    // The line carries <###> and not the checked value, so the date does not appear in the log.
    EXPECT_EQ(ziel.zeilen, std::vector<std::string>{"Validiere Datum <###> ."});
    ziel.an = false;
    datum.pruefe(p.mitWert("01.01.2020"), nullptr);
    // Still the one line of the first check; the second added nothing.
    EXPECT_EQ(ziel.zeilen.size(), 1u);
}

TEST(FormatDefinitionDatum, QuietCheckRecordsNothing) {
    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM", true, "-", 0});
    Pruefung p;
    p.kontext.keineMeldung = true;
    // The value gives error 64 in the table above; here the answer is the same 1, but the sink
    // stays empty.
    EXPECT_EQ(bereich.pruefe(p.mitWert("31.05-01.05"), nullptr), 1);
    EXPECT_TRUE(p.ergebnis.fehler.empty());
}

} // namespace
} // namespace vindelrules_39_0
