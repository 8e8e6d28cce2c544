/*
 * Pins down exact fractions with 64-bit numerator and denominator: reading decimal texts, building
 * from integers, arithmetic, comparison, rounding and writing. Values are mostly checked through
 * their fraction text, which also shows whether a value was reduced. Two independent routes check
 * the reading of texts: reduction by the greatest common divisor, and the general reader run over
 * thousands of generated texts. An invalid value, from a zero denominator or an overflow, passes
 * through arithmetic as a state, whereas negative places, too many places and conversion to an
 * integer throw.
 */
#include "vindelrules/values/RationalNumber.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace vindelrules_39_0;

namespace {

constexpr std::int64_t MAX64 = std::numeric_limits<std::int64_t>::max();

RationalNumber r(const char* text) {
    return RationalNumber(std::string_view(text));
}

// bruch is the expected fraction text; a denominator of 1 is not written, so a whole number stands
// alone.
struct Lesefall {
    const char* text;
    const char* bruch;
};

TEST(RationalNumber, ReadsDecimalTextsLeniently) {
    // Only the first separator sets the decimals, later ones are skipped: 1.2.3 has the digits 123
    // with two of them after the first point, hence 123/100. Letters are skipped, and a minus
    // counts even after the digits. A text without digits is 0, not invalid. Zero is not reduced,
    // so 0.00 keeps its denominator as 0/100.
    const Lesefall faelle[] = {
        {"0.19", "19/100"},
        {"1,5", "3/2"},
        {"-0,5", "-1/2"},
        {"1.2.3", "123/100"},
        {"12a3", "123"},
        {"5-", "-5"},
        {"", "0"},
        {"abc", "0"},
        {"0.00", "0/100"},
        {"10000", "10000"},
        {"0.083", "83/1000"},
        {"-0", "0"},
        {"007", "7"},
        // Trailing zeros beyond 18 digits still reduce to a 64-bit value.
        {"0.190000000000000000000000", "19/100"},
    };
    for (const auto& fall : faelle) {
        const RationalNumber wert = r(fall.text);
        EXPECT_FALSE(wert.istUngueltig()) << fall.text;
        EXPECT_EQ(wert.toBruchString(), fall.bruch) << fall.text;
    }
}

// A decimal text reduces to the same fraction as the general reduction of digits over a power of
// ten: numerators with factors of 2, of 5, of both and of neither, up to the 64-bit limit.
TEST(RationalNumber, ReadTextReducesAsTheGeneralReduction) {
    const std::int64_t zaehler[] = {1,     2,      5,       8,       25,     64,      125,   640,      1000,
                                    12345, 123456, 3125000, 1048576, 999999, 1000001, MAX64, MAX64 - 1};
    // 18 is the last step, as 10^18 still fits into 64 signed bits and 10^19 does not.
    for (int stellen = 0; stellen <= 18; ++stellen) {
        std::int64_t nenner = 1;
        for (int i = 0; i < stellen; ++i)
            nenner *= 10;
        for (const std::int64_t z : zaehler) {
            for (const bool negativ : {false, true}) {
                std::string ziffern = std::to_string(z);
                // Pads with zeros until one digit stands before the comma. For 25 with 3 places, 3
                // + 1 - 2 = 2 zeros give 0025, which is split into 0,025 and must read as 1/40.
                if (static_cast<int>(ziffern.size()) <= stellen)
                    ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
                const std::string text =
                    (negativ ? "-" : "") +
                    ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen)) +
                    (stellen > 0 ? "," + ziffern.substr(ziffern.size() - static_cast<std::size_t>(stellen))
                                 : "");
                // The copy of an unreduced value reduces it by the greatest common divisor.
                const RationalNumber roh(negativ ? -z : z, nenner, false, false);
                const RationalNumber erwartet(roh);
                const RationalNumber gelesen = r(text.c_str());
                // Compares the two parts instead of using ==, which would also accept an unreduced
                // result such as 2/4 for 1/2.
                EXPECT_EQ(gelesen.getZaehler(), erwartet.getZaehler()) << text;
                EXPECT_EQ(gelesen.getNenner(), erwartet.getNenner()) << text;
            }
        }
    }
}

