/*
 * Tests the number format: the order of its checks, its message texts, its properties, conversion
 * and comparison. The table FAELLE drives one parameterized test, in which the fixture supplies
 * the field, path data and a recording result, and kontext() ties them to a value and a
 * presentation. Single tests reuse that fixture for cases the table cannot hold, such as quiet
 * checks, a missing presentation or a foreign separator. The last group needs no context and calls
 * the format's other methods directly.
 */
#include "vindelrules/formats/FormatDefinitionZahl.h"

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormatDefinitionFactory.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/values/QOVRationalNumber.h"
#include "vindelrules/values/QOVString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

// Keeps just the parts of a finding that the tests compare; the identifier and the identifier sets
// passed along are dropped.
struct Meldung {
    std::string regel, key, text;
    int kategorie;
};

// Records errors in the order they arrive. Hints are discarded, so no test here would notice one.
// getAnzahl ignores its argument and counts all recorded errors.
class Ergebnis : public IErgebnis {
public:
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {}
    void addFehler(const std::string& regel, const std::string& key, const IIdentifier&,
                   const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        meldungen.push_back({regel, key, text, kategorie});
    }
    int getAnzahl(int) const override { return static_cast<int>(meldungen.size()); }

    std::vector<Meldung> meldungen;
};

// Money with cents: sign and zero allowed, 12 digits before the separator, exactly 2 places.
const FormatDatenZahl MIT_CENT{true, true, false, 12, 2, 2, -1, 0, -1, 14, 1, "", ""};
// Money without cents: no sign, 5 digits, lengths 1 to 5 enforced, at most 22000.
const FormatDatenZahl OHNE_CENT{false, true, false, 5, 0, -1, 1, 1, 5, 5, 1, "", "22000"};
// Money without cents that must not be 0.
const FormatDatenZahl OHNE_CENT_NICHT_NULL{false, false, false, -1, 0, -1, -1, 0, -1, 0, 1, "", ""};
// Whole numbers.
const FormatDatenZahl GANZ{true, true, true, -1, 0, -1, -1, 0, -1, 0, 0, "", ""};
// Exactly 3 places, no sign.
const FormatDatenZahl DREI_STELLEN{false, true, true, -1, 3, -1, -1, 0, -1, 0, 0, "", ""};
// Up to 2 places.
const FormatDatenZahl BIS_ZWEI_STELLEN{true, true, true, -1, -1, 2, -1, 0, -1, 0, 0, "", ""};
// Sign allowed, 0 not.
const FormatDatenZahl NICHT_NULL{true, false, true, -1, 0, -1, -1, 0, -1, 0, 0, "", ""};
// At least 3 and at most 4 characters, at least 10.
const FormatDatenZahl LAENGEN{true, true, true, -1, 0, -1, 3, 3, 4, 4, 0, "10", ""};

struct Fall {
    const char* test;
    // A pointer to one of the constants above, so several rows can share a record. The constants
    // live as long as the program, which keeps the pointer valid.
    const FormatDatenZahl* format;
    // Decimal separator set in the presentation for this row.
    char trenner;
    const char* wert;
    const char* key; // empty: valid
    const char* text;
};

// The case as its test name.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.test;
}

// GoogleTest builds a new fixture object for each test, so every table row starts with an empty
// result. Within one test the findings add up, which is why the loops further down clear them.
class FormatDefinitionZahlTest : public ::testing::TestWithParam<Fall> {
protected:
    // The context only points at the fixture's members and at the presentation. The caller has to
    // keep the presentation alive until the check is done, hence the named local variables in the
    // tests.
    FormatPruefKontext kontext(const std::string& wert, const DarstellungsInformation& darstellung) {
        FormatPruefKontext k;
        k.wert = wert;
        k.identifier = &feld;
        k.ergebnis = &ergebnis;
        k.daten = &daten;
        k.darstellung = &darstellung;
        return k;
    }

