#pragma once

#include <cstdint>
#include <string_view>

namespace vindelrules_39_0 {

// Index numbers with a reserved meaning. They are shared by every component of
// the runtime and by the callers that build identifiers for it.
namespace ReservierterIndex {
// The occurrence lies in no Untersachbereich; templates write it as their first index.
inline constexpr std::int32_t KEIN_USB = -2;
// Not given: in patterns it matches every value, in interval restriction it leaves
// the dimension unrestricted.
inline constexpr std::int32_t NICHT_ANGEGEBEN = 0;
// Template notation "e": take the value of the current iteration state.
inline constexpr std::int32_t AKTUELL = -1;
// The dimension is a semantic index; its value travels in the SemanticIndexSpec.
inline constexpr std::int32_t SEMANTISCH = -4;
// An index that cannot be determined (message placeholders print "?").
inline constexpr std::int32_t UNBESTIMMT = -5;
// Iterate over the semantic values of this dimension; becomes SEMANTISCH in the
// identifiers made from it.
inline constexpr std::int32_t SEMANTISCH_ITERIEREN = -6;

// The decimal forms that the template notation compares index tokens with.
inline constexpr std::string_view KEIN_USB_TEXT = "-2";
inline constexpr std::string_view SEMANTISCH_TEXT = "-4";
inline constexpr std::string_view SEMANTISCH_ITERIEREN_TEXT = "-6";
} // namespace ReservierterIndex

} // namespace vindelrules_39_0
