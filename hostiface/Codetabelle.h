#pragma once

#include <cstddef>

// What the tables of codes (hostiface/Ergebniscodes.h, hostiface/Regelcodes.h) share: the row of a
// number, and the check that no number stands in two rows.

namespace tarq::codetabelle {

// The row whose field `nummer` holds wert, or null.
template <class Zeile, std::size_t N>
constexpr const Zeile* finde(const Zeile (&tabelle)[N], int Zeile::*nummer, int wert) {
    for (const Zeile& zeile : tabelle) {
        if (zeile.*nummer == wert) {
            return &zeile;
        }
    }
    return nullptr;
}

// A name twice is refused by the constants made of a table; a number twice would let two names
// stand for one code, which the tables exist to prevent.
template <class Zeile, std::size_t N>
constexpr bool eindeutig(const Zeile (&tabelle)[N], int Zeile::*nummer) {
    for (const Zeile& zeile : tabelle) {
        if (finde(tabelle, nummer, zeile.*nummer) != &zeile) {
            return false;
        }
    }
    return true;
}

} // namespace tarq::codetabelle
