/*
 * Pins how numbers are rounded, negated and fitted to the decimal places and separator of the
 * target field. The table runs through the public transformiere with a source that uses a comma
 * and two places, and varies only the kind of conversion and the target. The later tests cover
 * targets without number properties, errors raised by the class itself and the two static helpers
 * that add or remove trailing zeros.
 */
#include "vindelrules/formats/WertTransformationZahl.h"

#include "WertTransformationTestFeld.h"
#include "vindelrules/formats/WertTransformationen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {
namespace {

namespace K = Konvertierungsart;

// Kept in the unnamed namespace, as another test file defines a different Fall in the same outer
// namespace.
struct Fall {
    const char* wert;
    int art;
    // The least number of places: a shorter fraction is padded with zeros, so 12 becomes 12,00.
    int nachkommastellen;
    // Takes effect with VORZEICHEN_WECHSEL, where -12,345 is rounded to 12,35. With NONE extra
    // places survive, and 12,345 stays as it is.
    int maxNachkommastellen;
    char zielTrenner;
    // Turns a negative number into zero in the target's form, 0,00 or 0, while positive numbers
    // are converted as usual.
    bool negativAlsNull;
    const char* erwartet;
};

// The types matter: places are stored as int and the separator as char, and a reader has to ask
// for the same types.
WertTransformationTestFeld zahlFeld(const char* typ, int n, int x, char trenner) {
    WertTransformationTestFeld feld("/A/betrag", typ);
    feld.setze("Nachkommastellen", n).setze("MaxNachkommastellen", x).setze("DezimalTrenner", trenner);
    return feld;
}

// The case as its test name: value, conversion and target representation, result.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.wert << " art " << fall.art << " nach " << fall.nachkommastellen << "-"
         << fall.maxNachkommastellen << " '" << fall.zielTrenner << "'"
         << (fall.negativAlsNull ? " negativAlsNull" : "") << " ist " << fall.erwartet;
}

class WertTransformationZahlTest : public ::testing::TestWithParam<Fall> {};

TEST_P(WertTransformationZahlTest, ConvertsIntoTheTargetsRepresentation) {
    const Fall& fall = GetParam();
    const WertTransformationTestFeld quelle = zahlFeld("GeldBetragMitCent", 2, 2, ',');
    const WertTransformationTestFeld ziel =
        zahlFeld("Zahl", fall.nachkommastellen, fall.maxNachkommastellen, fall.zielTrenner);
    // The second argument is the constant, which none of these kinds uses.
    const KonvertierungsInformation info(fall.art, "", fall.negativAlsNull);
    EXPECT_EQ(wertTransformationFuer("Zahl")->transformiere(fall.wert, info, quelle, ziel), fall.erwartet);
}

// RUNDEN takes halves away from zero, so 12,5 gives 13 and -12,5 gives -13. AUFRUNDEN goes towards
// the larger number and ABRUNDEN towards the smaller, so -12,5 gives -12 and -13. Combined kinds
// round first and change the sign afterwards: 12,4 rounds up to 13 and becomes -13, whereas the
// other order would give -12. VORZEICHEN_WECHSEL drops trailing zeros down to the minimum, so
// 12,50 gives -12,5 with minimum 0 and -12,50 with minimum 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WertTransformationZahlTest,
    ::testing::Values(
        Fall{"12,5", K::RUNDEN, 2, 2, ',', false, "13,00"},
        Fall{"12,5", K::AUFRUNDEN, 2, 2, ',', false, "13,00"},
        Fall{"12,5", K::ABRUNDEN, 2, 2, ',', false, "12,00"},
        Fall{"12,5", K::RUNDEN_UND_VORZEICHEN_WECHSEL, 2, 2, ',', false, "-13,00"},
        Fall{"12,4", K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, 2, 2, ',', false, "-13,00"},
        Fall{"12,6", K::ABRUNDEN_UND_VORZEICHEN_WECHSEL, 2, 2, ',', false, "-12,00"},
        Fall{"-12,5", K::RUNDEN, 2, 2, ',', false, "-13,00"},
        Fall{"-12,5", K::AUFRUNDEN, 2, 2, ',', false, "-12,00"},
        Fall{"-12,5", K::ABRUNDEN, 2, 2, ',', false, "-13,00"},
        Fall{"12,5", K::RUNDEN, 0, 0, ',', false, "13"},
        Fall{"12,50", K::VORZEICHEN_WECHSEL, 0, 2, ',', false, "-12,5"},
        Fall{"12,50", K::VORZEICHEN_WECHSEL, 2, 2, ',', false, "-12,50"},
        Fall{"-12,345", K::VORZEICHEN_WECHSEL, 0, 2, ',', false, "12,35"},
        Fall{"12", K::VORZEICHEN_WECHSEL, 0, 2, ',', false, "-12"},
        Fall{"12", K::NONE, 2, 2, ',', false, "12,00"}, Fall{"12,5", K::NONE, 2, 2, ',', false, "12,50"},
        Fall{"12,345", K::NONE, 2, 2, ',', false, "12,345"}, Fall{"12,5", K::NONE, 2, 2, '.', false, "12.50"},
        Fall{"12", K::NONE, 2, 2, '.', false, "12.00"}, Fall{"12,5", K::RUNDEN, 2, 2, '.', false, "13.00"},
        Fall{"-3", K::RUNDEN, 2, 2, ',', true, "0,00"}, Fall{"-3,2", K::NONE, 2, 2, ',', true, "0,00"},
        Fall{"-3,2", K::NONE, 0, 0, ',', true, "0"}, Fall{"3,2", K::NONE, 2, 2, ',', true, "3,20"}));

