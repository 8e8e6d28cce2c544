/*
 * Checks the string format in its three forms, built from a text, an enumeration or an open
 * enumeration record, and then the factory that picks a format by type code. Constant records at
 * the top feed most tests; a Pruefung supplies value, context and presentation to pruefe() and
 * collects the findings. For texts the order of checks matters, because the first one that fails
 * supplies the only finding: pattern, then line break, then length. Enumerations compare against
 * their list instead, and the presentation decides whether values or display texts count as input.
 */
#include "vindelrules/formats/FormatDefinitionString.h"

#include "FormatTestHilfen.h"
#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormatDefinitionFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using test::Pruefung;

// Records as the VAT module writes them.
const FormatDatenString TEXT_999{-1, 999, 1, 999, "", "", false, false};
// The message template holds $Feld$, which is replaced by the field's path when a finding is
// recorded. A four-digit input such as "1234" satisfies the pattern, so it is reported by its
// length.
const FormatDatenString POSTFACH{
    5,      5,
    5,      5,
    "\\d+", "Das Feld '$Feld$' zum Postfach des Unternehmens wurde nicht 5-stellig numerisch angegeben.",
    false,  false};
// A pattern with an empty message, used to show that the finding is still recorded but with an
// empty text.
const FormatDatenString MUSTER_OHNE_TEXT{-1, 10, 1, 10, "[0-9]+", "", false, false};
const FormatDatenString MIN_3{3, 9, 3, 9, "", "", false, false};
// With both flags true, line breaks are accepted and getNoValueValidation() answers true. The
// length limit still applies, and a line break counts as a character.
const FormatDatenString MIT_ZEILENUMBRUCH{-1, 5, 1, 5, "", "", true, true};
// The lists carry no count; a closing nullptr ends them. Values and texts belong together by
// position, so "2" goes with "vereinnahmte Entgelte", and a new entry must be added to both at the
// same place.
const char* const ENTGELT_WERTE[] = {"1", "2", "3", nullptr};
const char* const ENTGELT_TEXTE[] = {"vereinbarte Entgelte", "vereinnahmte Entgelte",
                                     "vereinbarte und vereinnahmte Entgelte", nullptr};
const FormatDatenEnumeration BESTEUERUNGSART{"Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. "
                                             "Es sind die Werte \"1\", \"2\" oder \"3\" erlaubt.",
                                             ENTGELT_WERTE,
                                             ENTGELT_TEXTE,
                                             nullptr,
                                             nullptr,
                                             ""};
const char* const VORGANG_WERTE[] = {"01", nullptr};
// The nullptr in third place means there are no display texts.
const FormatDatenEnumeration OHNE_TEXT{"", VORGANG_WERTE, nullptr, nullptr, nullptr, ""};

const std::string FELD = "$/[]/3002201[1]$";

DarstellungsInformation darstellung(bool enumerationenKonvertieren) {
    Darstellungseinstellungen e;
    // Off is expressed by leaving the setting out, not by setting another value.
    if (enumerationenKonvertieren)
        e.setze("KonvertiereEnumerationen", "j");
    return DarstellungsInformation(',', e, 2020);
}

