/*
 * Decodes UTF-8 and re-encodes it as one byte per character for the PDF fonts. utf8ToLatin9 takes
 * the input sequence by sequence, checks each one and passes the code point to zuLatin9, which
 * picks the byte with the help of the table of differences. Nothing is kept between calls, and the
 * result is never longer than the input.
 */
#include "hostprint/Latin9.h"

namespace tarq::print2 {

namespace {

// The characters that Latin-9 puts where Latin-1 has others.
struct Abweichung {
    char32_t zeichen;
    unsigned char byte;
};
constexpr Abweichung latin9Abweichungen[] = {
    {U'\u20AC', 0xA4}, {U'\u0160', 0xA6}, {U'\u0161', 0xA8}, {U'\u017D', 0xB4},
    {U'\u017E', 0xB8}, {U'\u0152', 0xBC}, {U'\u0153', 0xBD}, {U'\u0178', 0xBE},
};

// True for a byte that means something else in Latin-9 than in Latin-1. U+00A4, for example, must
// not pass through as 0xA4, because that byte prints the euro sign; it ends as the replacement
// character.
bool istLatin1Stelle(unsigned char byte) {
    for (const Abweichung& a : latin9Abweichungen) {
        if (a.byte == byte) {
            return true;
        }
    }
    return false;
}

char zuLatin9(char32_t zeichen) {
    if (zeichen == U'\t') {
        return ' ';
    }
    if (zeichen >= 0x20 && zeichen < 0x7F) {
        return static_cast<char>(zeichen);
    }
    if (zeichen >= 0xA0 && zeichen <= 0xFF && !istLatin1Stelle(static_cast<unsigned char>(zeichen))) {
        return static_cast<char>(static_cast<unsigned char>(zeichen));
    }
    for (const Abweichung& a : latin9Abweichungen) {
        if (a.zeichen == zeichen) {
            return static_cast<char>(a.byte);
        }
    }
    return latin9Ersatzzeichen;
}

} // namespace

std::string utf8ToLatin9(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto first = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t zeichen = 0;
        // Lead bytes 0x80 to 0xC1 and 0xF5 upwards match no branch and leave length at 0, which
        // marks them invalid. 0xC0 and 0xC1 could only start overlong forms, so the later range
        // check needs no case for length 2.
        if (first < 0x80) {
            length = 1;
            zeichen = first;
        } else if (first >= 0xC2 && first <= 0xDF) {
            length = 2;
            zeichen = first & 0x1Fu;
        } else if (first >= 0xE0 && first <= 0xEF) {
            length = 3;
            zeichen = first & 0x0Fu;
        } else if (first >= 0xF0 && first <= 0xF4) {
            length = 4;
            zeichen = first & 0x07u;
        }
        bool valid = length > 0 && i + length <= text.size();
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC, which the
        // table turns into 0xA4.
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            zeichen = (zeichen << 6) | (next & 0x3Fu);
        }
        // Overlong forms and surrogates are not characters.
        if (valid && ((length == 3 && (zeichen < 0x800 || (zeichen >= 0xD800 && zeichen <= 0xDFFF))) ||
                      (length == 4 && (zeichen < 0x10000 || zeichen > 0x10FFFF)))) {
            valid = false;
        }
        if (!valid) {
            result += latin9Ersatzzeichen;
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still read.
            ++i;
            continue;
        }
        result += zuLatin9(zeichen);
        i += length;
    }
    return result;
}

} // namespace tarq::print2
