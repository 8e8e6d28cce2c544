#pragma once

#include "util/MersenneTwister.h"

#include <cstdint>
#include <set>
#include <string>

namespace tarq::util {

// Random numbers and short random texts over a 32-bit Mersenne Twister. The default seed is the
// MD5 digest of the current local time in milliseconds, the process id and the processor clock,
// so two generators made at the same moment in the same process may draw the same values.
class Random {
public:
    // The characters of random texts: digits and capitals without "0" and "O", which are easily
    // mistaken for each other.
    static constexpr const char* ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

    Random();
    explicit Random(std::uint32_t seed);

    // A uniformly drawn int from min to max - 1; std::range_error when min is not below max.
    int nextInt(int min, int max);
    // A uniformly drawn int from 0 to 2147483647.
    int nextInt();

    // A text of length characters of ALPHABET that contains none of the excluded texts: whenever
    // the text has the length, every excluded text is removed from it (in the set's order) and
    // drawing goes on until the length holds again. std::invalid_argument for a length below 1;
    // std::runtime_error when the excluded texts let no text through after many attempts.
    std::string randomString(int length, const std::set<std::string>& excluded);
    std::string randomString(int length);

private:
    MersenneTwister engine;
};

} // namespace tarq::util
