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
std::size_t findNonXml10Char(const XMLCh* text, std::size_t count);

// The character at the position: a surrogate pair's code point, else the code unit itself.
char32_t codePointAt(const XMLCh* text, std::size_t count, std::size_t position);

// The character in Unicode notation, "U+" and at least four upper-case hexadecimal digits: a
// message names a character this way, never by its bytes.
std::string codePointName(char32_t c);

} // namespace tarq::util::xml
