/*
 * Pins the conversion of dates and date ranges from the format of a source field into that of a
 * target field. The cases build both fields with datumFeld, get the transformation from
 * wertTransformationFuer and compare the resulting text. The parts are cut out by the letters of
 * the source format and put together again in the target's order. Raising the year and passing on
 * a constant are the two special conversions, and a range accepts only the second.
 */
#include "vindelrules/formats/WertTransformationDatum.h"

#include "WertTransformationTestFeld.h"
#include "vindelrules/formats/WertTransformationen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <exception>
#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {
namespace {

namespace K = Konvertierungsart;

// Declares only name, type and format, so a conversion that asked for another property would end
// in an exception.
WertTransformationTestFeld datumFeld(const char* typ, const char* format) {
    WertTransformationTestFeld feld("/A/datum", typ);
    feld.setzeText("Format", format);
    return feld;
}

// Lives in the unnamed namespace because another test file of the same outer namespace has a Fall
// with other members. PrintTo must stay in the same namespace as the type, or GoogleTest will not
// find it.
struct Fall {
    const char* wert;
    int art;
    const char* quellFormat;
    const char* zielTyp;
    // Matters only for the target type Datum: DATUM_MMJJ and DATUM_TTMMJJ fix the form by their
    // type, and a String target takes the value as it is.
    const char* zielFormat;
    const char* erwartet;
};

// The case as its test name: value, conversion, target, result.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.wert << " (" << fall.quellFormat << ") art " << fall.art << " nach " << fall.zielTyp << " "
         << fall.zielFormat << " ist " << fall.erwartet;
}

class WertTransformationDatumTest : public ::testing::TestWithParam<Fall> {};

TEST_P(WertTransformationDatumTest, ConvertsIntoTheTargetsFormat) {
    const Fall& fall = GetParam();
    const WertTransformationTestFeld quelle = datumFeld("Datum", fall.quellFormat);
    const WertTransformationTestFeld ziel = datumFeld(fall.zielTyp, fall.zielFormat);
    EXPECT_EQ(wertTransformationFuer("Datum")->transformiere(fall.wert, KonvertierungsInformation(fall.art),
                                                             quelle, ziel),
              fall.erwartet);
}