    // Sets the separator explicitly even when it is a comma. The ',' passed to the constructor is
    // the module's separator and stays the same whatever the presentation uses.
    static DarstellungsInformation darstellung(char trenner) {
        Darstellungseinstellungen einstellungen;
        einstellungen.setze("DezimalTrenner", std::string(1, trenner));
        return DarstellungsInformation(',', einstellungen, 2020);
    }

    // Together with the path "/A/" this gives the "$/A/B$" seen in the expected texts.
    test::EinfachesFeld feld{"B", {1}};
    test::PfadDaten daten{"/A/"};
    Ergebnis ergebnis;
};

// One row per test of the check, in the order in which the check runs them.
const Fall FAELLE[] = {
    {"plus", &MIT_CENT, ',', "+12,50", "zahlMitPlus",
     "Feld '$/A/B$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen "
     "eingetragen werden."},
    {"ungueltigeZeichen", &MIT_CENT, ',', "12.50", "zahlHatUngueltigeZeichen",
     "Feld '$/A/B$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
     "Leerzeichen oder Punkte sind nicht zulässig."},
    {"stelligkeit", &MIT_CENT, ',', "1234567890123456", "stelligkeitZuLang",
     "Das Feld '$/A/B$' darf nur maximal 15 Stellen umfassen."},
    {"nullMitVorzeichen", &MIT_CENT, ',', "-0,00", "zahlNullEnthaeltVorzeichen",
     "Feld '$/A/B$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen "
     "eingegeben werden."},
    {"vorzeichen", &OHNE_CENT, ',', "-5", "zahlMitVorzeichen",
     "Feld '$/A/B$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {"vorzeichenBeiNull", &OHNE_CENT_NICHT_NULL, ',', "-0", "zahlIstNull",
     "Der im Feld '$/A/B$' eingegebene Wert muss größer als 0 sein."},
    {"dezimalTrenner", &GANZ, ',', "12,5", "zahlHatDezimalTrenner",
     "Das Feld '$/A/B$' darf nur einen ganzzahligen Wert enthalten."},
    {"ohneDezimalTrenner", &MIT_CENT, ',', "12", "zahlOhneDezimalTrenner",
     "Feld '$/A/B$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
     "Leerzeichen oder Punkte sind nicht zulässig."},
    {"genaueStellen", &DREI_STELLEN, ',', "1,25", "zahlFalscheAnzahlNachkommastellen",
     "Das Feld '$/A/B$' muss vom Format '0,000' mit genau 3 Nachkommastellen sein. Leerzeichen oder Punkte "
     "sind nicht zulässig."},
    {"hoechstensStellen", &BIS_ZWEI_STELLEN, '.', "1.234", "zahlFalscheAnzahlNachkommastellen",
     "Das Feld '$/A/B$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder Kommata sind "
     "nicht "
     "zulässig."},
    {"stellenBereich", &MIT_CENT, ',', "12,5", "zahlFalscheAnzahlNachkommastellen",
     "Feld '$/A/B$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
     "Leerzeichen oder Punkte sind nicht zulässig."},
    {"vorkommastellen", &OHNE_CENT, ',', "123456", "zahlZuvieleVorkommastellen",
     "Das Feld '$/A/B$' darf maximal 5 Stellen enthalten."},
    {"null", &NICHT_NULL, ',', "0", "zahlIstNull",
     "Der im Feld '$/A/B$' eingegebene Wert muss ungleich 0 sein."},
    {"fuehrendeNullen", &MIT_CENT, ',', "0012,50", "zahlHatFuehrendeNullen",
     "Im Feld '$/A/B$' sind führende Nullen nicht zulässig."},
    {"zuKurz", &LAENGEN, ',', "12", "zahlZuKurz", "Das Feld '$/A/B$' muss mindestens 3 Zeichen enthalten."},
    {"zuLang", &LAENGEN, ',', "12345", "zahlZuLang", "Das Feld '$/A/B$' darf maximal 4 Zeichen enthalten."},
    {"zuKlein", &LAENGEN, ',', "-100", "zahlZuKlein",
     "Der im Feld '$/A/B$' eingegebene Wert muss größer oder gleich 10 sein."},
    {"zuGross", &OHNE_CENT, ',', "22001", "zahlZuGross",
     "Der im Feld '$/A/B$' eingegebene Wert muss kleiner oder gleich 22000 sein."},
    {"gueltig", &MIT_CENT, ',', "12,50", "", ""},
    {"gueltigUnterEins", &MIT_CENT, ',', "0,50", "", ""},
    {"gueltigNegativ", &MIT_CENT, ',', "-1234,00", "", ""},
    {"gueltigPunkt", &BIS_ZWEI_STELLEN, '.', "-1.5", "", ""},
    {"gueltigGrenze", &OHNE_CENT, ',', "22000", "", ""},
};