TEST(WertTransformationZahlGrenzen, TargetWithoutNumberFormatGetsNoPlaces) {
    const WertTransformationTestFeld quelle = zahlFeld("Zahl", 2, 2, '.');
    // The target declares no decimal places, and the test field throws for undeclared keys, so the
    // conversion has to manage without them: 1234.5 rounds to 1235 with no fraction.
    WertTransformationTestFeld ziel("/A/text", "String");
    ziel.setze("DezimalTrenner", ',');
    EXPECT_EQ(wertTransformationFuer("Zahl")->transformiere("1234.5", KonvertierungsInformation(K::RUNDEN),
                                                            quelle, ziel),
              "1235");
}

TEST(WertTransformationZahlGrenzen, KindsWithoutNumberConversionAndUnreadableNumbersFail) {
    const WertTransformationTestFeld quelle = zahlFeld("Zahl", 2, 2, ',');
    const WertTransformationTestFeld ziel = zahlFeld("Zahl", 2, 2, ',');
    const WertTransformationZahl zahl;
    try {
        // Calls transformiereWert directly and so passes by the general check of accepted kinds in
        // transformiere. The message is therefore the class's own and names the kind by its
        // number.
        zahl.transformiereWert("1", KonvertierungsInformation(K::FOLGE_JAHR), quelle, ziel);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Konvertierungsart '9' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Thirty digits exceed every 64-bit integer; the conversion reports that as an error and
    // returns no wrong number.
    EXPECT_THROW(zahl.transformiereWert("123456789012345678901234567890",
                                        KonvertierungsInformation(K::RUNDEN), quelle, ziel),
                 std::runtime_error);
}

TEST(WertTransformationZahlGrenzen, PlaceHelpers) {
    // With no separator in the text a point is used; a comma or point already there is kept, as
    // the next two lines show.
    EXPECT_EQ(WertTransformationZahl::ergaenzeNachkommastellen("12", 2), "12.00");
    EXPECT_EQ(WertTransformationZahl::ergaenzeNachkommastellen("12,5", 2), "12,50");
    EXPECT_EQ(WertTransformationZahl::ergaenzeNachkommastellen("12.5", 3), "12.500");
    // Padding only ever adds: three places stay three although two were asked for.
    EXPECT_EQ(WertTransformationZahl::ergaenzeNachkommastellen("12,345", 2), "12,345");
    // Zero places must not leave a separator hanging at the end.
    EXPECT_EQ(WertTransformationZahl::ergaenzeNachkommastellen("12", 0), "12");
    // Zeros are removed only down to the given minimum: 12,500 with minimum 1 ends as 12,5.
    EXPECT_EQ(WertTransformationZahl::entferneNachkommaNullen("-12,500", 1), "-12,5");
    // When the whole fraction goes, the separator goes with it.
    EXPECT_EQ(WertTransformationZahl::entferneNachkommaNullen("12,000", 0), "12");
    EXPECT_EQ(WertTransformationZahl::entferneNachkommaNullen("12,000", 2), "12,00");
    // Only zeros behind a separator count, otherwise 1200 would shrink to 12.
    EXPECT_EQ(WertTransformationZahl::entferneNachkommaNullen("1200", 0), "1200");
}

} // namespace
} // namespace vindelrules_39_0
