/*
 * Checks the conversions between values and text, where floating-point numbers are written with a
 * decimal comma and integers are read strictly. The reading functions come in two forms: given the
 * text alone they throw bad_lexical_cast on unreadable input, given a second argument they return
 * that fallback instead. Integer reading tolerates no blanks, whereas floating-point reading trims
 * them and takes a comma or a point. Some tests install a global locale with German punctuation,
 * because neither direction may pick up its separators.
 */
#include "util/Convert.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tests/util/TestSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

using namespace tarq::util;
using boost::bad_lexical_cast;

using namespace tarq::util::test;

namespace {} // namespace

TEST(Convert, WritesIntegersAndTruthValues) {
    EXPECT_EQ(toString(-5), "-5");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
    EXPECT_EQ(toString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(toString(std::numeric_limits<unsigned int>::max()), "4294967295");
    EXPECT_EQ(toString(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(toString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    EXPECT_EQ(toString(std::int32_t{1234567}), "1234567");
    EXPECT_EQ(toString(std::uint32_t{1234567}), "1234567");
    // The text of a null pointer is left open here; it must merely not be empty.
    EXPECT_EQ(toString(static_cast<const void*>(nullptr)).empty(), false);
    int x = 0;
    EXPECT_NE(toString(static_cast<const void*>(&x)).find_first_of("0123456789abcdef"), std::string::npos);
}

TEST(Convert, WritesFloatingPointWithDecimalComma) {
    EXPECT_EQ(toString(1.5f), "1,5");
    // A float is written with four significant digits, so 1234567 becomes 1,235e+06, while a
    // double keeps more, as one third shows.
    EXPECT_EQ(toString(1234567.0f), "1,235e+06");
    EXPECT_EQ(toString(0.1), "0,1");
    EXPECT_EQ(toString(2.0), "2");
    EXPECT_EQ(toString(1.0 / 3.0), "0,3333333333333");
    EXPECT_EQ(toString(-2.5e-20), "-2,5e-20");
}

TEST(Convert, WritingIgnoresTheGlobalLocale) {
    // The locale counts references to its facet, so the test does not delete it.
    GlobalLocale german(std::locale(std::locale::classic(), new GermanPunct));
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(std::uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(toString(1234.5), "1234,5");
    EXPECT_EQ(toString(1.5f), "1,5");
}

TEST(Convert, HexDigitsHaveTheWidthOfTheType) {
    // Two digits per byte, padded with zeros; the flag selects upper case. The braces fix the
    // argument type, which alone decides the width: 255 gives ff as uint8_t but 00ff as uint16_t.
    EXPECT_EQ(toHexString(std::uint8_t{10}, true), "0A");
    EXPECT_EQ(toHexString(std::uint8_t{255}, false), "ff");
    EXPECT_EQ(toHexString(std::uint16_t{255}, false), "00ff");
    EXPECT_EQ(toHexString(std::uint32_t{0xDEADBEEF}, true), "DEADBEEF");
    EXPECT_EQ(toHexString(std::uint32_t{1}, true), "00000001");
    EXPECT_EQ(toHexString(0x0123456789ABCDEFull, false), "0123456789abcdef");
    // unsigned long: the 8 digits of a 32-bit long; a wider value is not cut.
    EXPECT_EQ(toHexString(0xABul, true), "000000AB");
    EXPECT_EQ(toHexString(0xFFFFFFFFul, false), "ffffffff");
    // The value needs 33 bits; a 32-bit unsigned long would turn it into 0.
    if constexpr (sizeof(unsigned long) == 8) {
        EXPECT_EQ(toHexString(static_cast<unsigned long>(0x100000000ull), true), "0000000100000000");
    }
}

TEST(Convert, StrictIntegerReading) {
    EXPECT_EQ(toInt("01"), 1);
    EXPECT_EQ(toInt("+4"), 4);
    EXPECT_EQ(toInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(toLong("2147483647"), 2147483647);
    EXPECT_EQ(toInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(toUInt("+4"), 4u);
    EXPECT_EQ(toUInt("4294967295"), 4294967295u);
    EXPECT_EQ(toULong("4294967295"), 4294967295u);

    // The list mixes blanks, lone signs, separators, a hex prefix, trailing letters, 2147483648 as
    // the first value above the int range, and a non-ASCII sequence. None may be read in part.
    for (const char* bad :
         {" 5", "5 ", "", "+", "-", "1.000", "1,0", "0x10", "12a", "2147483648", "\xEF\xBC\x95"}) {
        EXPECT_THROW(toInt(bad), bad_lexical_cast) << bad;
        EXPECT_THROW(toLong(bad), bad_lexical_cast) << bad;
        EXPECT_EQ(toInt(bad, 7), 7) << bad;
    }
    EXPECT_THROW(toLong("-2147483649"), bad_lexical_cast); // 32 bits, whatever the platform's long
    EXPECT_EQ(toLong("-2147483649", -1), -1);
    EXPECT_THROW(toInt64("9223372036854775808"), bad_lexical_cast);
    EXPECT_EQ(toInt64("x", 3), 3);

    // A minus is refused for unsigned targets even before zero, so "-1" cannot wrap round to
    // 4294967295.
    for (const char* bad : {"-1", " -1", "-0", "4294967296", " 4"}) {
        EXPECT_THROW(toUInt(bad), bad_lexical_cast) << bad;
        EXPECT_THROW(toULong(bad), bad_lexical_cast) << bad;
        EXPECT_EQ(toUInt(bad, 9u), 9u) << bad;
        EXPECT_EQ(toULong(bad, 9u), 9u) << bad;
    }
}

TEST(Convert, IntegerReadingIgnoresTheGlobalLocale) {
    GlobalLocale german(std::locale(std::locale::classic(), new GermanPunct));
    // With this locale a stream could take the point as a grouping mark and read 1000.
    EXPECT_THROW(toInt("1.000"), bad_lexical_cast);
    EXPECT_EQ(toInt("1000"), 1000);
}

TEST(Convert, DecimalCommaReading) {
    struct Case {
        std::string text;
        double value;
    };
    // A missing integer part counts as zero, and so does a lone minus, which integer reading
    // refuses.
    const Case good[] = {
        {"1,5", 1.5},         {"1.5", 1.5},    {" -,5 ", -0.5},   {"-", 0.0},     {"+7", 7.0},
        {"\t2,25\r\n", 2.25}, {"1e3", 1000.0}, {"1,5E-2", 0.015}, {"0012", 12.0},
    };
    for (const Case& c : good) {
        EXPECT_DOUBLE_EQ(toDouble(c.text), c.value) << c.text;
        EXPECT_FLOAT_EQ(toFloat(c.text), static_cast<float>(c.value)) << c.text;
    }
    // Spellings such as inf, nan and 0x10, which strtod would take, are refused, and 1e999 throws
    // instead of becoming infinity.
    for (const char* bad :
         {"1,5x", "", "  ", "1e", "1e+", "1,2,3", "inf", "nan", "-inf", "0x10", "1 5", "+-1", "1e999"}) {
        EXPECT_THROW(toDouble(bad), bad_lexical_cast) << bad;
        EXPECT_EQ(toDouble(bad, -3.0), -3.0) << bad;
        EXPECT_THROW(toFloat(bad), bad_lexical_cast) << bad;
    }
    EXPECT_THROW(toFloat("1e39"), bad_lexical_cast); // beyond the float range
    EXPECT_EQ(toFloat("1e39", 2.0f), 2.0f);

    GlobalLocale german(std::locale(std::locale::classic(), new GermanPunct));
    EXPECT_DOUBLE_EQ(toDouble("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(toDouble("1.5"), 1.5);
    EXPECT_THROW(toDouble("1.000,5"), bad_lexical_cast);
}

TEST(Convert, TruthValues) {
    // Case does not matter, but blanks are not trimmed and of the numbers tested just 1 and 0
    // count.
    for (const char* yes : {"JA", "true", "Yes", "ok", "1"}) {
        EXPECT_TRUE(toBool(yes)) << yes;
    }
    for (const char* no : {"Nein", "FALSE", "no", "0"}) {
        EXPECT_FALSE(toBool(no)) << no;
    }
    for (const char* bad : {" ja", "maybe", "", "2"}) {
        EXPECT_THROW(toBool(bad), bad_lexical_cast) << bad;
    }
    // The fallback applies to unreadable text alone: "ja " with its blank yields the fallback
    // false, while "ja" stays true against it.
    EXPECT_TRUE(toBool("maybe", true));
    EXPECT_FALSE(toBool("ja ", false));
    EXPECT_TRUE(toBool("ja", false));
}