// Many rows break several rules at once, which is what pins the order. "123456" in OHNE_CENT has 6
// digits where 5 are allowed, is also longer than 5 characters and above 22000, yet only the
// digits before the separator are reported. "-100" in LAENGEN has 4 characters, sign included, so
// it passes the length limits and fails on the minimum of 10. 22000 passes and 22001 fails, so the
// upper limit is inclusive.
TEST_P(FormatDefinitionZahlTest, ReportsTheFirstFailingTest) {
    const Fall& fall = GetParam();
    const FormatDefinitionZahl format(*fall.format);
    const DarstellungsInformation anzeige = darstellung(fall.trenner);
    const int antwort = format.pruefe(kontext(fall.wert, anzeige), nullptr);
    // key is a C string; it has to become a std::string or be tested by its first character, as
    // comparing the pointer would not compare the text.
    if (std::string(fall.key).empty()) {
        EXPECT_EQ(antwort, 0);
        EXPECT_TRUE(ergebnis.meldungen.empty());
        return;
    }
    EXPECT_EQ(antwort, 1);
    // Exactly one finding shows that the check stops at the first failure. The ASSERT also
    // protects the index access below.
    ASSERT_EQ(ergebnis.meldungen.size(), 1u);
    EXPECT_EQ(ergebnis.meldungen[0].regel, "formalePruefung");
    EXPECT_EQ(ergebnis.meldungen[0].key, fall.key);
    EXPECT_EQ(ergebnis.meldungen[0].text, fall.text);
    EXPECT_EQ(ergebnis.meldungen[0].kategorie, 1);
}

INSTANTIATE_TEST_SUITE_P(Pruefreihenfolge, FormatDefinitionZahlTest, ::testing::ValuesIn(FAELLE));

// Gives the tests outside the table their own suite name while keeping the fixture's helpers. They
// run without a parameter, so GetParam() must not be called in them.
class FormatDefinitionZahlEinzelnTest : public FormatDefinitionZahlTest {};

// "12" is the value that the table reports as "zahlOhneDezimalTrenner". With keineMeldung the
// answer is still 1, but nothing reaches the result.
TEST_F(FormatDefinitionZahlEinzelnTest, QuietCheckAnswersWithoutRecording) {
    const FormatDefinitionZahl format(MIT_CENT);
    const DarstellungsInformation anzeige = darstellung(',');
    FormatPruefKontext k = kontext("12", anzeige);
    k.keineMeldung = true;
    EXPECT_EQ(format.pruefe(k, nullptr), 1);
    EXPECT_TRUE(ergebnis.meldungen.empty());
}

// alternativeTexte changes only the wording: the table's row "plus" ends in "müssen ohne
// Vorzeichen eingetragen werden", this text in "dürfen kein Vorzeichen enthalten".
TEST_F(FormatDefinitionZahlEinzelnTest, RewordedTextsForSourceDataKinds) {
    const FormatDefinitionZahl format(MIT_CENT);
    const DarstellungsInformation anzeige = darstellung(',');
    FormatPruefKontext k = kontext("+1,00", anzeige);
    k.alternativeTexte = true;
    format.pruefe(k, nullptr);
    ASSERT_EQ(ergebnis.meldungen.size(), 1u);
    EXPECT_EQ(ergebnis.meldungen[0].text,
              "Feld '$/A/B$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive "
              "Beträge dürfen kein Vorzeichen enthalten.");
}

