#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarq::util {

// The standard 32-bit Mersenne Twister (MT19937 with its standard seeding): for every seed it
// draws exactly the numbers of std::mt19937. It does its work as the numbers are drawn instead of
// ahead: each state word is twisted just before it is drawn, and the seeding words are computed
// only as far as the twist has needed them. A generator made for a few draws, as each random
// value of this system is, so costs some hundred steps instead of the 1248 that seeding and the
// first twist of the whole state take.
class MersenneTwister {
public:
    using result_type = std::uint32_t;

    explicit MersenneTwister(result_type seed);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    result_type operator()();

private:
    static constexpr std::size_t WORDS = 624;
    static constexpr std::size_t SHIFT = 397;

    // Computes the seeding words up to (not including) the index.
    void seedUpTo(std::size_t end);

    std::array<result_type, WORDS> state;
    // The word drawn next; it is twisted first.
    std::size_t next = 0;
    // The seeding words computed so far: the twist reads no word at or beyond it.
    std::size_t seeded = 1;
};

} // namespace tarq::util
