#include "util/Base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using tarq::util::base64Decode;
using tarq::util::base64DecodedSize;
using tarq::util::base64DecodeTo;

namespace {

struct DecodeCase {
    std::string encoded;
    std::string decoded;
};

// RFC 4648, section 10, followed by line breaks and lenient decoding.
const DecodeCase DECODE_CASES[] = {
    {"", ""},
    {"Zg==", "f"},
    {"Zm8=", "fo"},
    {"Zm9v", "foo"},
    {"Zm9vYg==", "foob"},
    {"Zm9vYmE=", "fooba"},
    {"Zm9vYmFy", "foobar"},
    {"TWFu", "Man"},
    {"TWE=", "Ma"},
    {"TQ==", "M"},
    {"TWFu\r\nTWFu", "ManMan"},
    {"\nTW\rFu\r\n", "Man"},
    {"\r\n\r\n", ""},
    {"+/+/", "\xfb\xff\xbf"},
    // A character outside the alphabet decodes like "/" (value 63), also above 0x7F:
    // "TWF/" ends in (5 << 6 | 63) & 0xFF.
    {"TWF*", "Ma\x7f"},
    {"TWF\xc3", "Ma\x7f"},
    // ... in every position: "A/AA" and "/A/A" give 03 F0 00 and FC 0F C0.
    {"A*AA", std::string("\x03\xf0\x00", 3)},
    {std::string{'\x80', 'A', '\xff', 'A'}, "\xfc\x0f\xc0"},
    // "=" decodes like "A" (value 0) wherever it stands.
    {"AA=A", std::string("\0\0\0", 3)},
    // Padding in an earlier group keeps its three bytes but shortens the result from its end.
    {"TQ==TWFu", std::string("M\0\0M", 4)},
};

} // namespace

TEST(Base64Test, DecodesGroupsOfFour) {
    for (const auto& c : DECODE_CASES) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(c.decoded, base64Decode(c.encoded));

        std::vector<unsigned char> out(c.encoded.size() / 4 * 3 + 3, 0xEE);
        const std::size_t count = base64DecodeTo(out.data(), c.encoded.data(), c.encoded.size());
        EXPECT_EQ(c.decoded, std::string(reinterpret_cast<const char*>(out.data()), count));
    }
}

TEST(Base64Test, RefusesIncompleteGroups) {
    for (const std::string source : {"TWF", "TWFuT", "TWFu\r\nT", "=", "Zg=\r\n"}) {
        SCOPED_TRACE(source);
        try {
            base64Decode(source);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("Invalid source, size is not a multiple of 4", e.what());
        }
        unsigned char out[8];
        EXPECT_THROW(base64DecodeTo(out, source.data(), source.size()), std::runtime_error);
    }
}

TEST(Base64Test, DecodeToRefusesNullBuffers) {
    unsigned char out[3];
    try {
        base64DecodeTo(nullptr, "TWFu", 4);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Invalid parameter", e.what());
    }
    EXPECT_THROW(base64DecodeTo(out, nullptr, 0), std::runtime_error);
}

TEST(Base64Test, DecodedSize) {
    EXPECT_EQ(6u, base64DecodedSize(8));
    EXPECT_EQ(0u, base64DecodedSize(0));
    EXPECT_THROW(base64DecodedSize(6), std::runtime_error);
}
