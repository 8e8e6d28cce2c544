/*
 * Covers the settings that decide how values are displayed and the conversion between that display
 * form and the internal one. Settings are collected as key and value pairs, optionally for a
 * single field, and handed to a DarstellungsInformation, whose constructor checks them and throws
 * if they cannot be used. The finished object then translates dates and date ranges in both
 * directions and tells how long the display text can be. Without date settings, text passes
 * through unchanged and unchecked.
 */
#include "vindelrules/formats/DarstellungsInformation.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace vindelrules_39_0 {
namespace {

using Paare = std::initializer_list<std::pair<const char*, const char*>>;

// Builds settings from literal pairs in the order written; a key given twice would keep its last
// value.
Darstellungseinstellungen einstellungen(Paare paare) {
    Darstellungseinstellungen e;
    for (const auto& [schluessel, wert] : paare)
        e.setze(schluessel, wert);
    return e;
}

// Day, month, year with "/" and without leading zeros; ranges joined by "-".
Darstellungseinstellungen tagMonatJahr() {
    // The order, the separator and the range separator have to be set together, or the constructor
    // refuses them.
    return einstellungen({{"DatumReihenfolge", "TMJ"},
                          {"DatumTrenner", "/"},
                          {"DatumBereichTrenner", "-"},
                          {"DatumNullenOptional", "j"}});
}

TEST(Darstellungseinstellungen, StoresByKeyAndField) {
    Darstellungseinstellungen e;
    // A key that was never set reads as the text "null", not as empty text.
    EXPECT_EQ(e.hole("WertWahr"), "null");
    EXPECT_EQ(&e.hole("WertWahr"), &e.hole("WertFalsch")); // one shared text
    e.setze("WertWahr", "ja");
    e.setze("WertWahr", "J");
    // An entry for a field stands beside the general one and does not replace it. The second
    // general value overwrote the first, so three calls leave two entries.
    e.setze("WertWahr", "Feld", "X");
    EXPECT_EQ(e.hole("WertWahr"), "J");
    EXPECT_EQ(e.hole("WertWahr", "Feld"), "X");
    EXPECT_EQ(e.anzahl(), 2u);
    try {
        e.setze("", "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(
            ex.what(),
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')");
    }
}

TEST(DarstellungsInformation, WithoutSettingsNothingIsConverted) {
    const DarstellungsInformation info(',', Darstellungseinstellungen(), 2020);
    EXPECT_EQ(info.getDezimalTrenner(), ',');
    EXPECT_FALSE(info.dezimalTrennerGesetzt());
    // The index is 1 for the comma and 0 for the point, and dezimalTrennerRegex takes the same
    // index.
    EXPECT_EQ(info.dezimalTrennerIndex(), 1);
    EXPECT_EQ(info.getWertWahr(), "null");
    EXPECT_EQ(info.getWertFalsch(), "null");
    EXPECT_FALSE(info.konvertiereSteuernummer());
    EXPECT_FALSE(info.konvertiereEnumerationen());
    EXPECT_EQ(info.datumInIntern("5/3/2020", "dd.MM.yyyy", false), "5/3/2020");
    // Even text that is no date comes back as it is, since nothing is parsed without date
    // settings.
    EXPECT_EQ(info.datumInAnzeige("kein Datum", "dd.MM.yyyy", true), "kein Datum");
    EXPECT_EQ(info.bereichInIntern("x", "dd.MM", "-", 1), "x");
    EXPECT_EQ(info.bereichInAnzeige("x", "dd.MM", "-", 1), "x");
    EXPECT_EQ(info.anzeigeMuster("dd.MM.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(info.anzeigeBereichsTrenner("-"), "-");
}

TEST(DarstellungsInformation, ReadsTheGeneralSettings) {
    const DarstellungsInformation info(',',
                                       einstellungen({{"DezimalTrenner", "."},
                                                      {"WertWahr", "J"},
                                                      {"WertFalsch", "N"},
                                                      {"KonvertiereSteuernummer", "j"},
                                                      {"KonvertiereEnumerationen", "ja"}}),
                                       2020);
    EXPECT_EQ(info.getDezimalTrenner(), '.');
    EXPECT_EQ(info.getStandardDezimalTrenner(), ',');
    EXPECT_TRUE(info.dezimalTrennerGesetzt());
    EXPECT_EQ(info.dezimalTrennerIndex(), 0);
    // The point has to be escaped, as it would otherwise match any character in a regular
    // expression.
    EXPECT_STREQ(dezimalTrennerRegex(info.dezimalTrennerIndex()), "\\.");
    EXPECT_STREQ(dezimalTrennerRegex(1), ",");
    EXPECT_EQ(info.getWertWahr(), "J");
    EXPECT_EQ(info.getWertFalsch(), "N");
    EXPECT_TRUE(info.konvertiereSteuernummer());
    EXPECT_FALSE(info.konvertiereEnumerationen()); // only "j" switches it on
    EXPECT_EQ(info.holeEinstellung("WertWahr"), "J");
}

TEST(DarstellungsInformation, RefusesSettingsThatCannotBeUsed) {
    const struct {
        // The list only refers to an array of pairs. Initialising it directly inside faelle keeps
        // that array alive as long as faelle; filling it from a temporary list later would not.
        Paare paare;
        const char* meldung;
    } faelle[] = {
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {{{"DatumTrenner", "/"}},
         "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein "
         "Wert "
         "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden."},
        {{{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DatumReihenfolge", "TTM"}}, "Ungueltige Reihenfolge 'TTM' fuer Datumsbestandteile."},
        {{{"DatumNullenOptional", "ja"}}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{{"DatumTrenner", " "}}, "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumTrenner", "//"}}, "Datumstrenner darf nur ein Zeichen umfassen ('//')"},
        {{{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", ""},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", "JMT"},
          {"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        // The date settings are checked before the decimal separator.
        {{{"DezimalTrenner", ";"}, {"DatumReihenfolge", "XYZ"}},
         "Ungueltige Reihenfolge 'XYZ' fuer Datumsbestandteile."},
    };
    // Several rows set a single date key and still expect the message about its value, so each
    // value is checked before the completeness of the three keys. An empty DatumTrenner is allowed
    // in itself, but not together with optional zeros: without a separator, day and month of
    // varying width could not be told apart.
    for (const auto& f : faelle) {
        try {
            DarstellungsInformation('.', einstellungen(f.paare), 2020);
            ADD_FAILURE() << "no exception for " << f.meldung;
        } catch (const UngueltigeDarstellungsInformationException& e) {
            // The full text is compared, so any change of wording in the constructor has to be
            // made here too.
            EXPECT_STREQ(e.what(), f.meldung);
        }
    }
}

TEST(DarstellungsInformation, ConvertsDatesBetweenDisplayAndInternalForm) {
    const DarstellungsInformation info(',', tagMonatJahr(), 2020);
    // Optional zeros shorten dd and MM to d and M, and the separator is exchanged. A pattern with
    // a time of day is left alone.
    EXPECT_EQ(info.anzeigeMuster("dd.MM.yyyy"), "d/M/yyyy");
    EXPECT_EQ(info.anzeigeMuster("dd.MM.yyyy HH:mm"), "dd.MM.yyyy HH:mm");
    // With or without leading zeros, the input ends up in the same two-digit internal form.
    EXPECT_EQ(info.datumInIntern("5/3/2020", "dd.MM.yyyy", false), "05.03.2020");
    EXPECT_EQ(info.datumInIntern("05/03/2020", "dd.MM.yyyy", false), "05.03.2020");
    // The written form always has two-digit day and month.
    EXPECT_EQ(info.datumInAnzeige("05.03.2020", "dd.MM.yyyy", false), "05/03/2020");
    EXPECT_EQ(info.bereichInAnzeige("01.01.2020-31.12.2020", "dd.MM.yyyy", "-", 0), "01/01/2020-31/12/2020");
    EXPECT_EQ(info.bereichInIntern("1/1/2020-31/12/2020", "dd.MM.yyyy", "-", 0), "01.01.2020-31.12.2020");
    // Input is checked against the display form: a date with points is refused although it
    // resembles the internal form, and so is 31 February.
    EXPECT_THROW(info.datumInIntern("5.3.2020", "dd.MM.yyyy", false), std::runtime_error);
    EXPECT_THROW(info.datumInIntern("31/2/2020", "dd.MM.yyyy", false), std::runtime_error);
}

TEST(DarstellungsInformation, PartiallyKnownDatesKeepTheirMarkers) {
    const DarstellungsInformation info(',', tagMonatJahr(), 2020);
    // With the last argument true, 00 for the day, or zeros for all parts, pass as unknown parts
    // and are kept in both directions.
    EXPECT_EQ(info.datumInAnzeige("00.05.2020", "dd.MM.yyyy", true), "00/05/2020");
    EXPECT_EQ(info.datumInAnzeige("00.00.0000", "dd.MM.yyyy", true), "00/00/0000");
    EXPECT_EQ(info.datumInIntern("00/05/2020", "dd.MM.yyyy", true), "00.05.2020");
}

TEST(DarstellungsInformation, DayAndMonthPatterns) {
    const DarstellungsInformation jahrZuerst(
        ',',
        einstellungen({{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}}),
        2020);
    // The order JMT without its year leaves month before day, and the closing point of the
    // internal pattern has no place in the display form. On the way back it is added again:
    // "05-03" becomes "03.05.".
    EXPECT_EQ(jahrZuerst.anzeigeMuster("dd.MM."), "MM-dd");
    EXPECT_EQ(jahrZuerst.datumInAnzeige("03.05.", "dd.MM.", false), "05-03");
    EXPECT_EQ(jahrZuerst.datumInIntern("05-03", "dd.MM.", false), "03.05.");
    EXPECT_FALSE(jahrZuerst.tagMonatMitPunkt("dd.MM"));

    const DarstellungsInformation mitPunkt(
        ',',
        einstellungen({{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}}),
        2019);
    // Needs the point as separator and a pattern of day and month only; in that case a closing
    // point in the input is accepted and dropped, so "01.05." becomes "01.05".
    EXPECT_TRUE(mitPunkt.tagMonatMitPunkt("dd.MM"));
    EXPECT_FALSE(mitPunkt.tagMonatMitPunkt("dd.MM.yyyy"));
    EXPECT_EQ(mitPunkt.datumInIntern("01.05.", "dd.MM", false), "01.05");
    // A range that runs backwards ends in the following year: 29 February exists in 2020 only.
    EXPECT_EQ(mitPunkt.bereichInIntern("01.12-29.02", "dd.MM", "-", 1), "01.12-29.02");
    // With 0 as last argument the end is not moved into the following year, and the object was
    // created for 2019, which has no 29 February.
    EXPECT_THROW(mitPunkt.bereichInIntern("01.12-29.02", "dd.MM", "-", 0), std::runtime_error);
    EXPECT_EQ(mitPunkt.bereichInAnzeige("01.12-29.02", "dd.MM", "-", 1), "01.12-29.02");
}

TEST(DarstellungsInformation, DisplayLengths) {
    const DarstellungsInformation info(',', tagMonatJahr(), 2020);
    // The shortest form "d/M/yyyy" has 1 + 1 + 1 + 1 + 4 = 8 characters, the longest 10. A range
    // takes two dates and one separator: 8 + 1 + 8 = 17 and 10 + 1 + 10 = 21.
    EXPECT_EQ(info.minAnzeigeLaenge("dd.MM.yyyy"), 8u);
    EXPECT_EQ(info.maxAnzeigeLaenge("dd.MM.yyyy"), 10u);
    EXPECT_EQ(info.minAnzeigeLaengeBereich("dd.MM.yyyy", "#"), 17u);
    EXPECT_EQ(info.maxAnzeigeLaengeBereich("dd.MM.yyyy", "#"), 21u);

    const DarstellungsInformation mitPunkt(
        ',',
        einstellungen({{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}}),
        2020);
    EXPECT_EQ(mitPunkt.minAnzeigeLaenge("dd.MM"), 5u);
    EXPECT_EQ(mitPunkt.maxAnzeigeLaenge("dd.MM"), 6u); // 01.05. may end in a point

    const DarstellungsInformation ohne(',', Darstellungseinstellungen(), 2020);
    // Without settings the lengths follow the internal pattern: 10 for the full date, and 5 + 1 +
    // 5 = 11 for a range of "dd.MM".
    EXPECT_EQ(ohne.minAnzeigeLaenge("dd.MM.yyyy"), 10u);
    EXPECT_EQ(ohne.maxAnzeigeLaengeBereich("dd.MM", "-"), 11u);
}

} // namespace
} // namespace vindelrules_39_0