// The text constructor reads plain decimal texts on a shorter path; every field of its value must
// be that of the general reading, for plain texts and for those the shorter path leaves alone.
void erwarteWieAllgemein(const std::string& text) {
    const RationalNumber gelesen{std::string_view(text)};
    const RationalNumber allgemein = RationalNumber::liesNachsichtig(text);
    // Field by field, because == is false for two invalid values and takes no notice of a
    // different reduction mark.
    EXPECT_EQ(gelesen.getZaehler(), allgemein.getZaehler()) << '"' << text << '"';
    EXPECT_EQ(gelesen.getNenner(), allgemein.getNenner()) << '"' << text << '"';
    EXPECT_EQ(gelesen.istGekuerzt(), allgemein.istGekuerzt()) << '"' << text << '"';
    EXPECT_EQ(gelesen.istUngueltig(), allgemein.istUngueltig()) << '"' << text << '"';
}

TEST(RationalNumber, TextReadsAsTheGeneralReading) {
    const char* const texte[] = {
        // Amounts as fields hold them.
        "0",
        "0,00",
        "190,00",
        "425,50",
        "14641,17",
        "12500",
        "0.19",
        "1.5",
        "-0,5",
        "-26209,60",
        // Signs, zeros, separators alone.
        "-",
        "-0",
        "-0,00",
        "--5",
        "5-",
        "-5-",
        "+5",
        "+",
        ",",
        ".",
        "-,",
        "-,5",
        ",5",
        "5,",
        "5.",
        "-5,",
        "000",
        "007",
        "0,000000000000000000",
        "00,10",
        "0,10",
        "10,0",
        "100,00",
        "1000,000",
        // Blanks, letters, other marks: skipped by the general reading.
        " 12",
        "12 ",
        "1 234,5",
        "\t7",
        "12a3",
        "abc",
        "1e5",
        "1,2,3",
        "1.2.3",
        "1,2.3",
        "1'000",
        "\xc3\xa4",
        "",
        "1/2",
        "0x10",
        // Digits up to and beyond 64 bits, with and without decimals.
        "123456789012345678",
        "-123456789012345678",
        "1234567890123456789",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775807",
        "99999999999999999999",
        "12345678901234567,8",
        "1,23456789012345678",
        "0,000000000000000001",
        "0,0000000000000000001",
        "0,1000000000000000000",
        "1234567890123456789,0",
        "123456789012345678901234567890",
        "0.190000000000000000000000",
        "1000000000000000000000000000000000000000,5",
    };
    // Checks only that both readings agree; what a text has to yield is fixed by the tests with
    // expected fractions.
    for (const char* text : texte)
        erwarteWieAllgemein(text);
}

// Every text of up to four characters over digits, both separators, signs, a blank and a letter;
// runs of one digit around the 18-digit limit, ending in 2 or 0, with the separator at each place.
TEST(RationalNumber, EveryShortTextReadsAsTheGeneralReading) {
    // Ten characters, so lengths 0 to 4 give 1 + 10 + 100 + 1000 + 10000 = 11111 texts.
    const std::string zeichen = "0159,.-+ a";
    std::vector<std::string> texte = {""};
    for (std::size_t von = 0, laenge = 1; laenge <= 4; ++laenge) {
        // The texts from von up to bis are those of the previous length. The end is taken before
        // the inner loop appends, otherwise the loop would also extend the texts it has just
        // added.
        const std::size_t bis = texte.size();
        // Runs by index, since push_back may move the elements and would invalidate iterators.
        for (std::size_t i = von; i < bis; ++i)
            for (const char c : zeichen)
                texte.push_back(texte[i] + c);
        von = bis;
    }
    for (const std::string& text : texte)
        erwarteWieAllgemein(text);
    for (const char ziffer : {'0', '1', '5', '9'}) {
        for (const char letzte : {'2', '0'}) {
            // Up to 21 digits, so the runs pass both the 18-digit limit and the end of the 64-bit
            // range at 19 digits.
            for (std::size_t laenge = 1; laenge <= 21; ++laenge) {
                // For the digit 9, the ending 2 and length 3 this is 992; length 1 leaves just the
                // ending.
                const std::string ziffern = std::string(laenge - 1, ziffer) + letzte;
                for (const std::string vorzeichen : {"", "-"}) {
                    erwarteWieAllgemein(vorzeichen + ziffern);
                    // Both ends are included: 992 becomes ,992 and 9,92 and 99,2 and 992, so a
                    // separator without digits before or after it is covered too.
                    for (std::size_t stelle = 0; stelle <= laenge; ++stelle)
                        erwarteWieAllgemein(vorzeichen + ziffern.substr(0, stelle) + ',' +
                                            ziffern.substr(stelle));
                }
            }
        }
    }
}

