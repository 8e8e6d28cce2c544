/*
 * Tests the character table and the UTF-8 functions that work with it. The table is walked row by
 * row for its layout, Latin-9 bytes, permitted flags and case partners; the functions are then run
 * on literal byte strings, many of them broken on purpose. The local helpers give the table tests
 * a second source: one encodes a code point into a string, the other works out the expected
 * Latin-9 byte without asking the table. Positions are byte offsets, and npos stands for "no
 * position", though its exact meaning differs from function to function.
 */
#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using namespace tarq::util;

namespace {

// Goes through a string stream because appendUtf8 writes to a stream; the tests compare the
// collected bytes.
std::string utf8(CodePoint cp) {
    std::ostringstream out;
    appendUtf8(out, cp);
    return out.str();
}

// ISO-8859-15 is ISO-8859-1 with these eight positions replaced (published code table).
const std::pair<unsigned, CodePoint> latin9Replacements[] = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
};

// Works out the ISO-8859-15 byte of a code point independently of the table under test; 0 means it
// has none. For example 0x20AC matches the first pair and gives 0xA4, while 0xE9 matches no pair
// and gives itself.
unsigned expectedLatin9Byte(CodePoint cp) {
    for (const auto& [byte, replacement] : latin9Replacements) {
        if (cp == replacement) {
            return byte;
        }
        // The character that was pushed out of a replaced position has no byte left: 0xA4 gives 0,
        // not 0xA4. The replacements all lie above 0xFF, so no code point can match both this
        // check and the one before it.
        if (cp == byte) {
            return 0;
        }
    }
    // Of the control characters just tab, line feed and carriage return count. 0xA0 and 0xAD would
    // pass too, but they have no table row, so the tests never ask for them.
    const bool latin1 =
        cp == 0x09 || cp == 0x0A || cp == 0x0D || (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF);
    return latin1 ? cp : 0;
}

} // namespace

TEST(CharTable, HasTheKnownCharactersInTheirRows) {
    const auto table = charTable();
    ASSERT_EQ(table.size(), 650u);
    std::size_t characters = 0;
    std::size_t permitted = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CharInfo& row = table[i];
        // An empty slot is recognised by noChar and must carry no other data.
        if (row.codePoint == noChar) {
            EXPECT_EQ(row.category, CAT_NONE);
            EXPECT_EQ(row.charClass, CLS_NONE);
            EXPECT_EQ(row.latin9Byte + row.permitted + row.casePartner, 0u);
            continue;
        }
        ++characters;
        permitted += row.permitted;
        // The first 512 slots are indexed by the code point itself, with gaps left empty, so 'A'
        // sits at index 65. From 512 on the rows are packed in strictly ascending order, from
        // 0x0218 at 512 to 0x20AC at 648, and the last slot is empty.
        if (i < 512) {
            EXPECT_EQ(row.codePoint, i);
        } else {
            EXPECT_GT(row.codePoint, table[i - 1].codePoint) << i;
        }
        // Compares addresses, so the lookup has to return the table's own row and not merely an
        // equal one.
        EXPECT_EQ(&charInfo(row.codePoint), &row);
    }
    EXPECT_EQ(characters, 481u);
    // The sum follows from the sets tested below: 95 printable ASCII characters plus 94 from the
    // upper half (96 less the absent 0xA0 and 0xAD) make 189, less the three left out gives 186.
    EXPECT_EQ(permitted, 186u);
    EXPECT_EQ(table[649].codePoint, noChar);
    EXPECT_EQ(table[512].codePoint, 0x0218);
    EXPECT_EQ(table[648].codePoint, 0x20AC);
}

TEST(CharTable, Latin9BytesFollowThePublishedCodeTable) {
    for (const CharInfo& row : charTable()) {
        if (row.codePoint != noChar) {
            EXPECT_EQ(row.latin9Byte, expectedLatin9Byte(row.codePoint)) << std::hex << row.codePoint;
        }
    }
    // Both characters lay claim to byte 0xA4; the euro sign has it and the old currency sign gets
    // 0.
    EXPECT_EQ(charInfo(0x20AC).latin9Byte, 0xA4);
    EXPECT_EQ(charInfo(0x00A4).latin9Byte, 0);
}

