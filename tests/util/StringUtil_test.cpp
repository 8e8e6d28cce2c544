/*
 * Pins down helpers for UTF-8 text held in std::string. Searches return byte positions, while
 * counts and character sets work on whole characters, so a multi-byte letter is never cut or
 * matched by half. Bytes that cannot be decoded are tolerated and match nothing in a set.
 * Non-ASCII text is written as byte escapes, and a literal is split where a letter such as e or b
 * would otherwise be read as a further hex digit.
 */
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tarq::util;

TEST(StringUtil, Trim) {
    EXPECT_EQ(trim(" \t ab c \r\n", whitespaceChars), "ab c");
    EXPECT_EQ(trim("", whitespaceChars), "");
    // Without a second argument a default set applies, which contains the blank. A text made up of
    // it alone becomes empty.
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trimLeft("  a  "), "a  ");
    EXPECT_EQ(trimRight("  a  "), "  a");
    EXPECT_EQ(trimRight("  "), "");
    EXPECT_EQ(trim("\xC3\xA4x\xC3\xA4", "\xC3\xA4"), "x");
    // Right side by characters: "ä" in the set does not cut the "ü" whose last byte it shares.
    EXPECT_EQ(trimRight("\xC3\xBC", "\xC3\xA4"), "\xC3\xBC");
    // An undecodable byte is kept whole, blanks behind it still go.
    EXPECT_EQ(trimRight("a\xC3 ", " "), "a\xC3");
    // A malformed set matches nothing on the right; the text is not lost over it.
    EXPECT_EQ(trimRight("abc", "\xFF"), "abc");

    std::string text = "  x ";
    // The result refers to the argument itself, so the caller's string is changed and no copy is
    // made.
    EXPECT_EQ(&trimInPlace(text), &text);
    EXPECT_EQ(text, "x");
}

TEST(StringUtil, SetSearches) {
    EXPECT_EQ(findFirstOf("a;b", ";", 0), 1u);
    EXPECT_EQ(findFirstOf("a;b", ";", 2), npos);
    EXPECT_EQ(findFirstOf("a;b", "", 0), npos);
    EXPECT_EQ(findFirstOf("a;b", "\xC3", 0), npos); // malformed set
    // x takes one byte, the next letter two and y one, so the euro sign starts at byte 4.
    EXPECT_EQ(findFirstOf("x\xC3\xA4y\xE2\x82\xAC", "\xE2\x82\xAC", 0), 4u);
    EXPECT_EQ(findFirstOf("\xFC;", ";", 0), 1u); // undecodable byte matches nothing

    EXPECT_EQ(findFirstNotOf("  ab", " ", 0), 2u);
    EXPECT_EQ(findFirstNotOf("   ", " ", 0), npos);
    // An empty set contains nothing, so the very first character is already outside it, while
    // findFirstOf finds nothing with such a set.
    EXPECT_EQ(findFirstNotOf("ab", "", 0), 0u);
    // An undecodable byte belongs to no set and therefore counts as a hit here.
    EXPECT_EQ(findFirstNotOf(" \xFC", " ", 0), 1u);

    // The 0 does not confine the search to the first byte, as it would in
    // std::string::find_last_of.
    EXPECT_EQ(findLastOf("a:b:c", ":", 0), 3u);
    EXPECT_EQ(findLastOf(":ab", ":", 0), 0u);
    EXPECT_EQ(findLastOf("abc", ":", 0), npos);
    EXPECT_EQ(findLastOf("a:b", "", 0), npos);

    // The last character that is not a blank occupies bytes 2 and 3, and the position of its first
    // byte is returned.
    EXPECT_EQ(findLastNotOf("ab\xC3\xA4  ", " ", 0), 2u);
    EXPECT_EQ(findLastNotOf("ab\xC3\xA4", "", 0), 2u);
    EXPECT_EQ(findLastNotOf("   ", " ", 0), npos);
    EXPECT_EQ(findLastNotOf("", "", 0), npos);
}

