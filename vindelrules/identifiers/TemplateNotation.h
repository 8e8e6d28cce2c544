#pragma once

#include "vindelrules/identifiers/RtIdentifierTemplate.h"

#include <string>

namespace vindelrules_39_0 {

// Reads the compact template notation of messages and metadata:
//   name@first@further...[->attribut][#semantic]
// for example "3001401@-2@e@1-99". An index token "e" is -1, "-2", "-4" and
// "-6" are taken as they stand, anything else is "a" or "a-b". The semantic
// text is empty (an empty text spec), quoted (a text spec) or itself a
// template. Parsed templates are path templates (kind 2).
// A token that is no integer throws boost::bad_lexical_cast; a text without
// the first index token throws invalid_argument.
RtIdentifierTemplate parseTemplate(const std::string& text);

} // namespace vindelrules_39_0
