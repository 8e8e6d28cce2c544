#pragma once

#include <string>

namespace vindelrules_39_0 {

// Reads a whole decimal int the way boost::lexical_cast<int> does (an optional
// sign, then digits only, within the range of int), but never consults the
// global locale. Anything else throws boost::bad_lexical_cast.
int leseGanzzahl(const std::string& text);

} // namespace vindelrules_39_0