TEST(StringUtil, TextSearches) {
    // The limit counts characters but the result counts bytes. The first four characters include
    // the sought one, which starts at byte 4; with a limit of three it lies outside.
    EXPECT_EQ(findInLeft("Gr\xC3\xB6\xC3\x9F"
                         "e",
                         "\xC3\x9F", 4),
              4u);
    EXPECT_EQ(findInLeft("Gr\xC3\xB6\xC3\x9F"
                         "e",
                         "\xC3\x9F", 3),
              npos);
    // An empty text is found at 0 even when the limit allows no characters.
    EXPECT_EQ(findInLeft("abc", "", 0), 0u);
    EXPECT_EQ(findInLeft("", "a", 3), npos);

    EXPECT_EQ(rfindText("abcabc", "bc"), 4u);
    EXPECT_EQ(rfindText("abc", "x"), npos);
    // Positions are byte positions, also with combining marks and undecodable bytes around.
    EXPECT_EQ(rfindText("J\xCC\x8C-J\xCC\x8C", "J"), 4u);
    EXPECT_EQ(rfindText("D\xCC\x82x", "x"), 3u);
    EXPECT_EQ(rfindText("\xFC"
                        "ab\xFC"
                        "ab",
                        "ab"),
              4u);

    EXPECT_TRUE(contains("abc", "bc"));
    EXPECT_FALSE(contains("abc", "cb"));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));

    EXPECT_TRUE(endsWithOccurrence("xaa", "aa"));
    // Stricter than endsWith: in "aaa" the first "aa" starts at 0 and does not end the text. A
    // text equal to the sought one gives false as well.
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("aa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("abc", ""));
}

TEST(StringUtil, CharacterPieces) {
    // Five characters in seven bytes. A piece of three characters needs four bytes; cut after
    // three bytes, it would end in the middle of a letter.
    const std::string groesse = "Gr\xC3\xB6\xC3\x9F"
                                "e";
    EXPECT_EQ(leftChars(groesse, 3), "Gr\xC3\xB6");
    // A count beyond the length is no error: the left and right pieces return the whole text, and
    // the drop functions below return an empty one.
    EXPECT_EQ(leftChars(groesse, 50), groesse);
    EXPECT_EQ(rightChars(groesse, 2), "\xC3\x9F"
                                      "e");
    EXPECT_EQ(rightChars(groesse, 5), groesse);
    EXPECT_EQ(dropLeft(groesse, 3), "\xC3\x9F"
                                    "e");
    EXPECT_EQ(dropLeft("abc", 5), "");
    EXPECT_EQ(dropRight(groesse, 2), "Gr\xC3\xB6");
    EXPECT_EQ(dropRight("abc", 5), "");
}

TEST(StringUtil, SeparatorPieces) {
    EXPECT_EQ(substringBefore("a.b.c", "."), "a");
    // When the separator is missing, these functions return the whole text, so the result alone
    // does not tell whether it was found.
    EXPECT_EQ(substringBefore("abc", "."), "abc");
    // Unlike the other three, fromFirst keeps the separator in its result.
    EXPECT_EQ(fromFirst("a.b.c", "."), ".b.c");
    EXPECT_EQ(fromFirst("abc", "."), "abc");
    EXPECT_EQ(beforeLast("a.b.c", "."), "a.b");
    EXPECT_EQ(beforeLast("abc", "."), "abc");
    EXPECT_EQ(afterLast("a.b.c", "."), "c");
    EXPECT_EQ(afterLast("abc", "."), "abc");
    EXPECT_EQ(afterLast("abc", ""), "abc");

    std::string before = "old", after = "old";
    EXPECT_TRUE(splitAtFirst("::", "a::b::c", before, after));
    EXPECT_EQ(before, "a");
    EXPECT_EQ(after, "b::c");
    // A failed split still overwrites both outputs: the whole text goes into the first and the
    // second is cleared, so no old value survives.
    EXPECT_FALSE(splitAtFirst("::", "abc", before, after));
    EXPECT_EQ(before, "abc");
    EXPECT_EQ(after, "");
}