TEST(CharTable, PermittedSetIsTheExplicitList) {
    // Printable Latin-9 characters, except © ¶ · which the list leaves out.
    for (const CharInfo& row : charTable()) {
        if (row.codePoint == noChar) {
            continue;
        }
        // A Latin-9 byte alone is not enough: tab has one as well, and only its control category
        // keeps it out.
        const bool printableLatin9 = row.latin9Byte != 0 && row.category != CAT_CONTROL;
        const bool leftOut = row.codePoint == 0xA9 || row.codePoint == 0xB6 || row.codePoint == 0xB7;
        EXPECT_EQ(row.permitted != 0, printableLatin9 && !leftOut) << std::hex << row.codePoint;
    }
}

TEST(CharTable, ClassesAndCasePartners) {
    struct Case {
        CodePoint cp;
        std::uint32_t category, charClass, partner;
    };
    // A partner of 0 means the case mapping leaves the character alone. Capital sharp s (0x1E9E)
    // points to 0xDF, but 0xDF points nowhere, so that mapping runs one way.
    const Case cases[] = {
        {'A', CAT_LETTER, CLS_UPPER, 'a'},     {0xE4, CAT_LETTER, CLS_LOWER, 0xC4},
        {0xFF, CAT_LETTER, CLS_LOWER, 0x178},  {0x152, CAT_LETTER, CLS_UPPER, 0x153},
        {0xDF, CAT_LETTER, CLS_LOWER, 0},      {0x1E9E, CAT_LETTER, CLS_UPPER, 0xDF},
        {0xAA, CAT_LETTER, CLS_LOWER, 0},      {0x130, CAT_LETTER, CLS_UPPER, 0},
        {0x1EAC, CAT_LETTER, CLS_UPPER, 0},    {'7', CAT_NUMBER, CLS_DIGIT, 0},
        {0xB2, CAT_NUMBER, CLS_OTHER, 0},      {' ', CAT_SEPARATOR, CLS_SPACE, 0},
        {'\t', CAT_CONTROL, CLS_CONTROL, 0},   {0xA7, CAT_SYMBOL, CLS_OTHER, 0},
        {0x20AC, CAT_SYMBOL, CLS_CURRENCY, 0}, {'^', CAT_SYMBOL, CLS_MODIFIER, 0},
        {0xD7, CAT_SYMBOL, CLS_MATH, 0},       {0xAB, CAT_PUNCTUATION, CLS_QUOTE_OPEN, 0},
        {'(', CAT_PUNCTUATION, CLS_OPEN, 0},   {'_', CAT_PUNCTUATION, CLS_CONNECTOR, 0},
        {'-', CAT_PUNCTUATION, CLS_DASH, 0},   {0xB7, CAT_PUNCTUATION, CLS_OTHER, 0},
    };
    for (const Case& c : cases) {
        const CharInfo& row = charInfo(c.cp);
        EXPECT_EQ(row.category, c.category) << std::hex << c.cp;
        EXPECT_EQ(row.charClass, c.charClass) << std::hex << c.cp;
        EXPECT_EQ(row.casePartner, c.partner) << std::hex << c.cp;
    }
    // Partners point at each other (capital sharp s being the one exception).
    for (const CharInfo& row : charTable()) {
        if (row.casePartner != 0 && row.codePoint != 0x1E9E) {
            EXPECT_EQ(charInfo(static_cast<CodePoint>(row.casePartner)).casePartner, row.codePoint);
        }
    }
    // The code points below 512 fall on empty slots; 0x2122 and 0xFFFF lie beyond 0x20AC, the
    // highest one in the table.
    for (CodePoint notInTable : {0x00A0, 0x00AD, 0x007F, 0x0108, 0x2122, 0xFFFF}) {
        EXPECT_EQ(charInfo(notInTable).codePoint, noChar) << std::hex << notInTable;
    }
}