TEST(RationalNumber, TextBeyondSixtyFourBitsIsInvalid) {
    EXPECT_TRUE(r("123456789012345678901234567890").istUngueltig());
    EXPECT_TRUE(r("1234567890123456789012345678901234567890123456789").istUngueltig());
    // Here the denominator is what does not fit: the numerator is 1, so nothing can be reduced,
    // unlike a text whose extra decimals are zeros.
    EXPECT_TRUE(r("0.0000000000000000000001").istUngueltig());
    // The largest 64-bit value is still valid, so the limit itself belongs to the range.
    EXPECT_EQ(r("9223372036854775807").toBruchString(), "9223372036854775807");
}

TEST(RationalNumber, ConstructionFromIntegers) {
    // The sign moves to the numerator and the denominator ends up positive; 6/-4 is reduced by 2
    // to -3/2.
    EXPECT_EQ(RationalNumber(6, -4).toBruchString(), "-3/2");
    EXPECT_EQ(RationalNumber(-6, -4).toBruchString(), "3/2");
    EXPECT_EQ(RationalNumber(std::int64_t{-7}).toBruchString(), "-7");
    // Larger than a signed 32-bit integer can hold, so a conversion through int would change the
    // value.
    EXPECT_EQ(RationalNumber(std::uint32_t{4000000000u}).toBruchString(), "4000000000");

    // A zero denominator does not throw. The parts stay as given, and the value is marked as
    // invalid and as reduced, so copying has nothing to reduce.
    const RationalNumber nullNenner(1, 0);
    EXPECT_TRUE(nullNenner.istUngueltig());
    EXPECT_EQ(nullNenner.getZaehler(), 1);
    EXPECT_EQ(nullNenner.getNenner(), 0);
    EXPECT_TRUE(nullNenner.istGekuerzt());

    EXPECT_TRUE(RationalNumber(5, 0, false, false).istUngueltig());
    // Copies reduce unless the source is marked as reduced.
    const RationalNumber unreduziert(2, 4, false, false);
    EXPECT_EQ(unreduziert.toBruchString(), "2/4");
    EXPECT_EQ(RationalNumber(unreduziert).toBruchString(), "1/2");
    // The third argument claims that the value is already reduced. The copy relies on it and stays
    // 2/4, so a wrong mark survives copying.
    const RationalNumber roh(2, 4, true, false);
    EXPECT_EQ(RationalNumber(roh).toBruchString(), "2/4");
    // Equality goes by value, whatever the reduction: 2 * 2 equals 4 * 1.
    EXPECT_TRUE(roh == RationalNumber(1, 2));
}