TEST(StringUtil, Tokens) {
    std::string date = "24.12.2020";
    // Each call also cuts the token and its separator off the caller's string, which shrinks from
    // "24.12.2020" to "12.2020" and "2020" and is then empty. The order of these calls therefore
    // matters.
    EXPECT_EQ(nextToken(date, "."), "24");
    EXPECT_EQ(nextToken(date, "."), "12");
    EXPECT_EQ(nextToken(date, "."), "2020");
    EXPECT_EQ(date, "");
    std::string multi = "a::b";
    EXPECT_EQ(nextToken(multi, "::"), "a");
    EXPECT_EQ(multi, "b");

    std::string time = "13:05:59";
    // Works from the right end: "13:05:59" becomes "13:05" and then "13". With no separator left,
    // the whole rest is the token.
    EXPECT_EQ(lastToken(time, ":"), "59");
    EXPECT_EQ(lastToken(time, ":"), "05");
    EXPECT_EQ(time, "13");
    EXPECT_EQ(lastToken(time, ":"), "13");
    EXPECT_EQ(time, "");
    std::string leading = ":5";
    EXPECT_EQ(lastToken(leading, ":"), "5");
    // Empty because the separator goes together with the token.
    EXPECT_EQ(leading, "");

    std::string digits = "1212";
    EXPECT_EQ(takeRight(digits, 2), "12");
    EXPECT_EQ(digits, "12");
    std::string word = "\xC3\xA4"
                       "bc";
    // Takes one character, which is two bytes here.
    EXPECT_EQ(takeLeft(word, 1), "\xC3\xA4");
    EXPECT_EQ(word, "bc");
}

TEST(StringUtil, Split) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split("1.2.3", "."), (V{"1", "2", "3"}));
    EXPECT_EQ(split("x", ","), (V{"x"}));
    EXPECT_EQ(split("2", ",:;"), (V{"2"}));
    // Each character of the second argument separates by itself, whereas nextToken looks for its
    // argument as a whole. A separator at the end leaves an empty last piece.
    EXPECT_EQ(split("a,b,", ",;"), (V{"a", "b", ""}));
    EXPECT_EQ(split("a;;b", ",;"), (V{"a", "", "b"}));
    // Even an empty text yields one piece, so the first element may be read without a check.
    EXPECT_EQ(split("", ","), (V{""}));
    EXPECT_EQ(split("a,b", ""), (V{"a,b"}));
    // The three bytes of the euro sign act as one separator. Taken as single bytes they would add
    // empty pieces.
    EXPECT_EQ(split("a\xE2\x82\xAC"
                    "b",
                    "\xE2\x82\xAC"),
              (V{"a", "b"}));
}

TEST(StringUtil, ReplaceAndRemove) {
    EXPECT_EQ(replaceAll("a.b.c", ".", ","), "a,b,c");
    // The inserted text is not searched again; otherwise each replacement would create new matches
    // without end.
    EXPECT_EQ(replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("abab", "ab", ""), "");

    // Removal goes on with the text that closes up: taking "ab" out of the middle of "aabb" leaves
    // a new "ab", which is removed too.
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("xaabbyab", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeChar("a-b-c", '-'), "abc");
    // The character is given as a code point, and all three bytes of its UTF-8 form are removed.
    EXPECT_EQ(removeChar("\xE2\x82\xAC"
                         "5\xE2\x82\xAC",
                         0x20AC),
              "5");
    EXPECT_EQ(removeChars("a-b c", "- "), "abc");
    // Both letters start with the byte C3. Removing by bytes would leave a broken second letter.
    EXPECT_EQ(removeChars("a\xC3\xA4\xC3\xB6", "\xC3\xA4"), "a\xC3\xB6");
    EXPECT_EQ(removeChars("abc", ""), "abc");
    std::string text = "1 2 3";
    removeCharsInPlace(text, " ");
    EXPECT_EQ(text, "123");

    EXPECT_EQ(ensurePrefix("abc", "/"), "/abc");
    EXPECT_EQ(ensurePrefix("/abc", "/"), "/abc");
    EXPECT_EQ(ensureSuffix("abc", "/"), "abc/");
    EXPECT_EQ(ensureSuffix("abc/", "/"), "abc/");
}

