#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vindelrules_39_0 {

// The runtime's UTF-8 layer. A character is decoded into a 16-bit code point;
// sequences of one to three bytes are known (code points up to U+FFFF).

// Marks the absence of a character: the end of the text or an undecodable sequence.
inline constexpr std::uint16_t KEIN_CODEPOINT = 0xFFFF;
// A byte position past the end of the text.
inline constexpr std::uint32_t POSITION_ENDE = 0xFFFFFFFFu;

// Decodes the character at the byte position and moves the position behind it.
// At or past the end: the position becomes POSITION_ENDE and the answer is
// KEIN_CODEPOINT. An undecodable sequence (a continuation or four-byte lead
// byte, a bad continuation byte, a sequence cut off by the end) answers
// KEIN_CODEPOINT and leaves the position unchanged. Overlong forms and
// surrogate values are accepted.
std::uint16_t nextCodePoint(std::uint32_t& position, const std::string& text);

// The number of characters; the byte length when any sequence is undecodable.
std::size_t lengthInChars(const std::string& text);

// The characters [start, start + count). The walk ends at the first sequence
// that cannot be decoded (a broken byte or a four-byte character): only the
// characters before it are taken.
std::string substringInChars(const std::string& text, std::uint32_t start, std::uint32_t count);

// Writes the code point as UTF-8 (one to three bytes).
void appendCodePoint(std::ostream& out, std::uint16_t codePoint);
void appendCodePoint(std::string& out, std::uint16_t codePoint);

} // namespace vindelrules_39_0