TEST(RationalNumber, ExactArithmetic) {
    EXPECT_EQ((r("0.19") * 100).toBruchString(), "19");
    EXPECT_EQ((r("0.07") + r("0.19")).toBruchString(), "13/50");
    // 2/6 + 1/6 is 3/6, reduced to 1/2.
    EXPECT_EQ((RationalNumber(1, 3) + RationalNumber(1, 6)).toBruchString(), "1/2");
    // A zero numerator keeps its denominator.
    EXPECT_EQ((RationalNumber(3, 4) - RationalNumber(3, 4)).toBruchString(), "0/4");
    EXPECT_EQ((RationalNumber(1, 2) - RationalNumber(2, 3)).toBruchString(), "-1/6");
    EXPECT_EQ((RationalNumber(2, 3) * RationalNumber(-3, 4)).toBruchString(), "-1/2");
    EXPECT_EQ((RationalNumber(1) / RationalNumber(-2)).toBruchString(), "-1/2");
    // Multiplies by the reciprocal: 3 * 8 over 4 * 3 is 24/12, and the two minus signs cancel out.
    EXPECT_EQ((RationalNumber(-3, 4) / RationalNumber(-3, 8)).toBruchString(), "2");
    EXPECT_EQ((-RationalNumber(3, 4)).toBruchString(), "-3/4");
    EXPECT_EQ(abs(RationalNumber(-3, 4)).toBruchString(), "3/4");

    RationalNumber summe(1, 2);
    // The right operand is the object being changed. Its parts must be read before they are
    // overwritten, otherwise the sum would not be 1.
    summe += summe;
    EXPECT_EQ(summe.toBruchString(), "1");
}

TEST(RationalNumber, InvalidOperandsPropagate) {
    const RationalNumber ungueltig = RationalNumber(1) / RationalNumber(0);
    EXPECT_TRUE(ungueltig.istUngueltig());
    EXPECT_TRUE((ungueltig + 1).istUngueltig());
    EXPECT_TRUE((RationalNumber(1) - ungueltig).istUngueltig());
    // Multiplying by zero does not make an invalid value valid again.
    EXPECT_TRUE((ungueltig * 0).istUngueltig());
    EXPECT_TRUE((RationalNumber(2) / ungueltig).istUngueltig());
    // The reciprocal of zero is an invalid value, not an exception; for -2/3 the minus moves back
    // to the numerator, giving -3/2.
    EXPECT_TRUE(RationalNumber(0).kehrwert().istUngueltig());
    EXPECT_EQ(RationalNumber(-2, 3).kehrwert().toBruchString(), "-3/2");
    EXPECT_EQ(ungueltig.toString(2, 0), "Ungueltiger Wert");
    EXPECT_EQ(ungueltig.toBruchString(), "Ungueltiger Wert");
}

TEST(RationalNumber, EveryComparisonWithAnInvalidOperandIsFalse) {
    const RationalNumber ungueltig(1, 0);
    // The last entry is invalid as well, so the loop also compares two separate invalid values.
    const RationalNumber werte[] = {RationalNumber(0), RationalNumber(-5), RationalNumber(1, 0)};
    for (const RationalNumber& w : werte) {
        EXPECT_FALSE(ungueltig == w);
        EXPECT_FALSE(ungueltig != w);
        EXPECT_FALSE(ungueltig < w);
        EXPECT_FALSE(ungueltig <= w);
        EXPECT_FALSE(ungueltig > w);
        EXPECT_FALSE(ungueltig >= w);
        EXPECT_FALSE(w == ungueltig);
        EXPECT_FALSE(w != ungueltig);
        EXPECT_FALSE(w < ungueltig);
        EXPECT_FALSE(w <= ungueltig);
        EXPECT_FALSE(w > ungueltig);
        EXPECT_FALSE(w >= ungueltig);
    }
    // An object is not even equal to itself when invalid, so identity must not serve as a shortcut
    // in the operators.
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig <= ungueltig);
}

TEST(RationalNumber, ComparesExactlyEvenWhereCrossProductsExceedSixtyFourBits) {
    EXPECT_TRUE(r("0.00") == 0);
    EXPECT_TRUE(RationalNumber(1, 3) < RationalNumber(1, 2));
    // With positive denominators the cross products keep the order: -1 * 3 is less than -1 * 2.
    EXPECT_TRUE(RationalNumber(-1, 2) < RationalNumber(-1, 3));
    EXPECT_TRUE(RationalNumber(2) >= 2);
    EXPECT_TRUE(RationalNumber(2) <= 2);
    EXPECT_FALSE(RationalNumber(2) != 2);
    // (n-1)/n grows with n; the cross products do not fit into 64 bits.
    const RationalNumber a(MAX64 - 1, MAX64, false, false);
    const RationalNumber b(MAX64 - 2, MAX64 - 1, false, false);
    // With n as MAX64 the cross products are (n-1)*(n-1) and n*(n-2), which differ by exactly 1.
    // Wrapped 64-bit products or a comparison in double could not be relied on to tell them apart.
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a == b);
}

