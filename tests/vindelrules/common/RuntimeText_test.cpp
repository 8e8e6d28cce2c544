/*
 * Pins down the small text helpers: joining, splitting, trimming, replacing, comparing without
 * case, and two ways of reading integers. Most tests are plain pairs of input and expected result,
 * chosen at the edges such as empty text, text made only of trimmed characters, or numbers outside
 * the range. The last test installs its own global locale to show that the comparison does not
 * follow it.
 */
#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <locale>

using namespace vindelrules_39_0;

TEST(RuntimeText, JoinAndSplit) {
    EXPECT_EQ(joinWithChar({"a", "b", "c"}, ','), "a,b,c");
    EXPECT_EQ(joinWithChar({}, ','), "");
    EXPECT_EQ(joinWithText({"a", "b"}, ", "), "a, b");

    struct Fall {
        std::string text;
        std::vector<std::string> teile;
    };
    const Fall faelle[] = {
        {"", {""}},        {"a;b", {"a", "b"}}, {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}}, {";", {"", ""}},     {";a", {"", "a"}},
    };
    for (const Fall& f : faelle) {
        // The entry put in beforehand shows that splitByChar appends to the list and does not
        // clear it. Empty parts are kept, so n separators give n + 1 parts; ";" gives two empty
        // ones, and the empty text gives one.
        std::vector<std::string> teile{"vorher"};
        splitByChar(f.text, ';', teile);
        std::vector<std::string> erwartet{"vorher"};
        erwartet.insert(erwartet.end(), f.teile.begin(), f.teile.end());
        EXPECT_EQ(teile, erwartet) << f.text;
    }
}

