#pragma once

namespace vindelrules_39_0 {

// Which rules a run executes, and the kind of a single rule (a rule is FEHLER or
// HINWEIS). Kept as plain int values: the validation mode stores an int and a
// rule body passes its kind as a literal, which the controller keeps by value.
namespace Regelart {
inline constexpr int FEHLER = 0;
inline constexpr int HINWEIS = 1;
inline constexpr int ALLE = 2;
} // namespace Regelart

} // namespace vindelrules_39_0
