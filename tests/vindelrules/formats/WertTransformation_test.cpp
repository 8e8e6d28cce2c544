/*
 * Pins the parts common to the value transformations and the behaviour of the classes for texts,
 * yes and no values, enumerations and predefined types. A field type name selects a shared
 * transformation object through wertTransformationFuer. Its transformiere answers a constant at
 * once, then refuses kinds that the class does not accept and only then converts. A value that a
 * class has no mapping for comes back unchanged, whereas unknown types, unknown kinds and badly
 * declared properties throw.
 */
#include "vindelrules/formats/WertTransformation.h"

#include "WertTransformationTestFeld.h"
#include "vindelrules/formats/WertTransformationen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {
namespace {

namespace K = Konvertierungsart;

// Lets a test compare the message of a runtime_error. Other exception types pass through and fail
// the test, and a call that throws nothing gives a text that matches none of the expected
// messages.
std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

TEST(Konvertierungsart, ParsesNamesWithoutRegardToCase) {
    EXPECT_EQ(parseKonvertierungsart("RUNDEN"), K::RUNDEN);
    EXPECT_EQ(parseKonvertierungsart("runden"), K::RUNDEN);
    EXPECT_EQ(parseKonvertierungsart("Runden"), K::RUNDEN);
    EXPECT_EQ(parseKonvertierungsart(""), K::NONE);
    EXPECT_EQ(parseKonvertierungsart("none"), K::NONE);
    EXPECT_EQ(parseKonvertierungsart("Abrunden_und_Vorzeichen_Wechsel"), K::ABRUNDEN_UND_VORZEICHEN_WECHSEL);
    EXPECT_EQ(parseKonvertierungsart("konstante_zuordnung"), K::KONSTANTE_ZUORDNUNG);
    // Case is ignored but blanks are not trimmed, so the trailing space makes the name unknown.
    EXPECT_EQ(fehlertext([] { parseKonvertierungsart("RUNDEN "); }),
              "Die Konvertierungsart 'RUNDEN ' wird nicht unterstuetzt.");
}

TEST(Konvertierungsart, NamesRoundTripAndUnknownNumbersFail) {
    // Covers every kind from 0 to 11. A new kind has to extend this bound and move the first
    // invalid number, 12, used below.
    for (int art = 0; art <= 11; ++art)
        EXPECT_EQ(parseKonvertierungsart(konvertierungsartName(art)), art);
    EXPECT_EQ(konvertierungsartName(K::FOLGE_JAHR), "FOLGE_JAHR");
    EXPECT_EQ(fehlertext([] { konvertierungsartName(12); }), "Unbekannte KovnertierungsArt.");
    EXPECT_EQ(fehlertext([] { konvertierungsartName(-1); }), "Unbekannte KovnertierungsArt.");
}

TEST(WertTransformationFuer, ChoosesOneSharedInstancePerClass) {
    // Compares pointers, not behaviour: types handled by the same class must yield the very same
    // object.
    EXPECT_EQ(wertTransformationFuer("Zahl"), wertTransformationFuer("GeldBetragMitCent"));
    EXPECT_EQ(wertTransformationFuer("Zahl"), wertTransformationFuer("GeldBetragOhneCent"));
    EXPECT_EQ(wertTransformationFuer("String"), wertTransformationFuer("NichtAbgeschlosseneEnumeration"));
    EXPECT_EQ(wertTransformationFuer("IBAN"), wertTransformationFuer("IDNr"));
    EXPECT_NE(wertTransformationFuer("Datum"), wertTransformationFuer("DatumBereich"));
    EXPECT_NE(wertTransformationFuer("Ja"), wertTransformationFuer("JaNein"));
}

TEST(WertTransformationFuer, RefusesTypesWithoutTransformation) {
    // Type names are matched exactly, unlike the names of kinds: zahl in lower case is refused
    // although Zahl is known.
    for (const char* typ : {"EinheitswertAktenzeichen", "FAMKASchluessel",
                            "FAMKASchluesselNurNumerischerTeil", "zahl", "Vordefiniert", ""})
        EXPECT_EQ(fehlertext([typ] { wertTransformationFuer(typ); }),
                  std::string("Der Feldtyp '") + typ + "' wird nicht unterstuetzt.");
}

TEST(WertTransformationFuer, AcceptedKindsPerClass) {
    // The sets are compared as a whole, so a kind added to a class fails here just as a missing
    // one does. Zahl does not list KONSTANTE_ZUORDNUNG, and yet it answers constants, because
    // those are handled before this set is consulted.
    const struct {
        const char* typ;
        std::set<int> arten;
    } faelle[] = {
        {"String", {K::TRUNCATE, K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"Zahl",
         {K::RUNDEN, K::AUFRUNDEN, K::ABRUNDEN, K::VORZEICHEN_WECHSEL, K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
          K::ABRUNDEN_UND_VORZEICHEN_WECHSEL, K::RUNDEN_UND_VORZEICHEN_WECHSEL, K::NONE}},
        {"Datum", {K::FOLGE_JAHR, K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"DatumBereich", {K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"Ja", {K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"JaNein", {K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"Enumeration", {K::WERTE_ZUORDNUNG, K::KONSTANTE_ZUORDNUNG, K::NONE}},
        {"Steuernummer", {K::KONSTANTE_ZUORDNUNG, K::NONE}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(wertTransformationFuer(fall.typ)->erlaubteArten(), fall.arten) << fall.typ;
}

// The order inside transformiere is what counts here. Zahl does not accept KONSTANTE_ZUORDNUNG, so
// if the check of the kind came first, its row would throw instead of giving 01. The value 123 is
// no date and no yes value either, and plays no part in the result.
TEST(WertTransformation, ConstantIsAnsweredForEveryClassWithoutCheckingTheKind) {
    // The source has no "Name": the constant must come back without any look at the fields.
    WertTransformationTestFeld quelle("q", "Zahl");
    const WertTransformationTestFeld ziel("z", "Zahl");
    for (const char* typ : {"Zahl", "String", "Datum", "DatumBereich", "Ja", "JaNein", "Enumeration", "BIC"})
        EXPECT_EQ(wertTransformationFuer(typ)->transformiere(
                      "123", KonvertierungsInformation(K::KONSTANTE_ZUORDNUNG, "01"), quelle, ziel),
                  "01");
}

TEST(WertTransformation, RefusesKindsTheClassDoesNotAccept) {
    const WertTransformationTestFeld quelle("/A/betrag", "Zahl");
    const WertTransformationTestFeld ziel("/A/text", "String");
    // The message names the source field, not the target, and ends with a line break that belongs
    // to the compared text.
    EXPECT_EQ(fehlertext([&] {
                  wertTransformationFuer("Zahl")->transformiere("1", KonvertierungsInformation(K::TRUNCATE),
                                                                quelle, ziel);
              }),
              "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld '/A/betrag' nicht unterstuetzt\n");
    EXPECT_EQ(
        fehlertext([&] { wertTransformationFuer("DatumBereich")->pruefeArt(K::FOLGE_JAHR, "/A/zeitraum"); }),
        "Die Konvertierungsart 'FOLGE_JAHR' wird fuer das Feld '/A/zeitraum' nicht unterstuetzt\n");
    // An accepted kind makes pruefeArt return without a result or an exception.
    EXPECT_EQ(fehlertext([&] { wertTransformationFuer("Datum")->pruefeArt(K::FOLGE_JAHR, "/A/datum"); }),
              "kein Fehler");
}

TEST(WertTransformationString, TruncatesByCharacters) {
    const WertTransformationTestFeld quelle("q", "String");
    const WertTransformation& texte = *wertTransformationFuer("String");
    const KonvertierungsInformation kuerzen(K::TRUNCATE);
    // The literal is split because a hexadecimal escape takes in all hex digits that follow:
    // written in one piece, D, E and F would become part of the last escape.
    const std::string wert = "ABC\xE2\x82\xAC"
                             "DEF"; // 7 characters, 9 bytes
    // Five characters keep ABC, the three-byte euro sign and D, which is seven bytes; counting
    // bytes would stop after the first two bytes of the sign. Length 0 empties the value, while a
    // negative length means no limit.
    const struct {
        int maxLaenge;
        std::string erwartet;
    } faelle[] = {{5, "ABC\xE2\x82\xAC"
                      "D"},
                  {7, wert},
                  {9, wert},
                  {0, ""},
                  {-1, wert}};
    for (const auto& fall : faelle) {
        WertTransformationTestFeld ziel("z", "String");
        ziel.setze("MaxLaenge", fall.maxLaenge);
        EXPECT_EQ(texte.transformiere(wert, kuerzen, quelle, ziel), fall.erwartet) << fall.maxLaenge;
        // Without TRUNCATE the declared length has no effect, not even 0.
        EXPECT_EQ(texte.transformiere(wert, KonvertierungsInformation(K::NONE), quelle, ziel), wert);
    }
}

// Four-byte characters count as one; a value that is not UTF-8 is counted in bytes.
TEST(WertTransformationString, TruncateCountsFourByteCharactersAndKeepsBytesOutsideUtf8) {
    const WertTransformationTestFeld quelle("/A/text", "String");
    const KonvertierungsInformation kuerzen(K::TRUNCATE);
    const std::string emoji = "AB\xF0\x9F\x98\x80"
                              "CDEF"; // 7 characters, 10 bytes
    // The byte FF cannot occur in UTF-8, so the whole value falls back to counting bytes: length 3
    // keeps A, that byte and B.
    const std::string kaputt = "A\xFF"
                               "BCDEF"; // not UTF-8: counted in bytes
    const struct {
        std::string wert;
        int maxLaenge;
        std::string erwartet;
    } faelle[] = {
        {emoji, 7, emoji},
        {emoji, 4,
         "AB\xF0\x9F\x98\x80"
         "C"},
        {kaputt, 7, kaputt},
        {kaputt, 3,
         "A\xFF"
         "B"},
    };
    for (const auto& fall : faelle) {
        WertTransformationTestFeld ziel("/A/kurz", "String");
        ziel.setze("MaxLaenge", fall.maxLaenge);
        EXPECT_EQ(wertTransformationFuer("String")->transformiere(fall.wert, kuerzen, quelle, ziel),
                  fall.erwartet)
            << fall.maxLaenge;
    }
}

TEST(WertTransformationString, WrongPropertyTypeIsAnError) {
    const WertTransformationTestFeld quelle("q", "String");
    WertTransformationTestFeld ziel("z", "String");
    // Stored as long while the transformation reads an int, so the cast throws; the value is not
    // converted silently.
    ziel.setze("MaxLaenge", 5L);
    EXPECT_THROW(wertTransformationFuer("String")->transformiere(
                     "abcdef", KonvertierungsInformation(K::TRUNCATE), quelle, ziel),
                 boost::bad_any_cast);
    // A target that declares no MaxLaenge at all is an error too, and does not count as unlimited.
    const WertTransformationTestFeld ohne("z", "String");
    EXPECT_THROW(wertTransformationFuer("String")->transformiere(
                     "abcdef", KonvertierungsInformation(K::TRUNCATE), quelle, ohne),
                 SchluesselNichtDefiniertException);
}

// Gives a field its own words for yes and no, which the conversion compares and exchanges.
WertTransformationTestFeld jaFeld(const std::string& typ, const std::string& wahr,
                                  const std::string& falsch) {
    WertTransformationTestFeld feld("f", typ);
    feld.setzeText("WertWahr", wahr).setzeText("WertFalsch", falsch);
    return feld;
}

TEST(WertTransformationJa, MapsTheYesValue) {
    const WertTransformationTestFeld quelle = jaFeld("Ja", "X", "");
    const WertTransformation& ja = *wertTransformationFuer("Ja");
    const KonvertierungsInformation keine(K::NONE);
    // X is the source's word for yes and is replaced by the target's word, whatever that is.
    EXPECT_EQ(ja.transformiere("X", keine, quelle, jaFeld("Ja", "J", "")), "J");
    EXPECT_EQ(ja.transformiere("X", keine, quelle, jaFeld("JaNein", "1", "2")), "1");
    // Y is not the source's yes, so it passes unchanged and raises no error.
    EXPECT_EQ(ja.transformiere("Y", keine, quelle, jaFeld("JaNein", "1", "2")), "Y");
    // The target's type decides, not its properties: a String field is left alone even though it
    // declares WertWahr.
    EXPECT_EQ(ja.transformiere("X", keine, quelle, jaFeld("String", "J", "")), "X");
}

TEST(WertTransformationJaNein, MapsYesAndNoOnlyIntoYesNoFields) {
    const WertTransformationTestFeld quelle = jaFeld("JaNein", "1", "2");
    const WertTransformation& jaNein = *wertTransformationFuer("JaNein");
    const KonvertierungsInformation keine(K::NONE);
    const WertTransformationTestFeld ziel = jaFeld("JaNein", "J", "N");
    EXPECT_EQ(jaNein.transformiere("1", keine, quelle, ziel), "J");
    EXPECT_EQ(jaNein.transformiere("2", keine, quelle, ziel), "N");
    EXPECT_EQ(jaNein.transformiere("3", keine, quelle, ziel), "3");
    // The reverse of the Ja case does not hold: a yes from a JaNein field is not translated into a
    // Ja field.
    EXPECT_EQ(jaNein.transformiere("1", keine, quelle, jaFeld("Ja", "J", "")), "1");
}

TEST(WertTransformationEnumeration, MapsThroughTheSourcesMappingForTheTarget) {
    WertTransformationTestFeld quelle("/A/art", "Enumeration");
    // The mapping belongs to the source and is looked up by the target's name. All three targets
    // below are called /B/art, so only their type makes a difference.
    quelle.setzeZuordnung("/B/art", {{"01", "A"}, {"02", "B"}});
    const WertTransformationTestFeld ziel("/B/art", "Enumeration");
    const WertTransformationTestFeld text("/B/art", "String");
    const WertTransformationTestFeld zahl("/B/art", "Zahl");
    const WertTransformation& enumeration = *wertTransformationFuer("Enumeration");
    const KonvertierungsInformation zuordnen(K::WERTE_ZUORDNUNG);
    EXPECT_EQ(enumeration.transformiere("01", zuordnen, quelle, ziel), "A");
    EXPECT_EQ(enumeration.transformiere("02", zuordnen, quelle, text), "B");
    // A value missing from the mapping is kept as it is.
    EXPECT_EQ(enumeration.transformiere("03", zuordnen, quelle, ziel), "03");
    // Enumeration and String targets are mapped; for a Zahl target the mapping is ignored although
    // one exists for its name.
    EXPECT_EQ(enumeration.transformiere("01", zuordnen, quelle, zahl), "01");
    EXPECT_EQ(enumeration.transformiere("01", KonvertierungsInformation(K::NONE), quelle, ziel), "01");
}

TEST(WertTransformationVordefiniert, PassesValuesUnchanged) {
    const WertTransformationTestFeld quelle("q", "IBAN");
    const WertTransformationTestFeld ziel("z", "String");
    // DE02 is far too short for an IBAN, so its unchanged return shows that the content is not
    // checked.
    EXPECT_EQ(wertTransformationFuer("IBAN")->transformiere("DE02", KonvertierungsInformation(K::NONE),
                                                            quelle, ziel),
              "DE02");
}

} // namespace
} // namespace vindelrules_39_0
