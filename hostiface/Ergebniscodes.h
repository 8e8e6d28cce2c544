#pragma once

#include "hostiface/Codetabelle.h"

// The system's result codes by name, from hostiface/Ergebniscodes.def. They stand in the namespace
// tarq::Ergebniscode, which the host's interfaces, the module, the stand-ins and the command line
// share, so that each of them names a code the same way.

namespace tarq {

namespace Ergebniscode {
#define ERGEBNISCODE(name, nummer, bedeutung) inline constexpr int name = nummer;
#include "hostiface/Ergebniscodes.def"
#undef ERGEBNISCODE
} // namespace Ergebniscode

struct Ergebniscodezeile {
    const char* name;
    int nummer;
    const char* bedeutung;
};

inline constexpr Ergebniscodezeile ERGEBNISCODES[] = {
#define ERGEBNISCODE(name, nummer, bedeutung) {#name, nummer, bedeutung},
#include "hostiface/Ergebniscodes.def"
#undef ERGEBNISCODE
};

// The row of a code, or null for a number that is not in the table.
constexpr const Ergebniscodezeile* findeErgebniscode(int nummer) {
    return codetabelle::finde(ERGEBNISCODES, &Ergebniscodezeile::nummer, nummer);
}

static_assert(codetabelle::eindeutig(ERGEBNISCODES, &Ergebniscodezeile::nummer),
              "a result code stands in two rows");

} // namespace tarq
