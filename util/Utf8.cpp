/*
 * Decodes UTF-8 of one to three bytes, looks characters up in a table fixed at compile time, and
 * uses both for case mapping, charset checks, reversal and byte order mark detection. The decoding
 * loops hand a byte position to nextChar, which moves it forward and returns a code point or
 * noChar; charInfo then supplies class, permission and case partner, and appendUtf8 writes the
 * result back as bytes. Positions are byte offsets, with npos for none. The table is the one thing
 * the functions share and it is constant, so no order of calls is needed.
 */
#include "util/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::util {

namespace {

// Rows for code points from 512 up must stand in ascending order in the included list: buildTable
// copies them in sequence and charInfo finds them by binary search. Below 512 the order does not
// matter.
constexpr CharInfo knownChars[] = {
#define TARQ_CHAR(cp, cat, cls, latin9, permitted, partner) {cp, cat, cls, latin9, permitted, partner},
#include "util/CharTable.inc"
#undef TARQ_CHAR
};

// Fills the gaps below 512 and serves as the end row. Its code point noChar is how callers
// recognise an unknown character.
constexpr CharInfo emptyRow{noChar, CAT_NONE, CLS_NONE, 0, 0, 0};

constexpr std::size_t directRows = 512;
constexpr std::size_t tableRows = 650;

constexpr std::size_t countAbove(CodePoint limit) {
    std::size_t n = 0;
    for (const CharInfo& c : knownChars) {
        if (c.codePoint > limit) {
            ++n;
        }
    }
    return n;
}

static_assert(std::size(knownChars) == 481);
// 512 direct rows, 137 rows for higher code points and one end row make 650. Adding a character
// from 512 up therefore means raising tableRows as well as the count of 481.
static_assert(directRows + countAbove(directRows - 1) + 1 == tableRows);

// Rows below 512 are indexed by code point so that the common characters need no search.
constexpr std::array<CharInfo, tableRows> buildTable() {
    std::array<CharInfo, tableRows> table{};
    for (CharInfo& row : table) {
        row = emptyRow;
    }
    // The higher rows fill indexes 512 to 648, so index 649 keeps the empty row that charInfo
    // returns for a miss.
    std::size_t next = directRows;
    for (const CharInfo& c : knownChars) {
        if (c.codePoint < directRows) {
            table[c.codePoint] = c;
        } else {
            table[next++] = c;
        }
    }
    return table;
}

constexpr std::array<CharInfo, tableRows> table = buildTable();

constexpr CodePoint COMBINING_CIRCUMFLEX = 0x0302;
constexpr CodePoint COMBINING_CARON = 0x030C;
constexpr CodePoint SMALL_J_WITH_CARON = 0x01F0;
// Case mapping and the strict charset check do not look up code points above this one, so a table
// row beyond it would have no effect there.
constexpr CodePoint LAST_TABLE_CHAR = 0x20AC;

bool isMark(CodePoint cp) {
    return cp == COMBINING_CIRCUMFLEX || cp == COMBINING_CARON;
}

// Writes at most three bytes, enough for code points up to U+FFFF. For example U+01F0 becomes C7
// B0 and U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, CodePoint cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The character at pos for the case mappings: a byte that is not part of a well-formed sequence
// counts as the Latin-1 character of that value, so that Latin-1 input is still case-mapped.
CodePoint nextCharOrLatin1(TextPos& pos, const std::string& text) {
    const TextPos start = pos;
    const CodePoint cp = nextChar(pos, text);
    // The step of one byte tells an undecodable byte from a well-formed EF BF BF, which yields the
    // same value but moves the position by three.
    if (cp == noChar && pos == start + 1) {
        return static_cast<unsigned char>(text[start]);
    }
    return cp;
}

} // namespace

// The view covers all 650 rows, including the empty ones, so a reader has to skip rows whose code
// point is noChar.
std::span<const CharInfo> charTable() {
    return table;
}

// Past the end, pos becomes npos, which also ends a loop that runs while pos is below the size. A
// malformed sequence costs one byte only, so decoding resumes at the very next byte. Overlong
// forms are not rejected: C0 80 decodes to 0.
CodePoint nextChar(TextPos& pos, const std::string& text) {
    const std::size_t size = text.size();
    if (size >= npos) {
        // Positions are 32 bits wide; walking such a text would wrap round and never end.
        throw std::length_error("Text zu lang fuer 32-Bit-Positionen");
    }
    if (pos >= size) {
        pos = npos;
        return noChar;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t following;
    CodePoint value;
    if (lead >= 0xC0 && lead <= 0xDF) {
        following = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        value = lead & 0x0F;
    } else {
        // Stray continuation bytes and leads from 0xF0 up land here, so a four-byte sequence
        // yields noChar four times.
        ++pos;
        return noChar;
    }
    if (static_cast<std::size_t>(pos) + following >= size) {
        ++pos;
        return noChar;
    }
    for (std::size_t i = 1; i <= following; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return noChar;
        }
        // Each following byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC.
        value = static_cast<CodePoint>((value << 6) | (b & 0x3F));
    }
    pos += static_cast<TextPos>(following + 1);
    return value;
}

