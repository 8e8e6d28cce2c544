/*
 * Checks the helpers that work on numbers as text with a decimal comma: classifying, handling
 * signs and zeros, padding, grouping, formatting and loose reading. Most cases are tables that run
 * one input through related functions, so that their differences stand side by side. Loose reading
 * does not throw in these cases: unreadable text gives 0, and the integer readers stop at the
 * range limits. A global locale with German punctuation is installed for some checks, since the
 * results must stay the same under it.
 */
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include "tests/util/TestSupport.h"

#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

using namespace tarq::util;

using namespace tarq::util::test;

namespace {} // namespace

TEST(NumberText, Tests) {
    struct Case {
        std::string text;
        bool integer, decimal, amount;
    };
    // An amount needs exactly two decimals, so "12,50" is one and "12,5" is not. A blank may
    // follow the sign, and a point is no decimal separator here. The byte 0xC7 must not pass as a
    // digit.
    const Case cases[] = {
        {" 42 ", true, true, false},    {"+7", true, true, false},        {"- 7", true, true, false},
        {"-", false, false, false},     {"", false, false, false},        {"4,2", false, true, false},
        {"1\xC7", false, false, false}, {"-0,5", false, true, false},     {"4,2,1", false, false, false},
        {"4.2", false, false, false},   {"12,50", false, true, true},     {"12,5", false, true, false},
        {"1250", true, true, false},    {" -12,50\t", false, true, true}, {",", false, false, false},
        {"+-1", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInteger(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(isDecimal(c.text), c.decimal) << '"' << c.text << '"';
        EXPECT_EQ(isAmount(c.text), c.amount) << '"' << c.text << '"';
    }
    // Empty text passes, so a caller that needs at least one digit has to check for that itself.
    EXPECT_TRUE(allDigits(""));
    EXPECT_TRUE(allDigits("0123"));
    EXPECT_FALSE(allDigits(" 1"));

    for (const char* yes : {"JA", "Ok", "1", "true", "YES"}) {
        EXPECT_TRUE(isTrueText(yes)) << yes;
    }
    // Text that is not recognised is simply false, and blanks are not trimmed.
    for (const char* no : {" 1", "nein", "", "01", "ja "}) {
        EXPECT_FALSE(isTrueText(no)) << no;
    }
}

TEST(NumberText, SignAndZeros) {
    struct Case {
        std::string text, stripped, magnitude, signMagnitude, normalised, noLeadingZeros;
    };
    // For "-" the stripped text is empty, the magnitude is "0" and the signed form is "-0".
    // Leading zeros go only in the last column, where "+0012,50" becomes "12,50", but one zero
    // stays before a comma and in "-000", which gives "-0".
    const Case cases[] = {
        {"  +5 ", "5", "5", "5", "5", "5"},
        {"", "", "0", "0", "", "0"},
        {"-", "", "0", "-0", "-0", "-0"},
        {" -,5 ", ",5", ",5", "-,5", "-0,5", "-,5"}, // zeros are put in front only after removing some
        {"+7", "7", "7", "7", "7", "7"},
        {"+0012,50", "0012,50", "0012,50", "0012,50", "0012,50", "12,50"},
        {"0,50", "0,50", "0,50", "0,50", "0,50", "0,50"},
        {"-000", "000", "000", "-000", "-000", "-0"},
        {"- 12", "12", "12", "-12", "-12", "-12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripSign(c.text), c.stripped) << '"' << c.text << '"';
        EXPECT_EQ(magnitudeText(c.text), c.magnitude) << '"' << c.text << '"';
        EXPECT_EQ(signAndMagnitude(c.text), c.signMagnitude) << '"' << c.text << '"';
        EXPECT_EQ(normaliseNumberText(c.text), c.normalised) << '"' << c.text << '"';
        EXPECT_EQ(removeLeadingZeros(c.text), c.noLeadingZeros) << '"' << c.text << '"';
    }
}

TEST(NumberText, Padding) {
    // The width counts characters, not bytes: the two-byte letter is one character, so two fill
    // characters are added.
    EXPECT_EQ(padLeft("\xC3\xA4", 3, '_'), "__\xC3\xA4");
    EXPECT_EQ(padRight("abc", 2, ' '), "abc");
    // The fill character is a code point; 0x20AC is written as three UTF-8 bytes each time.
    EXPECT_EQ(padRight("a", 3, 0x20AC), "a\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(zeroPad("7", 2), "07");
    // zeroPad drops the minus, whereas zeroPadSigned keeps it and does not count it in the width:
    // "-5" at width 3 gives "-005".
    EXPECT_EQ(zeroPad("-7", 3), "007");

    struct Case {
        std::string text;
        std::size_t width;
        std::string padded;
    };
    const Case cases[] = {
        {"7", 2, "07"}, {"-5", 3, "-005"}, {"+5", 3, "005"}, {"12345", 3, "12345"}, {"", 2, "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zeroPadSigned(c.text, c.width), c.padded) << c.text;
    }
}

TEST(NumberText, ThousandsSeparators) {
    struct Case {
        std::string text, grouped;
    };
    // Groups are counted back from the last comma, whatever stands before it. In "1234,5,6" the
    // part "1234,5" is split three characters from its end, giving "123.4,5". A sign is not
    // counted as a digit, so "-1234" becomes "-1.234".
    const Case cases[] = {
        {"1234567,89", "1.234.567,89"}, {"-1234", "-1.234"},       {"100", "100"}, {"12", "12"},
        {"+1000000", "+1.000.000"},     {"1234,5,6", "123.4,5,6"}, {"-", "-"},     {"999999", "999.999"},
        {"1000,00", "1.000,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(insertThousandsSeparators(c.text), c.grouped) << c.text;
    }
    // Empty text is the one input here that throws, and the message is part of the expected
    // behaviour.
    try {
        insertThousandsSeparators("");
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid string position");
    }
}

TEST(NumberText, FormatDecimalComma) {
    EXPECT_EQ(formatDecimalComma(1234.5, 2), "1234,50");
    EXPECT_EQ(formatDecimalComma(-0.125, 1), "-0,1");
    // The tie 2.5 goes to the even digit.
    EXPECT_EQ(formatDecimalComma(2.5, 0), "2");
    // A negative precision means the default of six decimals, as in printf.
    EXPECT_EQ(formatDecimalComma(0.1, -1), "0,100000");
    // Far longer than any fixed buffer would allow.
    const std::string huge = formatDecimalComma(1e300, 2);
    // 1e300 has 301 digits before the comma; the comma and two decimals add three characters.
    EXPECT_EQ(huge.size(), 301u + 3u);
    EXPECT_EQ(huge.substr(0, 4), "1000");
    EXPECT_EQ(huge.substr(huge.size() - 3), ",00");
    EXPECT_EQ(formatDecimalComma(1.0, 2000).size(), 2002u);
    GlobalLocale german(std::locale(std::locale::classic(), new GermanPunct));
    EXPECT_EQ(formatDecimalComma(1234.5, 1), "1234,5");
}

TEST(NumberText, LooseReading) {
    EXPECT_DOUBLE_EQ(parseDecimal(" 3,25 "), 3.25);
    EXPECT_DOUBLE_EQ(parseDecimal("-,5"), -0.5);
    EXPECT_DOUBLE_EQ(parseDecimal("42"), 42.0);
    EXPECT_EQ(parseDecimal("3.25"), 0.0);
    EXPECT_EQ(parseDecimal("abc"), 0.0);
    EXPECT_EQ(parseDecimal(std::string(400, '9')), 0.0); // beyond the double range
    {
        // The block ends the guard's life, so the point is back for the check after it.
        GlobalLocale german(std::locale(std::locale::classic(), new GermanPunct));
        EXPECT_EQ(decimalPointText(), ",");
        EXPECT_DOUBLE_EQ(parseDecimal(" 3,25 "), 3.25);
        EXPECT_DOUBLE_EQ(parseDecimal("1234,5"), 1234.5);
    }
    EXPECT_EQ(decimalPointText(), ".");

    EXPECT_FLOAT_EQ(parseFloatLoose("1,5"), 1.5f);
    // 1e50 fits a double but not a float; it becomes infinity, unlike in parseDecimal, where
    // overflow gives 0.
    EXPECT_EQ(parseFloatLoose("1" + std::string(50, '0')), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseFloatLoose("-1" + std::string(50, '0')), -std::numeric_limits<float>::infinity());

    // The decimals are cut off, not rounded.
    EXPECT_EQ(parseInt64("-12,99"), -12);
    EXPECT_EQ(parseInt64(" +42 "), 42);
    EXPECT_EQ(parseInt64("abc"), 0);
    EXPECT_EQ(parseInt64(",5"), 0);
    EXPECT_EQ(parseInt64("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseInt64("-99999999999999999999,5"), std::numeric_limits<std::int64_t>::min());

    EXPECT_EQ(atoiText("  -42abc"), -42);
    EXPECT_EQ(atoiText("x1"), 0);
    EXPECT_EQ(atoiText("99999999999"), std::numeric_limits<int>::max());
    // The limit is that of 32 bits even where long is wider.
    EXPECT_EQ(atolText("-99999999999"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(atolText("\t+17,5"), 17);

    // Bytes that are not digits are skipped: 1+2+3+4+5 is 15. The literal is split because the 5
    // would otherwise belong to the hex escape before it.
    EXPECT_EQ(digitSum("12-34\xC3\xA4\xFC"
                       "5"),
              15);
    EXPECT_EQ(digitSum(""), 0);
}
