/*
 * Checks which code points XML 1.0 allows, how the first forbidden one is found in UTF-16 text,
 * and how a code point is read from that text and written in U+ notation.
 */
#include "util/xml/XmlChars.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::util::xml {
namespace {

// The edges of the XML 1.0 Char production: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] |
// [#x10000-#x10FFFF].
TEST(XmlChars, AllowsExactlyTheCharProductionOfXml10) {
    const char32_t erlaubt[] = {0x9, 0xA, 0xD, 0x20, 0x7F, 0x85, 0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x10FFFF};
    // Holds the neighbours just outside the allowed ranges, both ends of the surrogates, and the
    // first value beyond Unicode.
    const char32_t verboten[] = {0x0,  0x1,    0x8,    0xB,    0xC,    0xE,
                                 0x1F, 0xD800, 0xDFFF, 0xFFFE, 0xFFFF, 0x110000};
    for (const char32_t c : erlaubt) {
        EXPECT_TRUE(isXml10Char(c)) << codePointName(c);
    }
    for (const char32_t c : verboten) {
        EXPECT_FALSE(isXml10Char(c)) << codePointName(c);
    }
}

TEST(XmlChars, FindsTheFirstCharacterOutsideTheRangeInUtf16) {
    const std::u16string gut = u"a\t\n\r\u00E4\uFFFD\U0001F600";
    // The length of the text as result means that nothing forbidden was found.
    EXPECT_EQ(findNonXml10Char(gut.data(), gut.size()), gut.size());
    const std::u16string steuer = u"ab\u0001c\u0002";
    // Index 2 is the first of two forbidden characters; the later one at index 4 is not reported.
    EXPECT_EQ(findNonXml10Char(steuer.data(), steuer.size()), 2u);
    // A surrogate counts only as half of a pair.
    const std::u16string einzeln = {u'a', char16_t(0xD83D), u'b'};
    EXPECT_EQ(findNonXml10Char(einzeln.data(), einzeln.size()), 1u);
    const std::u16string zuletzt = {u'a', char16_t(0xD83D)};
    EXPECT_EQ(findNonXml10Char(zuletzt.data(), zuletzt.size()), 1u);
    const std::u16string nurLow = {char16_t(0xDE00)};
    EXPECT_EQ(findNonXml10Char(nurLow.data(), nurLow.size()), 0u);
    const std::u16string ffff = {u'x', char16_t(0xFFFF)};
    EXPECT_EQ(findNonXml10Char(ffff.data(), ffff.size()), 1u);
}

TEST(XmlChars, NamesACharacterInUnicodeNotation) {
    // The hex digits are padded to at least four, and a fifth is written where needed.
    EXPECT_EQ(codePointName(0x1), "U+0001");
    EXPECT_EQ(codePointName(0x0), "U+0000");
    EXPECT_EQ(codePointName(0xFFFE), "U+FFFE");
    EXPECT_EQ(codePointName(0x1F600), "U+1F600");
    const std::u16string paar = u"\U0001F600";
    // Both units of the pair, 0xD83D and 0xDE00, are joined although the index names just the
    // first.
    EXPECT_EQ(codePointAt(paar.data(), paar.size(), 0), 0x1F600u);
}

} // namespace
} // namespace tarq::util::xml
