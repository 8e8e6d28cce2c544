/*
 * Fixes the error texts that the two lookups, default and PILK, return as templates with unfilled
 * placeholders. Formal errors are found by number alone, from 0 to 85, while errors of predefined
 * field types need a key and a code together. In both cases 0 gives an empty text, and a number or
 * pair without an entry throws a runtime_error that names it. PILK answers like the default except
 * for a fixed set of reworded texts, so the tests compare the two lookups entry by entry. The free
 * functions at the end of the path only pick one lookup by a flag and pass the question on.
 */
#include "vindelrules/messages/DefaultFehlerLookup.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/messages/PilkFehlerLookup.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using K = IFormaleFehlerConstants;
using Ids = IFeldtypVordefiniertFehlerIds;

// Last number of the table. Both loops run up to and including it, so a new entry 86 needs a
// higher value here and another number in the test for numbers that throw.
constexpr int HOECHSTE_NUMMER = 85;

// Turns the message of a thrown runtime_error into a return value, so that it can be compared as a
// string. A call that does not throw gives a marker that matches no expected message. Exceptions
// of another type are not caught and fail the test.
std::string fehlerVon(auto aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<kein Fehler>";
}

// Numbers without a text would throw, which also fails the loop, so the table may have no gaps
// between 1 and 85.
TEST(FormalerFehlertext, EveryNumberUpTo85HasATextAndOnlyZeroIsEmpty) {
    const DefaultFehlerLookup& lookup = defaultFehlerLookup();
    EXPECT_EQ(lookup.getFormalenFehlertext(0), "");
    for (int nummer = 1; nummer <= HOECHSTE_NUMMER; ++nummer)
        EXPECT_FALSE(lookup.getFormalenFehlertext(nummer).empty()) << nummer;
}