TEST(RationalNumber, OverflowGivesInvalidValueUnlessTheReducedResultFits) {
    // An overflow yields an invalid value; it neither wraps around nor throws.
    EXPECT_TRUE((RationalNumber(MAX64) + 1).istUngueltig());
    EXPECT_TRUE((RationalNumber(MAX64) * 2).istUngueltig());
    // -MAX64 is one above the smallest 64-bit value, so taking away 2 goes just below the range.
    EXPECT_TRUE((RationalNumber(-MAX64) - 2).istUngueltig());
    EXPECT_TRUE((RationalNumber(1, 2147483647) / RationalNumber(MAX64)).istUngueltig());
    // 2 * MAX64 / 2 overflows on the way but reduces to MAX64.
    const RationalNumber halb(MAX64, 2, false, false);
    EXPECT_EQ((halb + halb).toBruchString(), std::to_string(MAX64));
    const RationalNumber gross(std::int64_t{1} << 62, 3, false, false);
    // The numerator product 3 * 2^62 exceeds 64 bits, but the factors cancel to 1. Overflow may
    // therefore be judged only after reducing.
    EXPECT_EQ((gross * gross.kehrwert()).toBruchString(), "1");
}

// art selects the mode: 0 rounds to the nearest value with halves away from zero, 1 rounds up
// towards larger values, 2 down towards smaller ones. For -2.5 without places this gives -3, -2
// and -3.
struct Rundungsfall {
    const char* wert;
    int kommastellen;
    int art;
    const char* ergebnis;
};

TEST(RationalNumber, RoundsInEachMode) {
    // Results are reduced again: 0.125 rounded down to 2 places is 12/100 and shows as 3/25, while
    // 0.004 becomes a zero that keeps its denominator, 0/100. The case 1.005 depends on exact
    // fractions, as a double lies slightly below it and would round to 1.00.
    const Rundungsfall faelle[] = {
        {"2.5", 0, 0, "3"},          {"-2.5", 0, 0, "-3"},
        {"2.4", 0, 0, "2"},          {"-0.4", 0, 0, "0"},
        {"2.5", 0, 7, "3"},          {"2.1", 0, 1, "3"},
        {"-2.9", 0, 1, "-2"},        {"2.9", 0, 2, "2"},
        {"-2.1", 0, 2, "-3"},        {"2.5", 0, 1, "3"},
        {"2.5", 0, 2, "2"},          {"-2.5", 0, 1, "-2"},
        {"-2.5", 0, 2, "-3"},        {"3", 0, 1, "3"},
        {"-3", 0, 2, "-3"},          {"0.125", 2, 0, "13/100"},
        {"-0.125", 2, 0, "-13/100"}, {"0.125", 2, 1, "13/100"},
        {"0.125", 2, 2, "3/25"},     {"-0.125", 2, 1, "-3/25"},
        {"-0.125", 2, 2, "-13/100"}, {"0.124", 2, 0, "3/25"},
        {"1.005", 2, 0, "101/100"},  {"0.004", 2, 0, "0/100"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(r(fall.wert).runde(fall.kommastellen, fall.art).toBruchString(), fall.ergebnis)
            << fall.wert << " " << fall.kommastellen << " " << fall.art;
    }
    EXPECT_EQ(RationalNumber(1, 3).runde(2, 0).toBruchString(), "33/100");
    // 1/200 is 0.005, exactly half of the last place, and goes up to 1/100.
    EXPECT_EQ(RationalNumber(1, 200).runde(2, 0).toBruchString(), "1/100");
    EXPECT_TRUE(RationalNumber(1, 0).runde(2, 0).istUngueltig());
}

TEST(RationalNumber, WritesDecimalText) {
    EXPECT_EQ(RationalNumber(1, 3).toString(2, 0), "0,33");
    EXPECT_EQ(RationalNumber(2, 3).toString(2, 0), "0,67");
    EXPECT_EQ(RationalNumber(-2, 3).toString(2, 0), "-0,67");
    EXPECT_EQ(RationalNumber(5).toString(2, 0), "5,00");
    EXPECT_EQ(r("0.00").toString(2, 0), "0,00");
    // With no places the comma is left out too; 2.5 rounds to 3.
    EXPECT_EQ(RationalNumber(5, 2).toString(0, 0), "3");
    // The sign is that of the rounded value: -0.001 becomes zero and loses its minus, while -0.005
    // below rounds to -0,01 and keeps it.
    EXPECT_EQ(RationalNumber(-1, 1000).toString(2, 0), "0,00");
    EXPECT_EQ(RationalNumber(-1, 200).toString(2, 0), "-0,01");
    // The second argument is the rounding mode, here down, so 12345.678 ends in 67 and not in 68.
    EXPECT_EQ(r("12345.678").toString(2, 2), "12345,67");
    EXPECT_EQ(r("1234567890.5").toString(3, 0), "1234567890,500");
}

TEST(RationalNumber, NegativePlacesAndOverflowThrow) {
    // Also run with an invalid value, to show that the places are checked before validity.
    for (const RationalNumber& wert : {RationalNumber(1, 3), RationalNumber(1, 0)}) {
        try {
            (void)wert.runde(-1, 0);
            ADD_FAILURE() << "runde(-1) did not throw";
        } catch (const std::runtime_error& e) {
            // The exact message is part of the check, hence try and catch here instead of
            // EXPECT_THROW.
            EXPECT_STREQ(e.what(),
                         "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem "
                         "negativen Wert fuer 'kommastellen' aufgerufen werden.");
        }
        try {
            (void)wert.toString(-1, 0);
            ADD_FAILURE() << "toString(-1) did not throw";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
                         "negativen Wert fuer 'kommastellen' aufgerufen werden.");
        }
    }
    // Rounding throws on overflow, whereas arithmetic returns an invalid value. MAX64 with 18
    // places would need a numerator of MAX64 * 10^18.
    EXPECT_THROW((void)RationalNumber(MAX64).runde(18, 0), std::overflow_error);
    // Even 1 fails with 19 places, because the power of ten itself no longer fits.
    EXPECT_THROW((void)RationalNumber(1).runde(19, 0), std::overflow_error);
    EXPECT_EQ(RationalNumber(1, 3).runde(18, 0).toBruchString(), "333333333333333333/1000000000000000000");
}