// Judges by the lead byte alone and does not check the bytes behind it, so on malformed text it
// can step further than nextChar: for C3 41 it moves two bytes, nextChar one. From the last
// character it returns the text size; npos comes only from a start at or past the end.
TextPos nextCharPos(TextPos pos, const std::string& text) {
    const std::size_t size = text.size();
    if (pos >= size) {
        return npos;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    }
    // A sequence cut off by the end of the text must not lead past the end.
    return static_cast<TextPos>(std::min<std::size_t>(pos + length, size));
}

TextPos prevCharPos(TextPos pos, const std::string& text) {
    if (text.empty() || pos == 0) {
        return npos;
    }
    // A position past the end, npos included, counts as the end, so a backward walk can start from
    // npos.
    if (pos > text.size()) {
        pos = static_cast<TextPos>(text.size());
    }
    auto byteAt = [&](TextPos p) { return static_cast<unsigned char>(text[p]); };
    if (byteAt(pos - 1) < 0x80) {
        return pos - 1;
    }
    // The byte before pos is not ASCII here, so a lead is sought two and then three bytes back.
    // With 61 C3 A4 and pos 3, the C3 at 1 is found. Without a lead the step is one byte.
    if (pos >= 2 && byteAt(pos - 2) >= 0xC0 && byteAt(pos - 2) <= 0xDF) {
        return pos - 2;
    }
    if (pos >= 3 && byteAt(pos - 3) >= 0xE0 && byteAt(pos - 3) <= 0xEF) {
        return pos - 3;
    }
    return pos - 1;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    TextPos pos = 0;
    while (pos < text.size()) {
        if (nextChar(pos, text) == noChar) {
            // A single noChar makes the result the byte count of the whole text: C3 A4 gives 1,
            // but C3 A4 E4 gives 3.
            return text.size();
        }
        ++count;
    }
    return count;
}

bool isValidUtf8(const std::string& text) {
    TextPos pos;
    return isValidUtf8(text, pos);
}

// On a bad byte, pos is the index of that byte, not of its lead: C3 41 gives 1. If no byte is bad,
// pos is the last index, even when the result is false because the final sequence is incomplete.
// An empty text is valid and leaves npos.
bool isValidUtf8(const std::string& text, TextPos& pos) {
    pos = npos;
    if (text.empty()) {
        return true;
    }
    int expected = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        bool ok = true;
        if (expected > 0) {
            ok = (b & 0xC0) == 0x80;
            --expected;
        } else if (b >= 0xC0 && b <= 0xDF) {
            expected = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            expected = 2;
        } else {
            ok = b < 0x80;
        }
        if (!ok) {
            pos = static_cast<TextPos>(i);
            return false;
        }
    }
    pos = static_cast<TextPos>(text.size() - 1);
    return expected == 0;
}