// FOLGE_JAHR adds one to the year and then checks the day: 29.02.2020 would be 29.02.2021, which
// does not exist, so it becomes the 28th. 29.02.2019 is no real date either, but its result in
// 2020 is, so the day stays. The year 0000 is not raised. The year is raised before it is
// shortened, so 2020 gives 21 in a format with JJ.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WertTransformationDatumTest,
    ::testing::Values(Fall{"29.02.2020", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJJJ", "28.02.2021"},
                      Fall{"15.03.2020", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJJJ", "15.03.2021"},
                      Fall{"29.02.2019", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJJJ", "29.02.2020"},
                      Fall{"29.02.2000", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJJJ", "28.02.2001"},
                      Fall{"15.03.0000", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJJJ", "15.03.0000"},
                      Fall{"31.12.2020", K::FOLGE_JAHR, "TT.MM.JJJJ", "Datum", "TT.MM.JJ", "31.12.21"},
                      Fall{"15.03.2020", K::NONE, "TT.MM.JJJJ", "DATUM_MMJJ", "", "03.20"},
                      Fall{"15.03.2020", K::NONE, "TT.MM.JJJJ", "DATUM_TTMMJJ", "", "15.03.20"},
                      Fall{"20200315", K::NONE, "JJJJMMTT", "Datum", "TT.MM.JJJJ", "15.03.2020"},
                      Fall{"15.03.20", K::NONE, "TT.MM.JJ", "Datum", "TT.MM.JJ", "15.03.20"},
                      Fall{"15.03.2020", K::NONE, "TT.MM.JJJJ", "String", "", "15.03.2020"}));

TEST(WertTransformationDatumGrenzen, MissingLetterInTheSourceFormatIsNoRuntimeError) {
    // The source format has no year letter while the target asks for one, so there is no place to
    // take the year from.
    const WertTransformationTestFeld quelle = datumFeld("Datum", "TT.MM.");
    const WertTransformationTestFeld ziel = datumFeld("Datum", "TT.MM.JJJJ");
    bool gefangen = false;
    // The order of the handlers matters: runtime_error derives from std::exception and would never
    // reach its own handler if that came second.
    try {
        wertTransformationFuer("Datum")->transformiere("15.03.", KonvertierungsInformation(K::NONE), quelle,
                                                       ziel);
    } catch (const std::runtime_error&) {
        FAIL() << "a runtime_error";
    } catch (const std::exception&) {
        gefangen = true;
    }
    // Without this check the test would also pass if nothing had been thrown.
    EXPECT_TRUE(gefangen);
}

TEST(WertTransformationDatumGrenzen, YearThatIsNoNumberIsAnError) {
    const WertTransformationTestFeld quelle = datumFeld("Datum", "TT.MM.JJJJ");
    // Raising the year has to read it as a number, which 20x0 is not. Without that conversion the
    // parts are only moved as text, and not checked.
    EXPECT_THROW(wertTransformationFuer("Datum")->transformiere(
                     "15.03.20x0", KonvertierungsInformation(K::FOLGE_JAHR), quelle, quelle),
                 std::runtime_error);
    // A value shorter than its format gives empty parts instead of failing.
    EXPECT_EQ(wertTransformationFuer("Datum")->transformiere("15.0", KonvertierungsInformation(K::NONE),
                                                             quelle, quelle),
              "15.0.");
}

TEST(WertTransformationDatumGrenzen, LeapYears) {
    // 2020 is divisible by 4 and 2000 by 400, so both are leap years; 1900 is divisible by 100 but
    // not by 400.
    EXPECT_TRUE(WertTransformationDatum::istSchaltjahr(2020));
    EXPECT_TRUE(WertTransformationDatum::istSchaltjahr(2000));
    EXPECT_FALSE(WertTransformationDatum::istSchaltjahr(1900));
    EXPECT_FALSE(WertTransformationDatum::istSchaltjahr(2019));
}

TEST(WertTransformationDatumBereich, ConvertsBothDatesOfARange) {
    const WertTransformationTestFeld quelle = datumFeld("DatumBereich", "TT.MM.JJJJ-TT.MM.JJJJ");
    const WertTransformation& bereich = *wertTransformationFuer("DatumBereich");
    const KonvertierungsInformation keine(K::NONE);
    const std::string wert = "01.01.2020-31.12.2020";
    EXPECT_EQ(bereich.transformiere(wert, keine, quelle, quelle), wert);
    // Both dates are rewritten, each by its own half of the target format.
    EXPECT_EQ(bereich.transformiere(wert, keine, quelle, datumFeld("DatumBereich", "TT.MM.JJ-TT.MM.JJ")),
              "01.01.20-31.12.20");
    // The target has no separator, so the two dates follow each other directly as 20200101 and
    // 20201231.
    EXPECT_EQ(bereich.transformiere(wert, keine, quelle, datumFeld("DatumBereich", "JJJJMMTTJJJJMMTT")),
              "2020010120201231");
    // A single date cannot hold a range, so the value comes back whole and is not cut to its first
    // date.
    EXPECT_EQ(bereich.transformiere(wert, keine, quelle, datumFeld("Datum", "TT.MM.JJJJ")), wert);
    EXPECT_EQ(
        bereich.transformiere(wert, KonvertierungsInformation(K::KONSTANTE_ZUORDNUNG, "x"), quelle, quelle),
        "x");
    // The year cannot be raised for a range, though it can for a single date; the kind is refused
    // before a value results.
    EXPECT_THROW(bereich.transformiere(wert, KonvertierungsInformation(K::FOLGE_JAHR), quelle, quelle),
                 std::runtime_error);
}

} // namespace
} // namespace vindelrules_39_0
