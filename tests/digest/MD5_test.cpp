#include "digest/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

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

// Chains of updates over the bytes i * 7 + 3, then digest(): the updates of the given lengths each
// pad and finalise, so the chains cross the block and padding boundaries in every way (the first
// is the shape of a generator's seed: 8, 4 and 4 bytes). Digests as this implementation has
// always given them.
TEST(MD5Test, ChainedUpdatesGiveTheirKnownDigests) {
    struct Kette {
        std::vector<int> laengen;
        const char* digest;
    };
    const Kette ketten[] = {
        {{8, 4, 4}, "d4fd235cfcd9fc99c163fbbcfff90e19"},
        {{0, 0}, "e1dff3a5fb170c7a08cce360a5056e5e"},
        {{55, 1}, "6d6a82efce0755f81c46c59f5f22ac2e"},
        {{56, 8}, "4c0eb6c2b1c0dec8cce27af98547778b"},
        {{63, 2}, "5b8e01b4f469d56315115f94c18593a8"},
        {{64, 64}, "1b5ad77a5c2d917302d96f3cea0f119e"},
        {{1, 119}, "c90b7ff327b587d308db8a9b250b49ee"},
        {{200}, "6222c419dbe3624524a07287d0a586b4"},
        {{56, 56, 56}, "c53ddc4cd64be432771961fa04ac3193"},
        {{3, 61, 0, 129}, "c2eec05b0ff3d11bea94161ca7b53035"},
    };
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    for (const Kette& kette : ketten) {
        std::string name;
        for (int laenge : kette.laengen) {
            name += std::to_string(laenge) + " ";
        }
        SCOPED_TRACE(name);
        MD5 md5;
        for (int laenge : kette.laengen) {
            md5.update(bytes, 0, laenge);
        }
        EXPECT_EQ(kette.digest, hex(md5.digest()));
    }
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