TEST(RationalNumber, ToLong) {
    // The fraction is cut off towards zero: -3.5 gives -3, not -4.
    EXPECT_EQ(RationalNumber(-7, 2).toLong(), -3);
    EXPECT_EQ(RationalNumber(7, 2).toLong(), 3);
    EXPECT_EQ(r("2020").toLong(), 2020);
    try {
        (void)RationalNumber(1, 0).toLong();
        ADD_FAILURE() << "toLong did not throw";
    } catch (const DivisionByZero& e) {
        // The message shows the stored fields, so it also depends on the constructor keeping 1 and
        // 0 as given.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}

TEST(RationalNumber, GgTAndZehnHoch) {
    EXPECT_EQ(RationalNumber::ggT(12, 18), 6);
    EXPECT_EQ(RationalNumber::ggT(-12, 18), 6);
    EXPECT_EQ(RationalNumber::ggT(17, 5), 1);
    // Returns 0, not 5, when the first argument is zero. A caller that reduces must not divide by
    // this result; a zero numerator simply keeps its denominator.
    EXPECT_EQ(RationalNumber::ggT(0, 5), 0);
    // The remainders run 1071 mod 462 = 147, 462 mod 147 = 21 and 147 mod 21 = 0, leaving 21.
    EXPECT_EQ(RationalNumber::ggT(1071, 462), 21);
    EXPECT_EQ(RationalNumber::zehnHoch(0), 1);
    // Only the size of the exponent counts: -3 gives 1000, not a thousandth.
    EXPECT_EQ(RationalNumber::zehnHoch(-3), 1000);
    EXPECT_EQ(RationalNumber::zehnHoch(18), 1000000000000000000);
    EXPECT_THROW(RationalNumber::zehnHoch(19), std::overflow_error);
}

} // namespace