TEST(FormatDefinitionString, TextChecksInOrder) {
    // Valid rows expect answer 0 with empty id and text. The rows probe both sides of a limit: 999
    // characters pass and 1000 fail. The empty text passes against TEXT_999, although that record
    // reports a minimum length of 1.
    const struct {
        const FormatDatenString* daten;
        std::string wert;
        int antwort;
        std::string id;
        std::string text;
    } faelle[] = {
        {&POSTFACH, "12345", 0, "", ""},
        {&POSTFACH, "1234", 1, "stringZuKurz",
         "Das Feld '" + FELD + "' muss mindestens 5 Zeichen enthalten."},
        {&POSTFACH, "123456", 1, "stringZuLang", "Das Feld '" + FELD + "' darf maximal 5 Zeichen enthalten."},
        // The pattern finding ends the check: no length finding follows.
        {&POSTFACH, "12a4", 1, "stringFalschesMuster",
         "Das Feld '" + FELD + "' zum Postfach des Unternehmens wurde nicht 5-stellig numerisch angegeben."},
        // There is no fallback text for a pattern finding.
        {&MUSTER_OHNE_TEXT, "12a", 1, "stringFalschesMuster", ""},
        {&TEXT_999, "", 0, "", ""},
        {&TEXT_999, std::string(999, 'x'), 0, "", ""},
        {&TEXT_999, std::string(1000, 'x'), 1, "stringZuLang",
         "Das Feld '" + FELD + "' darf maximal 999 Zeichen enthalten."},
        // The line break is reported before the length.
        {&MIN_3, "1\n", 1, "stringMitNewline",
         "Das Feld '" + FELD + "' darf keine Zeilenumbrüche enthalten."},
        {&MIN_3, "12", 1, "stringZuKurz", "Das Feld '" + FELD + "' muss mindestens 3 Zeichen enthalten."},
        {&TEXT_999, "Zeile\r", 1, "stringMitNewline",
         "Das Feld '" + FELD + "' darf keine Zeilenumbrüche enthalten."},
        {&MIT_ZEILENUMBRUCH, "a\nb", 0, "", ""},
        {&MIT_ZEILENUMBRUCH, std::string(6, '\n'), 1, "stringZuLang",
         "Das Feld '" + FELD + "' darf maximal 5 Zeichen enthalten."},
        // Characters, not bytes: Größe has seven bytes and five characters.
        {&MIT_ZEILENUMBRUCH, "Größe", 0, "", ""},
        {&MIT_ZEILENUMBRUCH, "Größen", 1, "stringZuLang",
         "Das Feld '" + FELD + "' darf maximal 5 Zeichen enthalten."},
    };
    for (const auto& f : faelle) {
        // Built anew in each round because the rows use different records.
        const FormatDefinitionString format(*f.daten);
        Pruefung p;
        EXPECT_EQ(format.pruefe(p.mitWert(f.wert), nullptr), f.antwort) << f.wert;
        // The count is checked on its own because a pattern without a message gives a finding
        // whose text is empty, which the text comparison alone could not tell from no finding. It
        // also shows that "12a4", wrong in pattern and in length, is reported once.
        ASSERT_EQ(p.ergebnis.fehler.size(), f.antwort == 0 ? 0u : 1u) << f.wert;
        EXPECT_EQ(p.id(), f.id) << f.wert;
        EXPECT_EQ(p.text(), f.text) << f.wert;
    }
}

TEST(FormatDefinitionString, PatternMismatchTakesPrecedenceOverLineBreak) {
    const FormatDefinitionString format(POSTFACH);
    Pruefung p;
    // This value breaks three rules at once: it does not match the digits pattern, it holds a line
    // break, and its 3 characters fall short of 5. Only the pattern is named.
    EXPECT_EQ(format.pruefe(p.mitWert("1\n2"), nullptr), 1);
    EXPECT_EQ(p.id(), "stringFalschesMuster");
}

TEST(FormatDefinitionString, FindingCarriesFormalCheckIdentity) {
    const FormatDefinitionString format(POSTFACH);
    Pruefung p;
    format.pruefe(p.mitWert("1"), nullptr);
    ASSERT_EQ(p.ergebnis.fehler.size(), 1u);
    EXPECT_EQ(p.ergebnis.fehler[0].regel, "formalePruefung");
    EXPECT_EQ(p.ergebnis.fehler[0].kategorie, 1);
    EXPECT_EQ(p.ergebnis.fehler[0].feld, "3002201");
    // A failed format check counts as an error and leaves the number of hints untouched.
    EXPECT_EQ(p.ergebnis.hinweise, 0);
}

TEST(FormatDefinitionString, QuietCheckAnswersWithoutRecording) {
    const FormatDefinitionString format(POSTFACH);
    Pruefung p;
    p.kontext.keineMeldung = true;
    // Five characters long, so the length is right and the pattern alone decides the answer.
    EXPECT_EQ(format.pruefe(p.mitWert("12a45"), nullptr), 1);
    EXPECT_TRUE(p.ergebnis.fehler.empty());
}

