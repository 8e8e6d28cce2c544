#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The hash of identifiers, fixed to one definition: the classic combine step
// over a 32-bit seed. It is written out here so that no value depends on the
// hash function of a particular Boost version or on the width of size_t.
inline void hashCombine(std::uint32_t& seed, std::uint32_t wert) {
    seed ^= wert + 0x9e3779b9u + (seed << 6) + (seed >> 2);
}

// A signed value as a 32-bit hash (negative values wrap).
inline std::uint32_t hashGanzzahl(std::int64_t wert) {
    return static_cast<std::uint32_t>(wert);
}

// Combine over the characters taken as signed 8-bit values, starting from 0.
inline std::uint32_t hashText(const std::string& text) {
    std::uint32_t seed = 0;
    for (char c : text)
        hashCombine(seed, hashGanzzahl(static_cast<signed char>(c)));
    return seed;
}

// Combine over the values of a sequence (a std::vector, an IndexFolge), starting from 0.
template <typename Folge> std::uint32_t hashFolge(const Folge& werte) {
    std::uint32_t seed = 0;
    for (const auto& w : werte)
        hashCombine(seed, hashGanzzahl(w));
    return seed;
}

} // namespace vindelrules_39_0
