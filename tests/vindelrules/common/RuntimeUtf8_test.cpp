#include "vindelrules/common/RuntimeUtf8.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vindelrules_39_0;

namespace {
// "Größe": G r ö(C3 B6) ß(C3 9F) e
const std::string groesse = "Gr\xC3\xB6\xC3\x9F"
                            "e";
} // namespace

TEST(RuntimeUtf8, DecodesOneToThreeByteSequences) {
    // U+00F6 o with diaeresis, U+20AC euro sign.
    const std::string text = "a\xC3\xB6\xE2\x82\xAC";
    std::uint32_t pos = 0;
    EXPECT_EQ(nextCodePoint(pos, text), 0x61);
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(nextCodePoint(pos, text), 0xF6);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(nextCodePoint(pos, text), 0x20AC);
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(nextCodePoint(pos, text), KEIN_CODEPOINT);
    EXPECT_EQ(pos, POSITION_ENDE);
    EXPECT_EQ(nextCodePoint(pos, text), KEIN_CODEPOINT);
}

TEST(RuntimeUtf8, UndecodableSequencesLeaveThePosition) {
    const std::string faelle[] = {
        "\x80",             // continuation byte as lead byte
        "\xF0\x9F\x98\x80", // four-byte sequence (U+1F600)
        "\xC3",             // cut off by the end
        "\xE2\x82",         // cut off by the end
        "\xC3\x41",         // bad continuation byte
        "\xFC",
    };
    for (const std::string& f : faelle) {
        std::uint32_t pos = 0;
        EXPECT_EQ(nextCodePoint(pos, f), KEIN_CODEPOINT);
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(lengthInChars(f), f.size());
    }
}

TEST(RuntimeUtf8, LengthCountsCharacters) {
    EXPECT_EQ(lengthInChars(""), 0u);
    EXPECT_EQ(lengthInChars(groesse), 5u);
    // Seven letters, one of them two bytes long.
    EXPECT_EQ(lengthInChars("M\xC3\xBCnchen"), 7u);
    EXPECT_EQ(lengthInChars("ABC\xE2\x82\xAC"
                            "DEF"),
              7u);
    // A lone 0xFC byte: the text is measured in bytes.
    EXPECT_EQ(lengthInChars("ab\xFC"
                            "cd"),
              5u);
    // The character U+FFFF itself also gives the byte length.
    EXPECT_EQ(lengthInChars("a\xEF\xBF\xBF"), 4u);
}

TEST(RuntimeUtf8, SubstringByCharacters) {
    EXPECT_EQ(substringInChars(groesse, 1, 3), "r\xC3\xB6\xC3\x9F");
    EXPECT_EQ(substringInChars(groesse, 0, 0), "");
    EXPECT_EQ(substringInChars(groesse, 4, 10), "e");
    EXPECT_EQ(substringInChars(groesse, 9, 1), "");
    // A count that overflows the end position means "to the end".
    EXPECT_EQ(substringInChars(groesse, 2, 0xFFFFFFFFu), "\xC3\xB6\xC3\x9F"
                                                         "e");
}

TEST(RuntimeUtf8, SubstringEndsAtUndecodableAndFourByteSequences) {
    // Before the fix the walk did not advance over such a sequence and never ended.
    EXPECT_EQ(substringInChars("ab\xFC"
                               "cd",
                               0, 5),
              "ab");
    EXPECT_EQ(substringInChars("ab\xF0\x9F\x98\x80"
                               "cd",
                               1, 10),
              "b");
    EXPECT_EQ(substringInChars("\xC3", 0, 1), "");
    EXPECT_EQ(substringInChars("ab\xE2\x82", 3, 1), "");
}

TEST(RuntimeUtf8, AppendCodePointWritesUtf8) {
    std::ostringstream out;
    appendCodePoint(out, 0x41);
    appendCodePoint(out, 0xE4);   // a with diaeresis: C3 A4
    appendCodePoint(out, 0x20AC); // euro sign: E2 82 AC
    appendCodePoint(out, 0xFFFF);
    EXPECT_EQ(out.str(), "A\xC3\xA4\xE2\x82\xAC\xEF\xBF\xBF");
}
