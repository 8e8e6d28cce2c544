#include "digest/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using tarq::digest::MD5;

namespace {

std::string hex(const std::uint8_t* digest) {
    std::string text;
    char pair[3];
    for (int i = 0; i < MD5::DIGEST_LENGTH; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

std::string md5Of(const std::string& message) {
    MD5 md5;
    return hex(md5.update(message.data(), 0, static_cast<int>(message.size())));
}

struct DigestCase {
    const char* message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const DigestCase RFC1321_SUITE[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

} // namespace

TEST(MD5Test, FirstUpdateGivesRfc1321Digest) {
    for (const auto& c : RFC1321_SUITE) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.digest, md5Of(c.message));
    }
}

TEST(MD5Test, DigestOfNewObjectIsThatOfEmptyMessage) {
    MD5 md5;
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", hex(md5.digest()));
}

TEST(MD5Test, MessagesAroundTheBlockAndPaddingBoundaries) {
    // Lengths 55, 56, 63, 64 and 65 put the padding into one or two blocks; values from the
    // widely published digests of runs of "a".
    const DigestCase runs[] = {
        {"55", "ef1772b6dff9a122358552954ad0df65"}, {"56", "3b0c8ac703f828b04c6c197006d17218"},
        {"63", "b06521f39153d618550606be297466d5"}, {"64", "014842d480b571495a4a0363793f7367"},
        {"65", "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.digest, md5Of(std::string(std::stoul(c.message), 'a')));
    }
}

TEST(MD5Test, OffsetSelectsTheFedBytes) {
    MD5 md5;
    EXPECT_EQ("4a8a08f09d37b73795649038408b5f33", hex(md5.update("abc", 2, 1)));
}

TEST(MD5Test, LaterCallsContinueTheChainInsteadOfRestarting) {
    MD5 first;
    first.update("abc", 0, 3);
    const std::string afterAbc = hex(first.digest());
    EXPECT_NE("900150983cd24fb0d6963f7d28e17f72", afterAbc);

    // The continuation is deterministic: the same chain on another object gives the same digest.
    MD5 second;
    second.update("abc", 0, 3);
    EXPECT_EQ(afterAbc, hex(second.digest()));
    EXPECT_EQ(0, first.compareDigest(second));

    // Feeding in two calls differs from feeding at once, because the first call pads.
    MD5 split;
    split.update("ab", 0, 2);
    EXPECT_NE("900150983cd24fb0d6963f7d28e17f72", hex(split.update("c", 0, 1)));
}

TEST(MD5Test, CompareDigestOrdersUnsignedBytes) {
    // MD5("a") begins with 0x0c, MD5("abc") with 0x90: the second is larger as unsigned bytes.
    MD5 a;
    a.update("a", 0, 1);
    MD5 abc;
    abc.update("abc", 0, 3);
    EXPECT_EQ(-1, a.compareDigest(abc));
    EXPECT_EQ(1, abc.compareDigest(a));
}

TEST(MD5Test, RefusesInvalidRanges) {
    MD5 md5;
    EXPECT_THROW(md5.update("abc", -1, 1), std::invalid_argument);
    EXPECT_THROW(md5.update("abc", 0, -1), std::invalid_argument);
    EXPECT_THROW(md5.update(nullptr, 0, 1), std::invalid_argument);
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", hex(MD5().update(nullptr, 0, 0)));
}