TEST_F(FormatDefinitionZahlEinzelnTest, UnusableDecimalPatternFailsOnlyWhenReached) {
    // Three to two places cannot be written as a pattern.
    const FormatDatenZahl kaputt{true, true, true, -1, 3, 2, -1, 0, -1, 0, 0, "", ""};
    // Construction accepts the contradictory places. "+1,000" is answered by the plus test before
    // the pattern is needed, so it returns 1 as usual; "1,000" gets past that test and runs into
    // the exception.
    const FormatDefinitionZahl format(kaputt);
    const DarstellungsInformation anzeige = darstellung(',');
    EXPECT_EQ(format.pruefe(kontext("+1,000", anzeige), nullptr), 1);
    // Written as try and catch because the message is compared as well. FAIL() is reached only if
    // nothing was thrown and ends the test there.
    try {
        format.pruefe(kontext("1,000", anzeige), nullptr);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The {3,2} comes straight from the record: at least 3 places, at most 2.
        EXPECT_EQ(std::string(e.what()), "Pattern [-]?[0-9]+,[0-9]{3,2} nicht valide");
    }
}

// Neither a presentation nor metadata is given, and the point in "1.00" is refused, so the comma
// applies in that case. The context has no path data either, which is why only the key is compared
// and not the text.
TEST_F(FormatDefinitionZahlEinzelnTest, WithoutPresentationTheModuleSeparatorCounts) {
    const FormatDefinitionZahl format(MIT_CENT);
    FormatPruefKontext k;
    k.wert = "1.00";
    k.identifier = &feld;
    k.ergebnis = &ergebnis;
    EXPECT_EQ(format.pruefe(k, nullptr), 1);
    EXPECT_EQ(ergebnis.meldungen.at(0).key, "zahlHatUngueltigeZeichen");
}

// A module separator other than point and comma: the value is shaped by the comma's patterns,
// while the separator counted is the module's, so a comma counts as a digit.
TEST_F(FormatDefinitionZahlEinzelnTest, ModuleSeparatorOutsidePointAndComma) {
    // Overrides nothing but the separator. Since the context below sets no presentation, this is
    // the separator that counts.
    struct SemikolonMeta : test::NeutraleMetaDaten {
        char getDezimaltrenner() const override { return ';'; }
    } meta;
    // "12,50" holds no ';' and so lacks its separator. "12;50" does not fit the comma's pattern.
    // "1234,5" counts as 6 places before the separator, one more than OHNE_CENT allows. "-12,5"
    // passes as a whole number, although the table rejects "12,5" for the same record when the
    // comma is the separator.
    const struct {
        const FormatDatenZahl* format;
        const char* wert;
        const char* key; // empty: valid
    } faelle[] = {
        {&MIT_CENT, "12,50", "zahlOhneDezimalTrenner"},
        {&MIT_CENT, "12;50", "zahlHatUngueltigeZeichen"},
        {&OHNE_CENT, "1234,5", "zahlZuvieleVorkommastellen"},
        {&GANZ, "-12,5", ""},
    };
    for (const auto& fall : faelle) {
        const FormatDefinitionZahl format(*fall.format);
        // All rows share the fixture's result, so without clearing it a valid row would see the
        // finding of the row before.
        ergebnis.meldungen.clear();
        FormatPruefKontext k;
        k.wert = fall.wert;
        k.identifier = &feld;
        k.ergebnis = &ergebnis;
        k.daten = &daten;
        EXPECT_EQ(format.pruefe(k, &meta), *fall.key == '\0' ? 0 : 1) << fall.wert;
        // An empty result is turned into an empty key, so valid and invalid rows go through the
        // same comparison and back() is never called on an empty vector.
        EXPECT_EQ(ergebnis.meldungen.empty() ? std::string() : ergebnis.meldungen.back().key, fall.key)
            << fall.wert;
    }
}

