#pragma once

#include <cstddef>
#include <vector>

namespace vindelrules_39_0 {

// The controller's mask of the dimensions a partial check may narrow: bit 0 the
// USB, bit a index a - 1, the last bit the row. Empty outside a partial check.
using DimensionMaske = std::vector<bool>;

// True when the mask is empty, when j is at or beyond its last position, or when bit j is set.
inline bool dimensionAktiv(const DimensionMaske& maske, std::size_t j) {
    return maske.empty() || j + 1 >= maske.size() || maske[j];
}

// True when the mask is empty or its last bit is set.
inline bool letzteDimensionAktiv(const DimensionMaske& maske) {
    return maske.empty() || maske.back();
}

} // namespace vindelrules_39_0
