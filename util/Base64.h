#pragma once

#include <cstddef>
#include <string>

namespace tarq::util {

// Lenient Base64 decoding (RFC 4648 alphabet, "=" padding): CR and LF are skipped anywhere,
// characters outside the alphabet decode like "/" instead of being rejected. A length (without
// line breaks) that is not a multiple of 4 throws std::runtime_error.
std::string base64Decode(const std::string& source);

// Decodes length bytes of source into destination, which must hold base64DecodedSize bytes of the
// source without its line breaks. Returns the number of bytes decoded.
std::size_t base64DecodeTo(unsigned char* destination, const char* source, std::size_t length);

// The largest number of bytes that a source of the given length decodes to.
std::size_t base64DecodedSize(std::size_t length);

} // namespace tarq::util
