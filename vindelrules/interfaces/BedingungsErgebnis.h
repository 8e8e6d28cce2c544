#pragma once

#include <cstdint>

namespace vindelrules_39_0 {

// The three-valued answer of every rule operator and comparison. Rule bodies
// compare it with NICHT_ERFUELLT only; the other two values count alike.
using BedingungsErgebnis = std::int32_t;

namespace Bedingung {
inline constexpr BedingungsErgebnis ERFUELLT = 0;
// Holds, but rests on an empty or bounded (uncertain) operand.
inline constexpr BedingungsErgebnis ERFUELLT_UNSICHER = 1;
// Does not hold or cannot be evaluated.
inline constexpr BedingungsErgebnis NICHT_ERFUELLT = 2;
} // namespace Bedingung

} // namespace vindelrules_39_0
