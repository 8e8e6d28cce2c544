/*
 * Combines UTF-16 surrogate pairs into code points and spells code points in hexadecimal for
 * messages.
 */
#include "util/xml/XmlChars.h"

namespace tarq::util::xml {

namespace {

constexpr char32_t HIGH_FIRST = 0xD800;
constexpr char32_t HIGH_LAST = 0xDBFF;
constexpr char32_t LOW_FIRST = 0xDC00;
constexpr char32_t LOW_LAST = 0xDFFF;

bool isLow(char32_t c) {
    return c >= LOW_FIRST && c <= LOW_LAST;
}

bool isHigh(char32_t c) {
    return c >= HIGH_FIRST && c <= HIGH_LAST;
}

} // namespace

char32_t codePointAt(const XMLCh* text, std::size_t count, std::size_t position) {
    const char32_t c = text[position];
    // The caller keeps position below count; a high surrogate at the very end is returned as it
    // is.
    if (isHigh(c) && position + 1 < count && isLow(text[position + 1])) {
        return 0x10000 + ((c - HIGH_FIRST) << 10) + (static_cast<char32_t>(text[position + 1]) - LOW_FIRST);
    }
    return c;
}

std::string codePointName(char32_t c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Digits are put in front, lowest first, until the value is used up and four exist: 0x9 gives
    // U+0009, 0x1F600 gives U+1F600.
    for (char32_t rest = c; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), digits[rest & 0xF]);
    }
    return "U+" + hex;
}

} // namespace tarq::util::xml
