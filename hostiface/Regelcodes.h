#pragma once

#include "hostiface/Codetabelle.h"

// The rule codes of the header checks by name, from hostiface/Regelcodes.def: the module reports a
// finding of these checks under its code, and the host's message lookup (IFehlertextLookup) gives
// its text.

namespace tarq {

namespace Regelcode {
#define REGELCODE(name, code, text) inline constexpr int name = code;
#include "hostiface/Regelcodes.def"
#undef REGELCODE
} // namespace Regelcode

struct Regelcodezeile {
    const char* name;
    int code;
    const char* text;
};

inline constexpr Regelcodezeile REGELCODES[] = {
#define REGELCODE(name, code, text) {#name, code, text},
#include "hostiface/Regelcodes.def"
#undef REGELCODE
};

// The row of a code, or null for a number that is not in the table.
constexpr const Regelcodezeile* findeRegelcode(int code) {
    return codetabelle::finde(REGELCODES, &Regelcodezeile::code, code);
}

static_assert(codetabelle::eindeutig(REGELCODES, &Regelcodezeile::code), "a rule code stands in two rows");

} // namespace tarq
