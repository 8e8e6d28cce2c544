#include "util/MersenneTwister.h"

#include <algorithm>

namespace tarq::util {

namespace {

constexpr std::uint32_t MATRIX = 0x9908b0dfu;
constexpr std::uint32_t UPPER_BIT = 0x80000000u;
constexpr std::uint32_t LOWER_BITS = 0x7fffffffu;
constexpr std::uint32_t SEEDING_FACTOR = 1812433253u;

} // namespace

MersenneTwister::MersenneTwister(result_type seed) {
    state[0] = seed;
}

void MersenneTwister::seedUpTo(std::size_t end) {
    for (; seeded < end; ++seeded) {
        const std::uint32_t previous = state[seeded - 1];
        state[seeded] = SEEDING_FACTOR * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(seeded);
    }
}

// The twist of the whole state, one word at a time: word k takes its own and the following
// word's old bits, and word k + 397 (modulo 624), which is old below 227 and already twisted
// from there on, just as the in-place twist of the whole state has them.
MersenneTwister::result_type MersenneTwister::operator()() {
    const std::size_t k = next;
    if (seeded < WORDS) {
        seedUpTo(std::min(k + SHIFT + 1, WORDS));
    }
    const std::size_t following = k + 1 == WORDS ? 0 : k + 1;
    const std::size_t partner = k + SHIFT < WORDS ? k + SHIFT : k + SHIFT - WORDS;
    const std::uint32_t y = (state[k] & UPPER_BIT) | (state[following] & LOWER_BITS);
    state[k] = state[partner] ^ (y >> 1) ^ ((y & 1u) != 0 ? MATRIX : 0u);
    next = following;

    std::uint32_t z = state[k];
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    z ^= z >> 18;
    return z;
}

} // namespace tarq::util
