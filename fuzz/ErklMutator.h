#pragma once

// Mutations of a declaration text (EDS or NDS) that know its shapes: they change a field number
// (to another one of the module's field table, a path, an unknown number), an index or an lfdNr, a
// value (to a number, a date, a long text, a text with a special character), an Untersachbereich
// or an enumerated attribute; they add a row, a form instance or an Untersachbereich, remove or
// move a field, or declare XML 1.1. Byte-level mutations that know nothing of the shapes rarely
// get past the reader's checks to the rules and the writer; these keep the document readable
// most of the time and change what the rules and the writer look at.

#include <cstddef>
#include <random>
#include <string>

namespace erkl_fuzz {

using Zufall = std::minstd_rand;

// Changes the text at one place; false when the text has no place of the kind that was drawn.
bool mutiereGestalt(std::string& text, Zufall& zufall);

// Whether the path is that of a field of the module's field table.
bool istFeldpfad(const std::string& pfad);

// Puts one Feld element of spender before one Feld element of text (or before the end of the
// Jahressteuererklaerung); false when either has none.
bool kreuzeFelder(std::string& text, const std::string& spender, Zufall& zufall);

} // namespace erkl_fuzz