TEST(FormatDefinitionString, FieldValueInOwnMessage) {
    // A message may use two placeholders: $Feld.Wert$ becomes the entered value, here "x1", and
    // $Feld$ becomes the path.
    const FormatDatenString daten{-1,    9,    1, 9, "[0-9]+", "'$Feld.Wert$' passt nicht zu $Feld$.",
                                  false, false};
    const FormatDefinitionString format(daten);
    Pruefung p;
    format.pruefe(p.mitWert("x1"), nullptr);
    EXPECT_EQ(p.text(), "'x1' passt nicht zu " + FELD + ".");
}

TEST(FormatDefinitionString, PatternThatDoesNotCompileThrows) {
    const FormatDatenString daten{-1, 9, 1, 9, "([0-9]", "", false, false};
    // Construction lies outside the try block: the unclosed bracket must not cause an exception
    // until a value is checked.
    const FormatDefinitionString format(daten);
    Pruefung p;
    try {
        format.pruefe(p.mitWert("1"), nullptr);
        // Reached only if pruefe() returns normally. Catching by hand, unlike EXPECT_THROW, lets
        // the test compare the message, which quotes the pattern.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
}

TEST(FormatDefinitionString, EnumerationValuesOrDisplayTexts) {
    const FormatDefinitionString format(BESTEUERUNGSART);
    const DarstellungsInformation ohne = darstellung(false);
    const DarstellungsInformation mit = darstellung(true);
    const std::string meldung =
        "Bitte wählen Sie im Feld '" + FELD +
        "' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" oder \"3\" erlaubt.";
    // Conversion swaps the accepted set and does not widen it: with it on, "vereinbarte Entgelte"
    // is valid and "1" is not. A null presentation behaves like conversion off. Unlike a text, an
    // enumeration refuses the empty value.
    const struct {
        const DarstellungsInformation* darstellung;
        const char* wert;
        int antwort;
    } faelle[] = {
        {&ohne, "1", 0}, {&ohne, "3", 0},   {&ohne, "vereinbarte Entgelte", 1},
        {&ohne, "4", 1}, {&ohne, "", 1},    {&mit, "vereinbarte Entgelte", 0},
        {&mit, "1", 1},  {nullptr, "2", 0},
    };
    for (const auto& f : faelle) {
        Pruefung p(f.darstellung);
        EXPECT_EQ(format.pruefe(p.mitWert(f.wert), nullptr), f.antwort) << f.wert;
        if (f.antwort != 0) {
            // Enumerations report under the same id as a failed text pattern, so the id alone does
            // not tell the two apart.
            EXPECT_EQ(p.id(), "stringFalschesMuster");
            EXPECT_EQ(p.text(), meldung);
        }
    }
}

TEST(FormatDefinitionString, EnumerationWithoutOwnMessageUsesText85) {
    const FormatDefinitionString format(OHNE_TEXT);
    Pruefung p;
    EXPECT_EQ(format.pruefe(p.mitWert("02"), nullptr), 1);
    EXPECT_EQ(p.id(), "stringFalschesMuster");
    // An enumeration does have a fallback text, whereas a text pattern without a message leaves
    // the text empty.
    EXPECT_EQ(p.text(), "Das Feld '" + FELD + "' enthält einen ungültigen Wert.");
    // Without display texts the conversion setting changes nothing.
    const DarstellungsInformation mit = darstellung(true);
    Pruefung q(&mit);
    EXPECT_EQ(format.pruefe(q.mitWert("01"), nullptr), 0);
}

TEST(FormatDefinitionString, OpenEnumerationAcceptsAnyShortText) {
    const char* const vorschlaege[] = {"A", "B", nullptr};
    // The listed values are suggestions only; 3 is the greatest length. "XYZ" is not in the list
    // but passes, while "WXYZ" with 4 characters is too long.
    const FormatDefinitionString format(FormatDatenOffeneEnumeration{3, vorschlaege});
    Pruefung p;
    EXPECT_EQ(format.pruefe(p.mitWert("XYZ"), nullptr), 0);
    EXPECT_EQ(format.pruefe(p.mitWert("WXYZ"), nullptr), 1);
    EXPECT_EQ(p.id(), "stringZuLang");
    // At 2 characters the length is fine, so the line break is what fails. The same Pruefung is
    // used again, and id() has to answer for this latest check.
    EXPECT_EQ(format.pruefe(p.mitWert("A\n"), nullptr), 1);
    EXPECT_EQ(p.id(), "stringMitNewline");
}

// boost::any_cast throws boost::bad_any_cast unless the stored type is exactly T, so a call pins
// the type as well as the value; an int property stored as long would fail.
template <typename T> T wert(const IFormatDefinition& f, const std::string& schluessel) {
    return boost::any_cast<T>(f.getWert(schluessel));
}

TEST(FormatDefinitionString, PropertiesOfText) {
    const FormatDefinitionString format(FormatDatenString{
        -1, 4, 1, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false});
    EXPECT_EQ(wert<std::string>(format, "Feldtyp"), "String");
    EXPECT_EQ(wert<int>(format, "MinLaenge"), 1);
    EXPECT_EQ(wert<int>(format, "MaxLaenge"), 4);
    EXPECT_EQ(wert<std::string>(format, "Muster"), "[0-9]+");
    EXPECT_EQ(wert<std::string>(format, "Fehlertext"), "Das Feld '$Feld$' darf nur Ziffern enthalten.");
    EXPECT_FALSE(wert<bool>(format, "Zeilenumbruch"));
    EXPECT_FALSE(wert<bool>(format, "NoValueValidation"));
    // SValue is present as an empty string, unlike the keys below, which give an empty any.
    // Callers can tell the two apart.
    EXPECT_EQ(wert<std::string>(format, "SValue"), "");
    // Keys that belong to other formats are treated like unknown ones: no exception, just an empty
    // any.
    for (const char* leer : {"EnumerationWerte", "EnumerationOberflaechenwerte", "EnumerationCategoryValues",
                             "Format", "Unbekannt"})
        EXPECT_TRUE(format.getWert(leer).empty()) << leer;
    EXPECT_EQ(format.getMetaMinLaenge(), 1);
    EXPECT_EQ(format.getMetaMaxLaenge(), 4);
    EXPECT_EQ(format.getTyp(), FormatTyp::STRING);
    EXPECT_EQ(format.nullWert(nullptr, Darstellungseinstellungen()), "");

    const FormatDefinitionString ohneMuster(TEXT_999);
    // An empty pattern or message in the record is reported as absent, not as an empty string.
    EXPECT_TRUE(ohneMuster.getWert("Muster").empty());
    EXPECT_TRUE(ohneMuster.getWert("Fehlertext").empty());
    EXPECT_TRUE(FormatDefinitionString(MIT_ZEILENUMBRUCH).getNoValueValidation());
}

TEST(FormatDefinitionString, PropertiesOfEnumerations) {
    const FormatDefinitionString format(BESTEUERUNGSART);
    EXPECT_EQ(wert<std::string>(format, "Feldtyp"), "Enumeration");
    EXPECT_EQ(wert<int>(format, "MinLaenge"), 1);
    // The record holds no lengths; -1 appears where a text would give its maximum, while the
    // minimum is still 1.
    EXPECT_EQ(wert<int>(format, "MaxLaenge"), -1);
    EXPECT_EQ(wert<std::vector<std::string>>(format, "EnumerationWerte"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(wert<std::vector<std::string>>(format, "EnumerationOberflaechenwerte").at(2),
              "vereinbarte und vereinnahmte Entgelte");
    // For an enumeration without categories this is an empty map inside a filled any, whereas a
    // plain text gives an empty any. The extra parentheses keep the macro from splitting its
    // argument at the commas in the template list.
    EXPECT_TRUE(
        (wert<std::map<std::string, std::map<std::string, std::string>>>(format, "EnumerationCategoryValues")
             .empty()));
    EXPECT_FALSE(wert<bool>(format, "NoValueValidation"));
    EXPECT_TRUE(format.getWert("Zeilenumbruch").empty());
    EXPECT_TRUE(format.getWert("Muster").empty());
    EXPECT_EQ(format.getMetaMaxLaenge(), -1);
    EXPECT_EQ(format.getTyp(), FormatTyp::STRING);

    const char* const werte[] = {"A", nullptr};
    const FormatDefinitionString offen(FormatDatenOffeneEnumeration{12, werte});
    EXPECT_EQ(wert<std::string>(offen, "Feldtyp"), "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(wert<int>(offen, "MinLaenge"), 1);
    EXPECT_EQ(wert<int>(offen, "MaxLaenge"), 12);
    EXPECT_EQ(wert<std::vector<std::string>>(offen, "EnumerationWerte"), std::vector<std::string>{"A"});
    EXPECT_TRUE(offen.getWert("EnumerationOberflaechenwerte").empty());
    EXPECT_TRUE(offen.getWert("Fehlertext").empty());
    // The two ways of asking differ here: the property MinLaenge says 1, the method says -1.
    EXPECT_EQ(offen.getMetaMinLaenge(), -1);
    EXPECT_EQ(offen.getMetaMaxLaenge(), 12);
}

TEST(FormatDefinitionString, CategoryTable) {
    const char* const werte[] = {"1", "2", nullptr};
    const char* const kategorien[] = {"Art", "Satz", nullptr};
    // The entries are one flat list, row by row, with one row per value and one column per
    // category. Two values and two categories need four entries: "L" and "19" belong to "1", "S"
    // and "7" to "2".
    const char* const eintraege[] = {"L", "19", "S", "7", nullptr};
    const FormatDefinitionString format(
        FormatDatenEnumeration{"", werte, nullptr, kategorien, eintraege, "2"});
    EXPECT_TRUE(format.hatKategorien("2"));
    EXPECT_FALSE(format.hatKategorien("3"));
    EXPECT_EQ(format.getKategorien("1"), (std::map<std::string, std::string>{{"Art", "L"}, {"Satz", "19"}}));
    EXPECT_EQ(format.getKategorien("2").at("Satz"), "7");
    // An unknown value gives an empty map and no exception, so hatKategorien() need not be called
    // first.
    EXPECT_TRUE(format.getKategorien("3").empty());
    EXPECT_EQ(wert<std::string>(format, "SValue"), "2");
    EXPECT_EQ(
        (wert<std::map<std::string, std::map<std::string, std::string>>>(format, "EnumerationCategoryValues")
             .at("2")
             .at("Art")),
        "S");

    // Three entries cannot fill two rows of two, and the constructor refuses the record at once
    // instead of leaving the gap for a later lookup.
    const char* const zuWenige[] = {"L", "19", "S", nullptr};
    EXPECT_THROW(FormatDefinitionString(FormatDatenEnumeration{"", werte, nullptr, kategorien, zuWenige, ""}),
                 std::invalid_argument);
}

TEST(FormatDefinitionString, ConvertsEnumerationTexts) {
    const FormatDefinitionString format(BESTEUERUNGSART);
    const DarstellungsInformation mit = darstellung(true);
    const DarstellungsInformation ohne = darstellung(false);
    EXPECT_EQ(format.konvertiere("1", &mit, true, nullptr), "vereinbarte Entgelte");
    EXPECT_EQ(format.konvertiere("vereinnahmte Entgelte", &mit, false, nullptr), "2");
    // A text that is not found in the direction asked for is returned unchanged: "9" is no value
    // of the list, and "1" on the way back is no display text.
    EXPECT_EQ(format.konvertiere("9", &mit, true, nullptr), "9");
    EXPECT_EQ(format.konvertiere("1", &mit, false, nullptr), "1");
    EXPECT_EQ(format.konvertiere("1", &ohne, true, nullptr), "1");
    // A plain text has no list to convert with, so the setting has no effect on it.
    EXPECT_EQ(FormatDefinitionString(TEXT_999).konvertiere("1", &mit, true, nullptr), "1");
}

TEST(FormatDefinitionString, Ordering) {
    const FormatDefinitionString enumeration(BESTEUERUNGSART);
    // Enumeration values are ordered by their position in the list.
    EXPECT_EQ(enumeration.vergleiche("3", "1"), 1);
    EXPECT_EQ(enumeration.vergleiche("1", "2"), -1);
    EXPECT_EQ(enumeration.vergleiche("2", "2"), 0);
    // A text outside the list orders after every value.
    EXPECT_EQ(enumeration.vergleiche("x", "3"), 1);
    EXPECT_EQ(enumeration.vergleiche("x", "y"), 0);

    const FormatDefinitionString text(TEXT_999);
    // Case is ignored: "c" comes before "d", so the result is -1, while a comparison by bytes
    // would put the lower-case "a" after "A" and give 1.
    EXPECT_EQ(text.vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(text.vergleiche("ABC", "abc"), 0);
    EXPECT_EQ(text.vergleiche("abc", "ab"), 1);
    EXPECT_EQ(text.vergleiche("b", "A"), 1);
}

TEST(FormatDefinitionFactory, BuildsByTypeCode) {
    const FormatDefinitionDaten text = TEXT_999;
    const FormatDefinitionDaten enumeration = BESTEUERUNGSART;
    const FormatDefinitionDaten offen = FormatDatenOffeneEnumeration{3, nullptr};
    const FormatDefinitionDaten datum = FormatDatenDatum{"dd.MM.yyyy", true, 0};
    const FormatDefinitionDaten bereich = FormatDatenDatumBereich{"dd.MM", true, "-", 0};
    // The code passed in and the one reported back are separate columns because 7 and 8 both build
    // a string format, which answers 1. Only the property "Feldtyp" keeps the three kinds apart.
    const struct {
        int typ;
        const FormatDefinitionDaten* daten;
        int getTyp;
        const char* feldtyp;
    } faelle[] = {
        {1, &text, 1, "String"},
        {7, &enumeration, 1, "Enumeration"},
        {8, &offen, 1, "NichtAbgeschlosseneEnumeration"},
        {2, &datum, 2, "Datum"},
        {3, &bereich, 3, "DatumBereich"},
    };
    for (const auto& f : faelle) {
        const auto format = erzeugeFormatDefinition(f.typ, f.daten);
        // The loop goes on to dereference the pointer, so a null result has to end the test here.
        ASSERT_NE(format, nullptr) << f.typ;
        EXPECT_EQ(format->getTyp(), f.getTyp);
        EXPECT_EQ(wert<std::string>(*format, "Feldtyp"), f.feldtyp);
    }
}

TEST(FormatDefinitionFactory, RefusesWhatItCannotBuild) {
    const FormatDefinitionDaten text = TEXT_999;
    // An unknown code gives nullptr whether or not there is data. With a known code, absent data
    // or a record of another kind throws instead, so a caller has to handle both outcomes.
    EXPECT_EQ(erzeugeFormatDefinition(9, &text), nullptr);
    EXPECT_EQ(erzeugeFormatDefinition(-1, nullptr), nullptr);
    EXPECT_THROW(erzeugeFormatDefinition(1, nullptr), std::invalid_argument);
    EXPECT_THROW(erzeugeFormatDefinition(7, &text), std::invalid_argument);
}

TEST(FormatDefinitionFactory, BuildsTheYesAndPredefinedFormats) {
    const FormatDefinitionDaten ja = FormatDatenJa{"X"};
    const FormatDefinitionDaten jaNein = FormatDatenJaNein{"1", "2"};
    const FormatDefinitionDaten vordefiniert = FormatDatenVordefiniert{5, 34, "IBAN"};
    // The braced list needs pairs of a single type, which works because the three records are
    // declared as FormatDefinitionDaten and not by their own types.
    for (const auto& [typ, daten] : {std::pair{4, &ja}, std::pair{5, &jaNein}, std::pair{6, &vordefiniert}}) {
        const auto format = erzeugeFormatDefinition(typ, daten);
        ASSERT_NE(format, nullptr) << typ;
        // These three codes come back unchanged, unlike 7 and 8.
        EXPECT_EQ(format->getTyp(), typ);
    }
}

} // namespace
} // namespace vindelrules_39_0
