#include "digest/MD5.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tarq::digest {

namespace {

constexpr std::array<std::uint32_t, 4> INITIAL_STATE = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

#include "digest/MD5Constants.inc"

constexpr std::uint32_t rotateLeft(std::uint32_t x, unsigned n) {
    return (x << n) | (x >> (32 - n));
}

std::uint32_t readLittleEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void writeLittleEndian(std::uint32_t value, std::uint8_t* p) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// One of the 64 steps of the compression function; the step number picks the round's function,
// the message word and the rotation at compile time.
template <unsigned step>
[[gnu::always_inline]] inline void compress(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c,
                                            std::uint32_t& d, const std::uint32_t* x) {
    constexpr unsigned round = step / 16;
    std::uint32_t f;
    unsigned word;
    if constexpr (round == 0) {
        f = (b & c) | (~b & d);
        word = step;
    } else if constexpr (round == 1) {
        f = (b & d) | (c & ~d);
        word = (5 * step + 1) % 16;
    } else if constexpr (round == 2) {
        f = b ^ c ^ d;
        word = (3 * step + 5) % 16;
    } else {
        f = c ^ (b | ~d);
        word = (7 * step) % 16;
    }
    const std::uint32_t rotated =
        rotateLeft(a + f + x[word] + STEP_CONSTANTS[step], ROUND_SHIFTS[round][step % 4]);
    a = d;
    d = c;
    c = b;
    b = b + rotated;
}

template <std::size_t... steps>
[[gnu::always_inline]] inline void compressAll(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c,
                                               std::uint32_t& d, const std::uint32_t* x,
                                               std::index_sequence<steps...>) {
    (compress<steps>(a, b, c, d, x), ...);
}

// The MD5 compression function over one 64-byte block, its steps written out by the compiler.
void transform(std::array<std::uint32_t, 4>& state, const std::uint8_t* block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = readLittleEndian(block + 4 * i);
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    compressAll(a, b, c, d, x, std::make_index_sequence<64>());
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

MD5::MD5() : bitCountLow(0), bitCountHigh(0), state(INITIAL_STATE), buffer{}, digestBytes{} {}

MD5::~MD5() = default;

std::size_t MD5::bufferPosition() const {
    return (bitCountLow >> 3) & 0x3F;
}

void MD5::feed(const std::uint8_t* bytes, std::size_t count) {
    std::size_t position = bufferPosition();
    // The bit count is a 64-bit number held in two words: one addition of all the bits fed.
    const std::uint64_t bits = ((static_cast<std::uint64_t>(bitCountHigh) << 32) | bitCountLow) +
                               (static_cast<std::uint64_t>(count) << 3);
    bitCountLow = static_cast<std::uint32_t>(bits);
    bitCountHigh = static_cast<std::uint32_t>(bits >> 32);
    // Whole blocks go through the buffer too, since the buffer must hold the last block's bytes
    // afterwards (a finalisation keeps them).
    while (count > 0) {
        const std::size_t taken = std::min(count, buffer.size() - position);
        std::memcpy(buffer.data() + position, bytes, taken);
        bytes += taken;
        count -= taken;
        position += taken;
        if (position == buffer.size()) {
            transform(state, buffer.data());
            position = 0;
        }
    }
}

void MD5::finalise() {
    const std::uint32_t lengthLow = bitCountLow;
    const std::uint32_t lengthHigh = bitCountHigh;

    static constexpr std::array<std::uint8_t, 120> PADDING = {0x80};
    const std::size_t position = bufferPosition();
    feed(PADDING.data(), position < 56 ? 56 - position : 120 - position);

    // The length goes into a block of its own rather than into the buffer: the buffer's last
    // eight bytes keep their content for any bytes fed after this finalisation.
    std::array<std::uint8_t, 64> last;
    std::memcpy(last.data(), buffer.data(), 56);
    writeLittleEndian(lengthLow, last.data() + 56);
    writeLittleEndian(lengthHigh, last.data() + 60);
    transform(state, last.data());

    for (std::size_t i = 0; i < state.size(); ++i) {
        writeLittleEndian(state[i], digestBytes.data() + 4 * i);
    }
}

const std::uint8_t* MD5::update(const void* data, int offset, int length) {
    if (offset < 0 || length < 0 || (data == nullptr && length > 0)) {
        throw std::invalid_argument("MD5::update: ungueltiger Datenbereich");
    }
    if (length > 0) {
        feed(static_cast<const std::uint8_t*>(data) + offset, static_cast<std::size_t>(length));
    }
    finalise();
    return digestBytes.data();
}

const std::uint8_t* MD5::digest() {
    finalise();
    return digestBytes.data();
}

int MD5::compareDigest(const MD5& other) const {
    for (std::size_t i = 0; i < digestBytes.size(); ++i) {
        if (digestBytes[i] != other.digestBytes[i]) {
            return digestBytes[i] < other.digestBytes[i] ? -1 : 1;
        }
    }
    return 0;
}

} // namespace tarq::digest
