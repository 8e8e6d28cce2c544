#include "util/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tarq::util {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t PAD_VALUE = 64;
constexpr std::uint8_t FOREIGN_VALUE = 255;
constexpr const char* NOT_MULTIPLE_OF_4 = "Invalid source, size is not a multiple of 4";

constexpr std::array<std::uint8_t, 128> makeDecodingTable() {
    std::array<std::uint8_t, 128> table{};
    for (auto& entry : table) {
        entry = FOREIGN_VALUE;
    }
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    table['='] = PAD_VALUE;
    return table;
}

constexpr std::array<std::uint8_t, 128> DECODING_TABLE = makeDecodingTable();

std::uint8_t valueOf(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < DECODING_TABLE.size() ? DECODING_TABLE[byte] : FOREIGN_VALUE;
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Writes the three bytes of one group of four characters and returns how many of them count:
// padding in the third and fourth, or only in the fourth place shortens the group. Only six bits
// of each value are used, so a foreign character (255) acts like "/" (63) and "=" (64) like "A".
std::size_t decodeGroup(const char* group, unsigned char* out) {
    const unsigned v0 = valueOf(group[0]);
    const unsigned v1 = valueOf(group[1]);
    const unsigned v2 = valueOf(group[2]);
    const unsigned v3 = valueOf(group[3]);
    out[0] = static_cast<unsigned char>((v0 << 2) | ((v1 >> 4) & 0x03));
    out[1] = static_cast<unsigned char>((v1 << 4) | ((v2 >> 2) & 0x0F));
    out[2] = static_cast<unsigned char>((v2 << 6) | (v3 & 0x3F));
    if (group[3] != '=') {
        return 3;
    }
    return group[2] == '=' ? 1 : 2;
}

std::string withoutLineBreaks(const char* source, std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (!isLineBreak(source[i])) {
            text.push_back(source[i]);
        }
    }
    return text;
}

// Decodes a text without line breaks whose length is a multiple of 4.
std::size_t decodeGroups(const char* text, std::size_t length, unsigned char* destination) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        count += decodeGroup(text + i, destination + i / 4 * 3);
    }
    return count;
}

} // namespace

std::string base64Decode(const std::string& source) {
    const std::string text = withoutLineBreaks(source.data(), source.size());
    if (text.size() % 4 != 0) {
        throw std::runtime_error(NOT_MULTIPLE_OF_4);
    }
    std::string result(text.size() / 4 * 3, '\0');
    const std::size_t count =
        decodeGroups(text.data(), text.size(), reinterpret_cast<unsigned char*>(result.data()));
    result.resize(count);
    return result;
}

std::size_t base64DecodeTo(unsigned char* destination, const char* source, std::size_t length) {
    if (destination == nullptr || source == nullptr) {
        throw std::runtime_error("Invalid parameter");
    }
    const std::string text = withoutLineBreaks(source, length);
    if (text.size() % 4 != 0) {
        throw std::runtime_error(NOT_MULTIPLE_OF_4);
    }
    return decodeGroups(text.data(), text.size(), destination);
}

std::size_t base64DecodedSize(std::size_t length) {
    if (length % 4 != 0) {
        throw std::runtime_error(NOT_MULTIPLE_OF_4);
    }
    return length / 4 * 3;
}

} // namespace tarq::util
