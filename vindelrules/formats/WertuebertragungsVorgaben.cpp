#include "vindelrules/formats/WertuebertragungsVorgaben.h"

namespace vindelrules_39_0 {

const ApplikationsBedingungen& keineApplikationsBedingungen() {
    static const ApplikationsBedingungen keine;
    return keine;
}

const ValidierungsModus& wertuebertragungsModus() {
    static const ValidierungsModus modus;
    return modus;
}

namespace {

// Fixes the reference time at loading rather than at the first transfer.
[[maybe_unused]] const bool angelegt = (keineApplikationsBedingungen(), wertuebertragungsModus(), true);

} // namespace

} // namespace vindelrules_39_0