// Edges the table leaves open: a sign before leading zeros or before too many digits, and a
// value that is not valid UTF-8.
TEST_F(FormatDefinitionZahlEinzelnTest, SignedValuesAndBytesOutsideUtf8) {
    // Money with cents: sign and zero allowed, 5 digits before the separator, exactly 2 places.
    const FormatDefinitionZahl format(FormatDatenZahl{true, true, false, 5, 2, 2, -1, 0, -1, 8, 1, "", ""});
    const DarstellungsInformation komma = darstellung(',');
    // The minus in "-0,50" is allowed because the value is not zero, unlike "-0,00" in the table.
    // In "-00,50" the zeros are found behind the sign. "-123456,00" has 6 digits where 5 are
    // allowed. The byte 0xFF cannot occur in UTF-8, and such a value must end in an ordinary
    // finding, not in an exception.
    const struct {
        const char* wert;
        const char* key; // empty: valid
    } faelle[] = {
        {"-0,50", ""},
        {"-00,50", "zahlHatFuehrendeNullen"},
        {"-123456,00", "zahlZuvieleVorkommastellen"},
        {"12\xff,00", "zahlHatUngueltigeZeichen"},
    };
    for (const auto& fall : faelle) {
        ergebnis.meldungen.clear();
        EXPECT_EQ(format.pruefe(kontext(fall.wert, komma), nullptr), *fall.key == '\0' ? 0 : 1) << fall.wert;
        EXPECT_EQ(ergebnis.meldungen.empty() ? std::string() : ergebnis.meldungen.back().key, fall.key)
            << fall.wert;
    }
}

