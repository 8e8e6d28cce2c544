#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarq::digest {

// MD5 message digest (RFC 1321). Each update() or digest() finalises and returns the digest of
// everything fed so far; the object is not reset by that, so later bytes continue the chain
// (paddings included) instead of starting a new message. The first update() on a new object
// therefore yields the plain RFC 1321 digest of its bytes.
class MD5 {
public:
    static constexpr int DIGEST_LENGTH = 16;

    MD5();
    virtual ~MD5();

    // Feeds length bytes starting at data + offset, then finalises. Returns the 16-byte digest,
    // valid until the next call on this object. A negative offset or length, or a null data
    // pointer with a positive length, throws std::invalid_argument.
    const std::uint8_t* update(const void* data, int offset, int length);

    // Finalises and returns the 16-byte digest.
    const std::uint8_t* digest();

    // Compares the two current digests byte by byte as unsigned bytes: -1, 0 or 1.
    int compareDigest(const MD5& other) const;

private:
    void feed(const std::uint8_t* bytes, std::size_t count);
    void finalise();
    std::size_t bufferPosition() const;

    std::uint32_t bitCountLow;
    std::uint32_t bitCountHigh;
    std::array<std::uint32_t, 4> state;
    std::array<std::uint8_t, 64> buffer;
    std::array<std::uint8_t, DIGEST_LENGTH> digestBytes;
};

} // namespace tarq::digest
