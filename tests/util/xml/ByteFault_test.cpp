/*
 * Runs findByteFault over short documents and compares the first fault's offset, byte, line,
 * column and kind. Text taken as UTF-8 is checked for its encoding and for NUL, a document
 * declared as ISO-8859-1 for NUL only, and UTF-16 not at all.
 */
#include "util/xml/ByteFault.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::util::xml {
namespace {

using namespace std::string_literals;

struct Fall {
    const char* name;
    std::string text;
    // Offset, line and column of the fault; none when the offset is npos.
    std::size_t offset;
    std::size_t line;
    // Counts characters, not bytes: after two ä the fault at offset 4 is in column 3. A byte order
    // mark takes no column, so offset 6 behind it is column 4.
    std::size_t column;
    ByteFault::Kind kind = ByteFault::Kind::NotUtf8;
};

// UTF-8 as RFC 3629 defines it (no overlong form, no surrogate, nothing beyond U+10FFFF); XML's
// line ends CR LF, CR and LF.
TEST(ByteFault, FindsTheFirstByteTheEncodingCannotCarry) {
    const std::size_t keiner = std::string::npos;
    // Texts containing NUL need the s suffix; converted from a plain literal they would end at the
    // first NUL.
    const Fall faelle[] = {
        {"Valid", "<a>\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF</a>", keiner, 0, 0},
        {"LatinByte", "<a>\nx\xFC</a>", 5, 2, 2},
        {"Overlong", "<a>\xC0\x80</a>", 3, 1, 4},
        {"OverlongThreeBytes", "<a>\xE0\x80\xAF</a>", 3, 1, 4},
        {"Surrogate", "<a>\xED\xA0\x80</a>", 3, 1, 4},
        {"BeyondU10FFFF", "<a>\xF4\x90\x80\x80</a>", 3, 1, 4},
        {"Truncated", "<a>\xE2\x82", 3, 1, 4},
        {"LoneContinuation", "\r\n\r\r\n\x80", 5, 4, 1},
        {"ColumnsCountCharacters", "\xC3\xA4\xC3\xA4\xFF", 4, 1, 3},
        {"Nul", "<a>x\0</a>"s, 4, 1, 5, ByteFault::Kind::Nul},
        {"DeclaredUtf8", "<?xml version='1.0' encoding='utf-8'?>\n\xFF", 39, 2, 1},
        {"ByteOrderMark", "\xEF\xBB\xBF<a>\xFF", 6, 1, 4},
        {"LatinDocumentOnlyNul", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\xFC\xFF\0"s, 45, 1, 46,
         ByteFault::Kind::Nul},
        {"LatinDocumentWithoutNul", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\xFC\xFF", keiner, 0, 0},
        {"Utf16NotLookedAt", "<\0a\0/\0>\0"s, keiner, 0, 0},
        {"Utf16ByteOrderMarkNotLookedAt", "\xFF\xFE<\0\xFF"s, keiner, 0, 0},
    };
    for (const Fall& fall : faelle) {
        const auto fault = findByteFault(fall.text);
        if (fall.offset == keiner) {
            EXPECT_FALSE(fault) << fall.name;
            continue;
        }
        // Must stop the test here, because the checks below dereference the result.
        ASSERT_TRUE(fault) << fall.name;
        EXPECT_EQ(fault->offset, fall.offset) << fall.name;
        EXPECT_EQ(fault->byte, static_cast<unsigned char>(fall.text[fall.offset])) << fall.name;
        EXPECT_EQ(fault->line, fall.line) << fall.name;
        EXPECT_EQ(fault->column, fall.column) << fall.name;
        EXPECT_EQ(fault->kind, fall.kind) << fall.name;
    }
}

} // namespace
} // namespace tarq::util::xml
