#pragma once

#include <cstddef>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

// The characters an XML 1.0 document can carry (its Char production): #x9 | #xA | #xD |
// [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF]. An XML 1.1 document may hold more (the
// control characters as references), which no XML 1.0 parser reads back; the readers refuse them,
// so that nothing the module writes holds one.

namespace tarq::util::xml {

constexpr bool isXml10Char(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The position of the first character of the UTF-16 text that XML 1.0 does not allow (a
// surrogate without its partner counts as not allowed), or count when every one is allowed.
// Inline: the declaration reader checks every text the parser hands it.
inline std::size_t findNonXml10Char(const XMLCh* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = text[i];
        // Nearly every character is in this first range, or a line break or tab.
        if ((c >= 0x20 && c < 0xD800) || c == 0xA || c == 0x9 || c == 0xD || (c >= 0xE000 && c <= 0xFFFD)) {
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        return i;
    }
    return count;
}

// The character at the position: a surrogate pair's code point, else the code unit itself.
char32_t codePointAt(const XMLCh* text, std::size_t count, std::size_t position);

// The character in Unicode notation, "U+" and at least four upper-case hexadecimal digits: a
// message names a character this way, never by its bytes.
std::string codePointName(char32_t c);

} // namespace tarq::util::xml
