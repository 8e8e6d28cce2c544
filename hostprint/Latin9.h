#pragma once

#include <string>

namespace tarq::print2 {

// The byte that stands in the PDF for a character that the font's encoding cannot show.
inline constexpr char latin9Ersatzzeichen = '?';

// The UTF-8 text in ISO 8859-15 (Latin-9), the encoding of the PDF's fonts. Every character
// outside Latin-9, every control character and every byte that is not part of valid UTF-8 becomes
// the replacement character, one per character, so nothing is silently dropped. A tab becomes a
// blank.
std::string utf8ToLatin9(const std::string& text);

} // namespace tarq::print2