// Shows which place in the record feeds which property: in MIT_CENT the 12 is Vorkommastellen, the
// two 2s are the least and most decimal places, 0 is MinLaenge and 14 MaxLaenge. any_cast throws
// if the stored type is not exactly the one asked for.
TEST(FormatDefinitionZahlEigenschaften, TypedValues) {
    const FormatDefinitionZahl mitCent(MIT_CENT);
    EXPECT_EQ(boost::any_cast<std::string>(mitCent.getWert("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<int>(mitCent.getWert("Vorkommastellen")), 12);
    EXPECT_EQ(boost::any_cast<int>(mitCent.getWert("Nachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<int>(mitCent.getWert("MaxNachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<int>(mitCent.getWert("MinLaenge")), 0);
    EXPECT_EQ(boost::any_cast<int>(mitCent.getWert("MaxLaenge")), 14);
    EXPECT_TRUE(boost::any_cast<bool>(mitCent.getWert("Vorzeichen")));
    EXPECT_TRUE(boost::any_cast<bool>(mitCent.getWert("NullErlaubt")));
    EXPECT_FALSE(boost::any_cast<bool>(mitCent.getWert("FuehrendeNullen")));
    EXPECT_TRUE(mitCent.getWert("SValue").empty());
    EXPECT_EQ(mitCent.getTyp(), FormatTyp::ZAHL);

    const FormatDefinitionZahl ohneCent(OHNE_CENT);
    // The name depends on the record: the two money records, which have 1 before the limits, are
    // named after their cents, while BIS_ZWEI_STELLEN with 0 there is plain "Zahl".
    EXPECT_EQ(boost::any_cast<std::string>(ohneCent.getWert("Feldtyp")), "GeldBetragOhneCent");
    EXPECT_FALSE(boost::any_cast<bool>(ohneCent.getWert("Vorzeichen")));

    const FormatDefinitionZahl bisZwei(BIS_ZWEI_STELLEN);
    EXPECT_EQ(boost::any_cast<std::string>(bisZwei.getWert("Feldtyp")), "Zahl");
    // A -1 in the record is not passed on as a number. Vorkommastellen becomes an empty value,
    // Nachkommastellen becomes 0, and MaxNachkommastellen falls back to the exact number of
    // places, 3 for DREI_STELLEN.
    EXPECT_TRUE(bisZwei.getWert("Vorkommastellen").empty());
    EXPECT_EQ(boost::any_cast<int>(bisZwei.getWert("Nachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<int>(bisZwei.getWert("MaxNachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<int>(FormatDefinitionZahl(DREI_STELLEN).getWert("MaxNachkommastellen")), 3);
}

// The values layer reads "Vorzeichen" to decide whether an empty field may hide a negative value.
TEST(FormatDefinitionZahlEigenschaften, SignSettingReachesEmptyFieldValues) {
    const QOVString leer("", true, false);
    const FormatDefinitionZahl mitVorzeichen(MIT_CENT);
    const FormatDefinitionZahl ohneVorzeichen(OHNE_CENT);
    // An empty field could stand for a negative number only if the format allows a sign. Without
    // one it may still hide a greater value, so the last line expects true.
    EXPECT_TRUE(QOVRationalNumber(leer, &mitVorzeichen).istVielleichtKleiner());
    EXPECT_FALSE(QOVRationalNumber(leer, &ohneVorzeichen).istVielleichtKleiner());
    EXPECT_TRUE(QOVRationalNumber(leer, &ohneVorzeichen).istVielleichtGroesser());
}

// Zero is written with the least number of decimal places: 0 places give "0" without a separator,
// 2 give "0,00", 3 give "0,000". With no separator set, the comma is used.
TEST(FormatDefinitionZahlEigenschaften, NullWertFollowsPlacesAndSeparator) {
    Darstellungseinstellungen keine;
    Darstellungseinstellungen punkt;
    punkt.setze("DezimalTrenner", ".");
    EXPECT_EQ(FormatDefinitionZahl(OHNE_CENT).nullWert(nullptr, keine), "0");
    EXPECT_EQ(FormatDefinitionZahl(MIT_CENT).nullWert(nullptr, keine), "0,00");
    EXPECT_EQ(FormatDefinitionZahl(MIT_CENT).nullWert(nullptr, punkt), "0.00");
    EXPECT_EQ(FormatDefinitionZahl(DREI_STELLEN).nullWert(nullptr, keine), "0,000");
}

// True converts from the module's comma to the presentation's point, false converts back. Without
// a "DezimalTrenner" setting the value stays as it is, and an empty value stays empty.
TEST(FormatDefinitionZahlEigenschaften, ConvertsSeparatorOnlyWhenPresentationSetsOne) {
    const FormatDefinitionZahl format(MIT_CENT);
    Darstellungseinstellungen punkt;
    punkt.setze("DezimalTrenner", ".");
    const DarstellungsInformation mitPunkt(',', punkt, 2020);
    const DarstellungsInformation ohne(',', Darstellungseinstellungen(), 2020);
    EXPECT_EQ(format.konvertiere("1234,50", &mitPunkt, true, nullptr), "1234.50");
    EXPECT_EQ(format.konvertiere("1234.50", &mitPunkt, false, nullptr), "1234,50");
    EXPECT_EQ(format.konvertiere("1234,50", &ohne, true, nullptr), "1234,50");
    EXPECT_EQ(format.konvertiere("", &mitPunkt, true, nullptr), "");
}

// Each pair rules out a simpler comparison. As texts, "1,50" and "1,5" would differ and "10" would
// sort before "2". The last pair differs only far behind the comma, so a comparison with a
// tolerance could call the two equal.
TEST(FormatDefinitionZahlEigenschaften, ComparesAsExactNumbers) {
    const FormatDefinitionZahl format(MIT_CENT);
    EXPECT_EQ(format.vergleiche("1,50", "1,5"), 0);
    EXPECT_EQ(format.vergleiche("2", "10"), -1);
    EXPECT_EQ(format.vergleiche("-1,00", "-2,00"), 1);
    EXPECT_EQ(format.vergleiche("0,1", "0,10000000000001"), -1);
}

TEST(FormatDefinitionZahlEigenschaften, FactoryBuildsTypeZero) {
    const FormatDefinitionDaten daten = MIT_CENT;
    const auto format = erzeugeFormatDefinition(FormatTyp::ZAHL, &daten);
    // The cast yields null both for a missing object and for one of another class, so the ASSERT
    // keeps the next line from using a null pointer.
    ASSERT_NE(dynamic_cast<const FormatDefinitionZahl*>(format.get()), nullptr);
    EXPECT_EQ(format->getTyp(), FormatTyp::ZAHL);
}

} // namespace
} // namespace vindelrules_39_0