TEST(RuntimeText, PrefixSuffixAndBlankTests) {
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_FALSE(endsWith("bc", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_TRUE(startsWith("/USt2A/Allg", "/USt2A"));
    EXPECT_FALSE(startsWith("/U", "/USt2A"));
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_TRUE(endsWithBlank("x "));
    // Only space and tab are blanks here; a line feed is not.
    EXPECT_FALSE(endsWithBlank("x\n"));

    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("   "));
    EXPECT_TRUE(isBlank("\t\t"));
    // The results fit a trim of spaces followed by a trim of tabs: "  \t\t  " becomes "\t\t" and
    // then empty, while " \t \t" becomes "\t \t" and then a single space.
    EXPECT_TRUE(isBlank("  \t\t  "));
    // The inner space survives the trim of tabs.
    EXPECT_FALSE(isBlank(" \t \t"));
    // The word "null" counts as empty, but only in lower case.
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
}

TEST(RuntimeText, TrimReplaceAndStrip) {
    // Text made only of trimmed characters comes back unchanged from trimRight, whereas trim
    // empties it.
    EXPECT_EQ(trimRight("   ", " "), "   ");
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(trim(" \tab\t ", " \t"), "ab");
    EXPECT_EQ(trimLeft("xxab", "x"), "ab");
    EXPECT_EQ(stripOuter("\"abc\""), "abc");
    // A text too short to have two outer characters gives the empty text.
    EXPECT_EQ(stripOuter("a"), "");
    EXPECT_EQ(replaceChars("a.b,c", {'.', ','}, "<>"), "a<>b<>c");
    EXPECT_EQ(replaceChar("1.234.5", '.', ','), "1,234,5");
    // Matches do not overlap: "aaaa" holds two of "aa", giving "bb". An empty search text leaves
    // the input as it is.
    EXPECT_EQ(replaceAllCopy("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(replaceAllCopy("$Feld$ und $Feld$", "$Feld$", "X"), "X und X");
    EXPECT_EQ(replaceAllCopy("abc", "", "X"), "abc");
    EXPECT_EQ(countChar("/a/b/c", '/'), 3u);
    EXPECT_EQ(lastPathSegment("/USt2A/Allg"), "Allg");
    EXPECT_EQ(lastPathSegment("Allg"), "Allg");
    EXPECT_EQ(lastPathSegment("/USt2A/"), "");
}

TEST(RuntimeText, CompareIgnoringCase) {
    // The result is compared exactly, so it must be -1, 0 or 1 and not just have the right sign.
    const struct {
        const char* a;
        const char* b;
        int erwartet;
    } faelle[] = {
        {"ABC", "abc", 0},
        {"", "", 0},
        {"abc", "ABD", -1},
        {"b", "A", 1},
        {"abc", "ab", 1},
        {"", "a", -1},
        {"Z", "a1", 1},        // decided at the first byte, not by length
        {"\xC3\xA4", "A", -1}, // bytes from 0x80 are negative as signed char
        {"A", "\xC3\xA4", 1},
        {"\xC3\xA4", "\xC3\x84", 1}, // beyond ASCII no case mapping in the classic locale
        {"[", "a", 1},               // upper-cased, "a" is "A" (0x41), before "[" (0x5B)
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(compareIgnoringCase(fall.a, fall.b), fall.erwartet) << fall.a << " " << fall.b;
}

// Reads as many digits as it can and ignores the rest; without digits the result is 0. Values
// outside the 32-bit range stop at its limits instead of wrapping, including the 20-digit one that
// does not fit into 64 bits either.
TEST(RuntimeText, ToLongReadsLikeTheCConversion) {
    EXPECT_EQ(toLong("42abc"), 42);
    EXPECT_EQ(toLong("abc"), 0);
    EXPECT_EQ(toLong("  -17"), -17);
    EXPECT_EQ(toLong("+8"), 8);
    EXPECT_EQ(toLong(""), 0);
    EXPECT_EQ(toLong("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toLong("99999999999999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toLong("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toLong("-99999999999"), std::numeric_limits<std::int32_t>::min());
}

// Unlike toLong, the whole text must be a number within int: blanks, trailing letters, a bare sign
// or 2147483648, one above the maximum, throw.
TEST(GanzzahlText, ReadsLikeLexicalCastToInt) {
    EXPECT_EQ(leseGanzzahl("99"), 99);
    EXPECT_EQ(leseGanzzahl("-6"), -6);
    EXPECT_EQ(leseGanzzahl("+3"), 3);
    EXPECT_EQ(leseGanzzahl("-2147483648"), std::numeric_limits<int>::min());
    for (const char* falsch : {"", "-", "+", " 3", "3 ", "1x", "2147483648", "1,000", "0x10"})
        EXPECT_THROW(leseGanzzahl(falsch), boost::bad_lexical_cast) << falsch;
}

namespace {

// A single-byte locale whose upper-casing also maps the byte 0xE4 to 0xC4, as Latin-1 locales do.
class EinbyteGrossschreibung : public std::ctype<char> {
protected:
    char do_toupper(char c) const override { return c == '\xE4' ? '\xC4' : std::ctype<char>::do_toupper(c); }
    // The range form has to be overridden too, as the facet may be asked for whole ranges and the
    // base version would not map E4.
    const char* do_toupper(char* anfang, const char* ende) const override {
        for (; anfang != ende; ++anfang)
            *anfang = do_toupper(*anfang);
        return ende;
    }
};

} // namespace

TEST(CompareIgnoringCase, DoesNotDependOnTheGlobalLocale) {
    // The locale takes ownership of the facet and deletes it with its last copy, so there is no
    // delete here.
    const std::locale vorher =
        std::locale::global(std::locale(std::locale::classic(), new EinbyteGrossschreibung));
    // "\xC3\xA4" is UTF-8 for a small a umlaut, "\xC3\x84" for the capital one: other bytes, other texts.
    const int umlaute = compareIgnoringCase("\xC3\xA4", "\xC3\x84");
    // This is the pair the installed facet makes equal: if the comparison used the global locale,
    // the result would be 0.
    const int bytes = compareIgnoringCase("\xE4", "\xC4");
    const int ascii = compareIgnoringCase("abc", "ABC");
    // The old locale is put back before the checks, so that the rest of the program and any
    // failure output run under it.
    std::locale::global(vorher);
    EXPECT_NE(umlaute, 0);
    EXPECT_NE(bytes, 0);
    EXPECT_EQ(ascii, 0);
}