void appendUtf8(std::ostream& out, CodePoint cp) {
    const std::string bytes = toUtf8(cp);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string toUtf8(CodePoint cp) {
    std::string bytes;
    appendUtf8(bytes, cp);
    return bytes;
}

// The reference points into the constant table and stays valid. An unknown code point gets a row
// whose code point is noChar, either from a gap below 512 or from the end row.
const CharInfo& charInfo(CodePoint cp) {
    if (cp < directRows) {
        return table[cp];
    }
    const auto first = table.begin() + directRows;
    const auto last = table.end() - 1; // the end row
    const auto it =
        std::lower_bound(first, last, cp, [](const CharInfo& row, CodePoint c) { return row.codePoint < c; });
    if (it != last && it->codePoint == cp) {
        return *it;
    }
    return *last;
}

std::string toLower(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    TextPos pos = 0;
    while (pos < text.size()) {
        const CodePoint cp = nextCharOrLatin1(pos, text);
        // The output is examined, not the input, because a preceding "J" has already been lowered
        // there. An ASCII byte is never part of a longer sequence, so comparing and removing one
        // byte is enough.
        if (cp == COMBINING_CARON && !out.empty() && out.back() == 'j') {
            // "J" or "j" with a combining caron is the single letter U+01F0.
            out.pop_back();
            appendUtf8(out, SMALL_J_WITH_CARON);
            continue;
        }
        if (cp <= LAST_TABLE_CHAR) {
            const CharInfo& info = charInfo(cp);
            // The class is tested as well as the partner, since a lower-case row may name its
            // upper-case partner in the same field. A partner of 0 means there is none.
            if (info.charClass == CLS_UPPER && info.casePartner != 0) {
                appendUtf8(out, static_cast<CodePoint>(info.casePartner));
                continue;
            }
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string toUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    TextPos pos = 0;
    while (pos < text.size()) {
        const CodePoint cp = nextCharOrLatin1(pos, text);
        if (cp == SMALL_J_WITH_CARON) {
            // There is no upper-case letter J with caron; it is written as J and a combining caron.
            out.push_back('J');
            appendUtf8(out, COMBINING_CARON);
            continue;
        }
        if (cp <= LAST_TABLE_CHAR) {
            const CharInfo& info = charInfo(cp);
            if (info.charClass == CLS_LOWER && info.casePartner != 0) {
                appendUtf8(out, static_cast<CodePoint>(info.casePartner));
                continue;
            }
        }
        appendUtf8(out, cp);
    }
    return out;
}

TextPos findCharNotInCharset(const std::string& text, bool allowTabLfCr) {
    TextPos pos = 0;
    while (pos < text.size()) {
        const CodePoint cp = nextChar(pos, text);
        if (allowTabLfCr && (cp == '\t' || cp == '\n' || cp == '\r')) {
            continue;
        }
        // An undecodable byte arrives as noChar, gets the end row and so counts as not permitted.
        if (charInfo(cp).permitted == 0) {
            return pos;
        }
    }
    return npos;
}

bool isInCharset(const std::string& text, bool strict) {
    TextPos pos;
    return isInCharset(text, strict, pos);
}

bool isInCharset(const std::string& text, bool strict, TextPos& failPos) {
    failPos = npos;
    // Last character that was not one of the two marks. It starts as noChar, so a mark at the
    // start of the text fails, and marks leave it unchanged, so a second mark is judged against
    // the same base.
    CodePoint base = noChar;
    TextPos pos = 0;
    while (pos < text.size()) {
        const TextPos start = pos;
        const CodePoint cp = nextChar(pos, text);
        bool passes;
        if (strict) {
            // Here the combining marks are judged by their table rows like other characters,
            // without regard to the base.
            passes = cp <= LAST_TABLE_CHAR && charInfo(cp).permitted != 0;
        } else if (cp == COMBINING_CIRCUMFLEX) {
            passes = base == 'D' || base == 'L' || base == 'M' || base == 'N' || base == 'd' || base == 'l' ||
                     base == 'm' || base == 'n';
        } else if (cp == COMBINING_CARON) {
            passes = base == 'J';
        } else {
            passes = charInfo(cp).codePoint != noChar;
            base = cp;
        }
        if (!passes) {
            failPos = start;
            return false;
        }
    }
    return true;
}

std::string reverseUtf8(const std::string& text) {
    // Built back to front: a combining mark goes in front of its base character, so that after
    // the reversal it follows the base again.
    std::vector<CodePoint> chars;
    chars.reserve(text.size());
    std::size_t groupStart = 0;
    TextPos pos = 0;
    while (pos < text.size()) {
        const CodePoint cp = nextChar(pos, text);
        if (isMark(cp) && !chars.empty()) {
            // Inserting at the start of the group also keeps several marks in order: base, m1, m2
            // is stored as m2, m1, base and read backwards as base, m1, m2. A mark with nothing
            // before it forms its own group.
            chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(groupStart), cp);
        } else {
            groupStart = chars.size();
            chars.push_back(cp);
        }
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
        appendUtf8(out, *it);
    }
    return out;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static constexpr const char* marks[] = {
        "\xEF\xBB\xBF",     // UTF-8
        "\xFE\xFF",         // UTF-16 big-endian
        "\xFF\xFE",         // UTF-16 little-endian
        "\xF7\x64\x4C",     // UTF-1
        "+/v8",             // UTF-7
        "+/v9",             // UTF-7
        "+/v+",             // UTF-7
        "+/v/",             // UTF-7
        "\xDD\x73\x66\x73", // UTF-EBCDIC
    };
    // strncmp stops at the terminating zero, so a text shorter than a mark is never read past.
    for (const char* mark : marks) {
        // Taking the length with strlen requires that no mark contains a zero byte.
        if (std::strncmp(text, mark, std::strlen(mark)) == 0) {
            return true;
        }
    }
    return false;
}

void printCharTable(std::ostream& out) {
    for (const CharInfo& row : table) {
        if (row.codePoint == noChar) {
            continue;
        }
        std::string ch;
        appendUtf8(ch, row.codePoint);
        char line[96];
        std::snprintf(line, sizeof line,
                      "U+%04X cat=%2u class=%2u latin9=0x%02X permitted=%u partner=U+%04X  ",
                      unsigned{row.codePoint}, unsigned{row.category}, unsigned{row.charClass},
                      unsigned{row.latin9Byte}, unsigned{row.permitted}, unsigned{row.casePartner});
        // Control characters are not printed themselves, since a line feed, for one, would break
        // the row.
        out << line << (row.category == CAT_CONTROL ? std::string() : ch) << '\n';
    }
}

} // namespace tarq::util
