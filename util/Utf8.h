#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

// The character layer of the utility library: UTF-8 texts (byte strings) read and written one
// character at a time, the table of the characters the system knows, case mapping through that
// table and the checks against the permitted character set.
//
// Only code points up to U+FFFF exist here (sequences of one to three bytes). The value 0xFFFF
// is never a character: it marks an undecodable byte and the end of a text. Positions are byte
// offsets; npos (all bits set) means "no position".

namespace tarq::util {

using CodePoint = std::uint16_t;
using TextPos = std::uint32_t;

inline constexpr TextPos npos = 0xFFFFFFFFu;
inline constexpr CodePoint noChar = 0xFFFF;

// Main classes of a character (CharInfo::category).
enum CharCategory : std::uint32_t {
    CAT_CONTROL = 0,
    CAT_NUMBER = 2,
    CAT_PUNCTUATION = 4,
    CAT_LETTER = 5,
    CAT_SYMBOL = 8,
    CAT_SEPARATOR = 14,
    CAT_NONE = 20,
};

// Fine classes of a character (CharInfo::charClass), after its Unicode general category.
enum CharClass : std::uint32_t {
    CLS_OTHER = 0,        // No, Po, So
    CLS_CONTROL = 1,      // Cc
    CLS_DIGIT = 3,        // Nd
    CLS_UPPER = 6,        // Lu
    CLS_LOWER = 7,        // Ll
    CLS_MODIFIER = 9,     // Sk
    CLS_MATH = 10,        // Sm
    CLS_QUOTE_OPEN = 11,  // Pi
    CLS_QUOTE_CLOSE = 12, // Pf
    CLS_CURRENCY = 13,    // Sc
    CLS_SPACE = 15,       // Zs
    CLS_OPEN = 16,        // Ps
    CLS_CLOSE = 17,       // Pe
    CLS_DASH = 18,        // Pd
    CLS_CONNECTOR = 19,   // Pc
    CLS_NONE = 20,
};

// One row of the character table. A row without a character has codePoint 0xFFFF.
struct CharInfo {
    std::uint16_t codePoint;
    std::uint32_t category;
    std::uint32_t charClass;
    std::uint16_t latin9Byte;  // byte in ISO-8859-15, 0 when the character has none
    std::uint8_t permitted;    // 1 when the character belongs to the permitted character set
    std::uint32_t casePartner; // other-case form of a letter, 0 when there is none
};

// The whole character table: rows 0..511 indexed by code point, then the characters above U+01FF
// in ascending order, then an empty end row.
std::span<const CharInfo> charTable();

// Code point of the character at pos; pos moves past it (by one byte for an undecodable byte).
// At or past the end the result is noChar and pos becomes npos. Throws std::length_error for a
// text of 4 GiB or more, which 32-bit positions cannot address.
CodePoint nextChar(TextPos& pos, const std::string& text);

// Position just past the character that starts at pos (never past the end of the text), or npos
// when pos is at or past the end.
TextPos nextCharPos(TextPos pos, const std::string& text);

// Position of the character that ends just before pos (npos standing for the end of the text),
// or npos when there is none.
TextPos prevCharPos(TextPos pos, const std::string& text);

// Number of characters; the byte length when the text holds an undecodable byte.
std::size_t utf8Length(const std::string& text);

// True when the whole text is well-formed UTF-8 of one- to three-byte sequences. The out position
// receives the offset of the first invalid byte, or the length minus 1.
bool isValidUtf8(const std::string& text);
bool isValidUtf8(const std::string& text, TextPos& pos);

// Writes the UTF-8 bytes of the code point (0xFFFF too, as EF BF BF).
void appendUtf8(std::ostream& out, CodePoint cp);
// The UTF-8 bytes of the code point as a text.
std::string toUtf8(CodePoint cp);

// The table row of the character, or an empty row (codePoint 0xFFFF) when it is not in the table.
const CharInfo& charInfo(CodePoint cp);

// Case mapping through the character table. A byte that cannot be decoded counts as the Latin-1
// character of the same value.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// npos when every character is permitted (TAB, LF and CR skipped when allowTabLfCr is set);
// otherwise the position just past the first character that is not.
TextPos findCharNotInCharset(const std::string& text, bool allowTabLfCr);

// True when every character passes: strict = permitted characters only; not strict = every
// character of the table, plus the combining marks U+0302 after D, L, M, N, d, l, m, n and U+030C
// after J. The out position receives the start of the first failing character, else npos.
bool isInCharset(const std::string& text, bool strict);
bool isInCharset(const std::string& text, bool strict, TextPos& pos);

// The characters in reverse order; a combining U+0302 or U+030C stays behind its base character.
std::string reverseUtf8(const std::string& text);

// True when the C string begins with a byte-order mark of UTF-8, UTF-16, UTF-1, UTF-7 or
// UTF-EBCDIC. A null pointer gives false.
bool hasByteOrderMark(const char* text);

inline bool isDigit(CodePoint cp) {
    return cp >= '0' && cp <= '9';
}
inline bool isAsciiLetter(CodePoint cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}
inline bool isAsciiAlnum(CodePoint cp) {
    return isAsciiLetter(cp) || isDigit(cp);
}

// Diagnostic listing of the character table, one line per character.
void printCharTable(std::ostream& out);

} // namespace tarq::util