TEST(FormalerFehlertext, NumbersOutsideTheTableThrowWithTheNumber) {
    // Holds pointers because a vector cannot hold references. Both lookups must refuse the same
    // numbers with the same message.
    for (const DefaultFehlerLookup* lookup :
         std::vector<const DefaultFehlerLookup*>{&defaultFehlerLookup(), &pilkFehlerLookup()}) {
        EXPECT_EQ(fehlerVon([&] { lookup->getFormalenFehlertext(86); }), "Unbekannte fehlerId '86'\n");
        // The range is checked at both ends: 86 is the first number above the table and -1 the
        // first below it.
        EXPECT_EQ(fehlerVon([&] { lookup->getFormalenFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
    }
}

// One expected template with its number. The number is also printed on failure, since the text
// alone would not tell which entry is wrong.
struct Textzeile {
    int nummer;
    const char* text;
};

// The placeholders in angle brackets must come back untouched, because the lookup does not fill
// them in. Adjacent literals are joined by the compiler, so the places where they are split have
// no effect on the comparison. Umlauts compare as bytes, so saving this source in another encoding
// can break the test. Not every template uses the same field placeholder: 80 has '<fieldPathName>'
// and 85 has '$Feld$'.
TEST(FormalerFehlertext, DefaultTextsAreTheSystemTextsByteForByte) {
    const Textzeile zeilen[] = {
        // formal error number 1
        {1, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
        // formal error number 3
        {3,
         "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder "
         "'-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen "
         "oder <decimalSeparatorInvalid> sind nicht zulässig."},
        // formal error number 15
        {15, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."},
        // formal error number 26
        {26, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
             "Vorzeichen eingegeben werden."},
        // formal error number 49
        {49,
         "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für "
         "Nein) eingetragen werden."},
        // formal error number 64
        {64, "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das "
             "Ende des "
             "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
             "<timeIntervalFormat>)."},
        // formal error number 80
        {80, "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
             "<numberOfIndicesExpected> Indices erwartet."},
        // formal error number 85
        {85, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    };
    for (const Textzeile& zeile : zeilen)
        EXPECT_EQ(defaultFehlerLookup().getFormalenFehlertext(zeile.nummer), zeile.text) << zeile.nummer;
}

// Two checks work together: the loop finds which numbers differ from the default, and the samples
// below fix what some of them say.
TEST(FormalerFehlertext, PilkRewordsExactlyItsNumbersByteForByte) {
    const std::set<int> umformuliert = {7,  8,  10, 15, 16, 20, 21, 22, 23, 24, 25,
                                        26, 32, 33, 36, 37, 38, 44, 45, 49, 50};
    // Collects the numbers whose texts differ. For 16 the default says 'eingegebene' and PILK
    // 'enthaltene', so 16 goes in; for 0 both are empty, so it stays out.
    std::set<int> abweichend;
    for (int nummer = 0; nummer <= HOECHSTE_NUMMER; ++nummer)
        if (pilkFehlerLookup().getFormalenFehlertext(nummer) !=
            defaultFehlerLookup().getFormalenFehlertext(nummer))
            abweichend.insert(nummer);
    // Comparing whole sets catches both mistakes: a rewording that was lost and a default text
    // that was changed by accident in PILK.
    EXPECT_EQ(abweichend, umformuliert);

    const Textzeile zeilen[] = {
        // formal error number 7
        {7, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."},
        // formal error number 22
        {22,
         "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."},
        // formal error number 45
        {45, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
        // formal error number 50
        {50, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."},
    };
    for (const Textzeile& zeile : zeilen)
        EXPECT_EQ(pilkFehlerLookup().getFormalenFehlertext(zeile.nummer), zeile.text) << zeile.nummer;
}

// Changing the text of one number in a group means changing the others too, or this test fails.
TEST(FormalerFehlertext, NumbersOfDifferentChecksShareTexts) {
    const auto text = [](int nummer) { return defaultFehlerLookup().getFormalenFehlertext(nummer); };
    const auto pilk = [](int nummer) { return pilkFehlerLookup().getFormalenFehlertext(nummer); };
    // Each inner list names numbers with one common default text. The loop compares each member
    // with the first, so {18, 30, 42, 46} checks 30, 42 and 46 against 18.
    const std::vector<std::vector<int>> gleicheDefaults = {
        {1, 9}, {13, 27}, {17, 29, 41}, {18, 30, 42, 46}, {19, 31, 43, 47}};
    for (const auto& gruppe : gleicheDefaults)
        for (int nummer : gruppe)
            EXPECT_EQ(text(nummer), text(gruppe.front())) << nummer;
    // These pairs are equal in PILK. For 25 and 26 as well as 37 and 38 that holds although their
    // default texts differ, as the replacements below show.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{8, 10}, {22, 23}, {25, 26}, {37, 38}})
        EXPECT_EQ(pilk(a), pilk(b)) << a;

    // 26 and 38 differ from 25 and 37 by one word only.
    std::string fuenfundzwanzig = text(25);
    // 11 is the length of 'eingetragen'. If the word is missing, find returns npos and replace
    // throws out_of_range, so the test fails instead of comparing an unchanged text.
    fuenfundzwanzig.replace(fuenfundzwanzig.find("eingetragen"), 11, "eingegeben");
    EXPECT_EQ(fuenfundzwanzig, text(26));
    std::string siebenunddreissig = text(37);
    siebenunddreissig.replace(siebenunddreissig.find("eingetragen"), 11, "eingegeben");
    EXPECT_EQ(siebenunddreissig, text(38));
}

TEST(FormalerFehlertext, TheFlagSelectsTheLookup) {
    // Compares addresses, not contents: the flag must yield the very object that the named
    // accessor returns, not an equal copy.
    EXPECT_EQ(&fehlerLookup(true), &pilkFehlerLookup());
    EXPECT_EQ(&fehlerLookup(false), &defaultFehlerLookup());
    EXPECT_EQ(formalerFehlertext(16, false),
              "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.");
    EXPECT_EQ(formalerFehlertext(16, true),
              "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.");
    // The flag is the last argument here too, and true selects the PILK wording, which differs
    // from the default for this key.
    EXPECT_EQ(
        vordefinierterFehlertext(K::ungueltigeBundessteuernummer, Ids::BUNDESSTEUERNUMMER_UNGUELTIG, true),
        "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
}

// Every finding code that a verifier can answer has a text under the key of
// its field type, for both lookups.
TEST(VerifierFehlertext, EveryVerifierCodeHasATextUnderItsKey) {
    // A key with the codes to be tried under it. The code alone is not enough to find a text: 401
    // stands under both date keys.
    struct Paar {
        std::string_view key;
        std::vector<int> codes;
    };
    // Kept by hand, so a code added to a verifier is covered only after it is entered here. The 18
    // entries match the number of predefined field types in the key table.
    const std::vector<Paar> paare = {
        {K::ungueltigeEmail, {501}},
        {K::ungueltigeIDNummer, {701, 702, 703, 704}},
        {K::testIDNummer, {705}},
        {K::ungueltigeSteuernummer, {1001, 1002, 1003, 1004, 1005}},
        {K::ungueltigesEinheitswertAktenzeichen, {1601, 1602, 1603}},
        {K::ungueltigeBundesfinanzamtsnummer, {201, 202}},
        {K::ungueltigesLaenderkuerzel, {801}},
        {K::ungueltigeUStIDNr, {901, 902, 903, 904, 905}},
        {K::ungueltigeDeutscheUStIDNr, {1101, 1102, 1103}},
        {K::ungueltigeIBAN, {601, 602, 603, 604}},
        {K::ungueltigeBIC, {101, 102}},
        {K::ungueltigesDatumMMJJ, {401}},
        {K::ungueltigesDatumTTMMJJ, {401}},
        {K::ungueltigeBundessteuernummer, {301}},
        {K::ungueltigeVerfahrenskennung, {1201, 1202, 1203}},
        {K::ungueltigeRegistrierungsnummer, {1301, 1302, 1303, 1304}},
        {K::ungueltigerFAMKASchluessel, {1401, 1402}},
        {K::ungueltigerFAMKASchluesselNurNumerischerTeil, {1501, 1502}},
    };
    // Looking for the quoted field placeholder does more than test for a non-empty text: a message
    // without it could not name the field concerned. A pair without an entry throws and fails the
    // test before the comparison.
    for (const Paar& paar : paare)
        for (int code : paar.codes)
            for (bool pilk : {false, true})
                EXPECT_NE(vordefinierterFehlertext(paar.key, code, pilk).find("'$<fieldName>$'"),
                          std::string::npos)
                    << paar.key << " " << code;
}

// Samples for keys with several codes as well as for a key with a single text. The templates keep
// their '$<fieldName>$' placeholder, as the formal texts do.
TEST(VerifierFehlertext, SampleTextsByteForByte) {
    const DefaultFehlerLookup& lookup = defaultFehlerLookup();
    // ungueltigeIBAN 601
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeIBAN, 601),
              "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von "
              "zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch "
              "darauf, "
              "keine Leerzeichen einzugeben.");
    // ungueltigeUStIDNr 901
    EXPECT_EQ(
        lookup.getFehlertextVordefiniert(K::ungueltigeUStIDNr, 901),
        "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
        "Die "
        "UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können "
        "Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen "
        "Sonderzeichen, keine Leerzeichen und keine Umlaute sein.");
    // testIDNummer 705
    EXPECT_EQ(
        lookup.getFehlertextVordefiniert(K::testIDNummer, 705),
        "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    // ungueltigerFAMKASchluesselNurNumerischerTeil 1502
    EXPECT_EQ(
        lookup.getFehlertextVordefiniert(K::ungueltigerFAMKASchluesselNurNumerischerTeil, 1502),
        "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Die Prüfziffernberechnung "
        "zum angegebenen FAMKA-Schlüssel führt zu einer abweichenden Prüfziffer.");
    // ungueltigeBundessteuernummer, every code
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeBundessteuernummer, 301),
              "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben.");
    // ungueltigeRegistrierungsnummer 1303 and 1304 share one text
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeRegistrierungsnummer, 1304),
              "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist "
              "ungültig.");
    // Two codes may lead to one text, so the text cannot be used to tell which code was reported.
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeRegistrierungsnummer, 1303),
              lookup.getFehlertextVordefiniert(K::ungueltigeRegistrierungsnummer, 1304));
}

// For these keys the code is not checked against a list: 7 under the e-mail key and 9999 under the
// tax number key get the usual text. Callers therefore cannot rely on an exception for a wrong
// code, and 0 remains the exception that gives an empty text.
TEST(VerifierFehlertext, KeysWithOneTextAnswerItForEveryCode) {
    const DefaultFehlerLookup& lookup = defaultFehlerLookup();
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeEmail, 7),
              lookup.getFehlertextVordefiniert(K::ungueltigeEmail, 501));
    EXPECT_EQ(lookup.getFehlertextVordefiniert(K::ungueltigeSteuernummer, 9999),
              lookup.getFehlertextVordefiniert(K::ungueltigeSteuernummer, 1001));
}

TEST(VerifierFehlertext, CodeZeroIsEmptyForEveryKey) {
    for (const DefaultFehlerLookup* lookup :
         std::vector<const DefaultFehlerLookup*>{&defaultFehlerLookup(), &pilkFehlerLookup()}) {
        for (std::string_view key : formaleFehlerKeys)
            EXPECT_EQ(lookup->getFehlertextVordefiniert(key, 0), "") << key;
        // Code 0 is answered even for a key that does not exist, so it must be handled before the
        // key is looked up.
        EXPECT_EQ(lookup->getFehlertextVordefiniert("keinSchluessel", 0), "");
    }
}

TEST(VerifierFehlertext, PairsWithoutATextThrowWithKeyAndCode) {
    for (const DefaultFehlerLookup* lookup :
         std::vector<const DefaultFehlerLookup*>{&defaultFehlerLookup(), &pilkFehlerLookup()}) {
        // 605 is the first code after the last IBAN code 604, so the upper end of the range is
        // covered.
        EXPECT_EQ(fehlerVon([&] { lookup->getFehlertextVordefiniert(K::ungueltigeIBAN, 605); }),
                  "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
        // 704 is valid under ungueltigeIDNummer, but testIDNummer knows only its own code 705
        // among those listed above.
        EXPECT_EQ(fehlerVon([&] { lookup->getFehlertextVordefiniert(K::testIDNummer, 704); }),
                  "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '704'\n");
        // 201 belongs to ungueltigeBundesfinanzamtsnummer. A code must not find a text through the
        // wrong key.
        EXPECT_EQ(fehlerVon([&] { lookup->getFehlertextVordefiniert(K::ungueltigeBIC, 201); }),
                  "Unbekannte Kombination aus errorKey 'ungueltigeBIC' und fehlerId '201'\n");
        // Keys are compared by exact text.
        EXPECT_EQ(fehlerVon([&] { lookup->getFehlertextVordefiniert("ungueltigeemail", 501); }),
                  "Unbekannte Kombination aus errorKey 'ungueltigeemail' und fehlerId '501'\n");
        // Having a constant in K is not enough: this key has no text for code 19 in the lookup by
        // key and code.
        EXPECT_EQ(fehlerVon([&] { lookup->getFehlertextVordefiniert(K::zahlZuLang, 19); }),
                  "Unbekannte Kombination aus errorKey 'zahlZuLang' und fehlerId '19'\n");
    }
}

// The two comparisons with the default are samples of keys that PILK leaves alone, one with a
// single text and one with several.
TEST(VerifierFehlertext, PilkRewordsOnlyTheFederalTaxNumber) {
    EXPECT_EQ(pilkFehlerLookup().getFehlertextVordefiniert(K::ungueltigeBundessteuernummer, 301),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
    EXPECT_EQ(pilkFehlerLookup().getFehlertextVordefiniert(K::ungueltigeSteuernummer, 1003),
              defaultFehlerLookup().getFehlertextVordefiniert(K::ungueltigeSteuernummer, 1003));
    EXPECT_EQ(pilkFehlerLookup().getFehlertextVordefiniert(K::ungueltigeIBAN, 604),
              defaultFehlerLookup().getFehlertextVordefiniert(K::ungueltigeIBAN, 604));
}

} // namespace
} // namespace vindelrules_39_0