TEST(Utf8, EncodesAndDecodesWithRealByteCounts) {
    EXPECT_EQ(utf8('A'), "A");
    EXPECT_EQ(utf8(0xE9), "\xC3\xA9");
    EXPECT_EQ(utf8(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(utf8(0xFFFF), "\xEF\xBF\xBF");
    for (const CharInfo& row : charTable()) {
        if (row.codePoint == noChar) {
            continue;
        }
        const std::string bytes = utf8(row.codePoint);
        // One byte below 0x80, two below 0x800, otherwise three; the table's highest code point,
        // 0x20AC, needs no more. That pos then equals the size shows that nextChar consumed the
        // whole sequence.
        EXPECT_EQ(bytes.size(), row.codePoint < 0x80 ? 1u : row.codePoint < 0x800 ? 2u : 3u);
        TextPos pos = 0;
        EXPECT_EQ(nextChar(pos, bytes), row.codePoint);
        EXPECT_EQ(pos, bytes.size());
    }
}

TEST(Utf8, NextCharStepsOverUndecodableBytesOneByOne) {
    const std::string ae = "a\xC3\xA9";
    TextPos pos = 0;
    EXPECT_EQ(nextChar(pos, ae), 'a');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(nextChar(pos, ae), 0xE9);
    EXPECT_EQ(pos, 3u);
    // noChar is returned both at the end and for an undecodable byte. Only pos tells them apart:
    // npos at the end, one byte further otherwise.
    EXPECT_EQ(nextChar(pos, ae), noChar);
    EXPECT_EQ(pos, npos);

    pos = 0;
    EXPECT_EQ(nextChar(pos, std::string("\xC3")), noChar);
    EXPECT_EQ(pos, 1u);

    // 0x41 is no continuation byte, so the sequence begun by 0xE2 fails. Skipping a single byte at
    // a time keeps the 'A' from being swallowed along with it.
    const std::string broken = "\xE2\x82\x41";
    pos = 0;
    EXPECT_EQ(nextChar(pos, broken), noChar);
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(nextChar(pos, broken), noChar);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(nextChar(pos, broken), 'A');
    EXPECT_EQ(pos, 3u);
}

// The step follows the length announced by the lead byte, capped at the text's size: 0xE2 at
// offset 3 would lead to 6, but the text has 5 bytes. The result may thus equal the size, which is
// no readable offset; the next call gives npos.
TEST(Utf8, NextCharPosNeverLeadsPastTheEnd) {
    const std::string text = "a\xC3\xA9\xE2\x82";
    EXPECT_EQ(nextCharPos(0, text), 1u);
    EXPECT_EQ(nextCharPos(1, text), 3u);
    EXPECT_EQ(nextCharPos(3, text), 5u); // a cut-off three-byte sequence ends at the end
    EXPECT_EQ(nextCharPos(5, text), npos);
    EXPECT_EQ(nextCharPos(0, std::string()), npos);
}

// As an argument npos means the end of the text, as a result it means nothing lies before. A
// backward loop must therefore stop at npos, because passing it in again would start over from the
// end.
TEST(Utf8, PrevCharPos) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(prevCharPos(npos, text), 3u);
    EXPECT_EQ(prevCharPos(3, text), 1u);
    EXPECT_EQ(prevCharPos(1, text), 0u);
    EXPECT_EQ(prevCharPos(0, text), npos);
    EXPECT_EQ(prevCharPos(npos, std::string()), npos);
    // A continuation byte first in the text: nothing before the text is read (long enough to
    // live on the heap, where the sanitizer sees a read before it).
    const std::string heap = "\xA9\xA9" + std::string(40, 'a');
    // Without a lead byte in front, the step back is a single byte: from 2 to 1, not to 0.
    EXPECT_EQ(prevCharPos(1, heap), 0u);
    EXPECT_EQ(prevCharPos(2, heap), 1u);
}

TEST(Utf8, LengthAndValidity) {
    EXPECT_EQ(utf8Length("M\xC3\xBCller"), 6u);
    EXPECT_EQ(utf8Length("M\xFCller"), 6u);    // stray Latin-1 byte: byte length
    // This case shows the fallback, since both spellings above give 6 either way. One invalid byte
    // makes the whole text count in bytes.
    EXPECT_EQ(utf8Length("\xC3\xA4\xFC"), 3u); // byte length, not 2 characters
    EXPECT_EQ(utf8Length(""), 0u);

    struct Case {
        std::string text;
        bool valid;
        TextPos pos;
    };
    // For valid text pos is the index of the last byte, 2 for "abc" and also for the single
    // three-byte euro sign. For invalid text it is where the check stopped: with 0xC3 followed by
    // 'a' that is the 'a' at 1, not the lead byte at 0.
    const Case cases[] = {
        {"", true, npos},
        {"abc", true, 2},
        {"\xE2\x82\xAC", true, 2},
        {"a\xFC", false, 1},
        {"\xC3", false, 0}, // sequence still open at the end
        {"\xC3"
         "a",
         false, 1},
        {"\xF0\x9F\x98\x80", false, 0}, // four-byte sequences are not known here
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a call that leaves pos untouched is noticed.
        TextPos pos = 12345;
        EXPECT_EQ(isValidUtf8(c.text, pos), c.valid) << c.text;
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(pos, c.pos) << c.text;
    }
}

TEST(Utf8, CaseMapping) {
    struct Case {
        std::string text, lower, upper;
    };
    // Results can differ from the input in length, so byte offsets do not carry over. The two
    // bytes of ǰ become J plus a combining caron, three bytes, and lowering joins them again. A
    // stray Latin-1 byte is read as its character and written as UTF-8. Upper case keeps ß, so
    // lowering a capital sharp s cannot be undone.
    const Case cases[] = {
        {"\xC3\x84\xC3\x96\xC3\x9C \xE1\xBA\x9E", "\xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F",
         "\xC3\x84\xC3\x96\xC3\x9C \xE1\xBA\x9E"},
        {"stra\xC3\x9F"
         "e",
         "stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},
        {"\xC5\x93\xC3\xBF", "\xC5\x93\xC3\xBF", "\xC5\x92\xC5\xB8"}, // œÿ
        {"\xC2\xB5", "\xC2\xB5", "\xC2\xB5"},                         // µ has no partner here
        {"\xE2\x84\xA2x", "\xE2\x84\xA2x", "\xE2\x84\xA2X"},          // ™ above the table
        {"\xE4", "\xC3\xA4", "\xC3\x84"},                             // Latin-1 byte of ä
        {"\xC7\xB0", "\xC7\xB0", "J\xCC\x8C"},                        // ǰ
        {"J\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toLower(c.text), c.lower) << c.text;
        EXPECT_EQ(toUpper(c.text), c.upper) << c.text;
    }
}

// The second argument lets a tab pass. The position returned lies behind the offending character:
// the tab in "a\tb" is at 1, the result is 2.
TEST(Utf8, PermittedCharacterSet) {
    EXPECT_EQ(findCharNotInCharset("abc", false), npos);
    EXPECT_EQ(findCharNotInCharset("", false), npos);
    EXPECT_EQ(findCharNotInCharset("a\tb", true), npos);
    EXPECT_EQ(findCharNotInCharset("a\tb", false), 2u);
    EXPECT_EQ(findCharNotInCharset("\xC5\x92uvre \xE2\x82\xAC", false), npos);
    EXPECT_NE(findCharNotInCharset("\xC5\x91", false), npos); // ő: in the table, not permitted
    EXPECT_NE(findCharNotInCharset("\xCF\x89", false), npos); // ω: not in the table
    EXPECT_NE(findCharNotInCharset("\xC2\xA9", false), npos); // ©
    EXPECT_NE(findCharNotInCharset("a\xFC", false), npos);
}

TEST(Utf8, CharsetCheckWithCombiningMarks) {
    struct Case {
        std::string text;
        bool strict, passes;
        TextPos pos;
    };
    // Strict accepts just the permitted set; otherwise any character of the table passes, and a
    // combining mark is judged together with its letter: the caron passes after J but not after K.
    // A mark without a letter fails. Here pos is the start of the offending character, 2 for the
    // caron in "xK" plus caron.
    const Case cases[] = {
        {"", true, true, npos},
        {"D\xC3\xB4m", false, true, npos},
        {"D\xC3\xB4m", true, true, npos},
        {"D\xCC\x82", false, true, npos},
        {"D\xCC\x82", true, false, 1},
        {"n\xCC\x82\xCC\x82", false, true, npos}, // a second mark is judged against the same letter
        {"J\xCC\x8C", false, true, npos},
        {"xK\xCC\x8C", false, false, 2},
        {"\xCC\x82"
         "D",
         false, false, 0},
        {"\xC5\x91", false, true, npos}, // in the table
        {"\xC5\x91", true, false, 0},
        {"a\xCF\x89", false, false, 1},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that a passing check has to set npos itself.
        TextPos pos = 0;
        EXPECT_EQ(isInCharset(c.text, c.strict, pos), c.passes) << c.text << c.strict;
        EXPECT_EQ(pos, c.pos) << c.text << c.strict;
        EXPECT_EQ(isInCharset(c.text, c.strict), c.passes);
    }
}

TEST(Utf8, ReverseKeepsMarksBehindTheirBase) {
    EXPECT_EQ(reverseUtf8("abc"), "cba");
    EXPECT_EQ(reverseUtf8("x\xC3\xA4\xE2\x82\xAC"), "\xE2\x82\xAC\xC3\xA4x");
    EXPECT_EQ(reverseUtf8("xJ\xCC\x8C"), "J\xCC\x8Cx");
    // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
    // one.
    EXPECT_EQ(reverseUtf8("aD\xCC\x82\xCC\x8C"), "D\xCC\x82\xCC\x8C"
                                                 "a");
    EXPECT_EQ(reverseUtf8(""), "");
    // The undecodable byte comes out as the encoding of 0xFFFF, so two bytes grow to four and
    // reversing again does not restore the text.
    EXPECT_EQ(reverseUtf8("a\xFC"), "\xEF\xBF\xBF"
                                    "a");
}

TEST(Utf8, ByteOrderMark) {
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(hasByteOrderMark("\xFF\xFE<"));
    EXPECT_TRUE(hasByteOrderMark("+/v8-"));
    EXPECT_TRUE(hasByteOrderMark("\xDD\x73\x66\x73"));
    EXPECT_FALSE(hasByteOrderMark("<?xml"));
    EXPECT_FALSE(hasByteOrderMark(""));
    // The function receives no length, so the terminating NUL is its only bound, and null counts
    // as having no mark.
    EXPECT_FALSE(hasByteOrderMark(nullptr));
    // Texts shorter than a mark, on the heap so that a read past their end is noticed.
    for (const char* shortText : {"\xEF", "\xEF\xBB", "+/", "\xDD\x73"}) {
        // The NUL is included, so the block ends right behind it: "\xEF" gets two bytes, and
        // comparing a third would leave the block.
        const std::size_t n = std::char_traits<char>::length(shortText) + 1;
        auto copy = std::make_unique<char[]>(n);
        std::char_traits<char>::copy(copy.get(), shortText, n);
        EXPECT_FALSE(hasByteOrderMark(copy.get())) << shortText;
    }
}

TEST(Utf8, CharTableListing) {
    std::ostringstream out;
    printCharTable(out);
    const std::string listing = out.str();
    // One line for each filled row, the same 481 counted in the first test, and no heading line.
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 481);
    EXPECT_NE(listing.find("U+20AC"), std::string::npos);
}