TEST(StringUtil, Joining) {
    EXPECT_EQ(joinWithOder({}), "{ leer! }");
    EXPECT_EQ(joinWithOder({"a"}), "a");
    EXPECT_EQ(joinWithOder({"a", "b"}), "a oder b");
    // The word stands only between the last two entries, with no comma before it.
    EXPECT_EQ(joinWithOder({"a", "b", "c", "d"}), "a, b, c oder d");
    // The entries come out sorted, and the separator follows each of them, the last one included.
    EXPECT_EQ(joinSet({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(joinSet({}, ";"), "");
}

TEST(StringUtil, CompareCountAndFilters) {
    // Case is ignored beyond ASCII too: the capital and small umlaut compare as equal.
    EXPECT_EQ(compareIgnoreCase("\xC3\x84pfel", "\xC3\xA4PFEL"), 0);
    // By byte value B (66) would come before a (97), so this order shows that case is really
    // ignored.
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
    EXPECT_EQ(countChar("a.b.c", "."), 2u);
    EXPECT_EQ(countChar("abc", nullptr), 0u);

    // Holds a digit, letters, punctuation, two German letters, an accented e, an undecodable byte
    // and a blank, so that each filter has something to drop.
    const std::string mixed = "1a-\xC3\xA4\xC3\x9F\xC3\xA9\xFCZ 9";
    EXPECT_EQ(keepDigits(mixed), "19");
    EXPECT_EQ(keepAsciiAlnum(mixed), "1aZ9");
    // The accented e is dropped although it is a letter, and the lone byte FC does not take the Z
    // behind it along.
    EXPECT_EQ(keepAsciiAlnumUmlauts(mixed), "1a\xC3\xA4\xC3\x9FZ9");
}

TEST(StringUtil, UrlEscapes) {
    // Each byte is escaped on its own, so the umlaut gives two escapes. A blank becomes %20 and
    // not a plus sign.
    EXPECT_EQ(urlEncode("a b/\xC3\xBC"), "a%20b%2F%C3%BC");
    EXPECT_EQ(urlEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    EXPECT_EQ(urlEncode("a\tb~"), "a%09b~");
    EXPECT_EQ(urlDecode("a%2Fb"), "a/b");
    EXPECT_EQ(urlDecode(urlEncode("x y/\xC3\xBC%")), "x y/\xC3\xBC%");
    // A single digit at the end is accepted: %4 gives the byte 4.
    EXPECT_EQ(urlDecode("%41%4"), "A\x04");
    EXPECT_EQ(urlDecode("%4G"), "\x04"); // conversion stops at G, both characters are skipped
    EXPECT_THROW(urlDecode("%zz"), std::invalid_argument);
    // With nothing behind the percent sign there is no digit to convert, which throws just as two
    // invalid digits do.
    EXPECT_THROW(urlDecode("abc%"), std::invalid_argument);
    try {
        urlDecode("%zz");
    } catch (const std::invalid_argument& e) {
        // The message of std::stoi differs between standard libraries, so this exact wording
        // cannot be left to it.
        EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
}

TEST(StringUtil, FormatToStringStaysWithinItsMaximum) {
    EXPECT_EQ(formatToString(20, "%d-%s", 42, "x"), "42-x");
    EXPECT_EQ(formatToString(20, nullptr), "");
    EXPECT_EQ(formatToString(20, "%s", ""), "");
    EXPECT_EQ(formatToString(0, "%d", 5), "");
    // Longer than allowed: cut at the maximum instead of running past a buffer.
    const std::string big(5000, 'x');
    // The maximum counts characters without a terminator: 10 allows ten of them, not nine.
    EXPECT_EQ(formatToString(10, "%s", big.c_str()), std::string(10, 'x'));
    // 5001 characters arrive uncut when the maximum permits it.
    EXPECT_EQ(formatToString(10000, "%s!", big.c_str()), big + "!");
}
