#pragma once

#include <xercesc/util/XercesDefs.hpp>

namespace tarq::qov2 {

// The elements the declaration handlers act on, recognised once per start and end tag by their
// local name, so that the handlers compare a number instead of a text at every level.
enum class ErklElement : unsigned char {
    // Any local name that is not in the table.
    ANDERES,
#define ELEMENT(name) name,
#include "comp/tarqqov2/reader/ErklElemente.def"
#undef ELEMENT
};

// The element whose local name is exactly the zero-terminated name (compared character by
// character, without transcoding); ANDERES for every other name, and for null.
ErklElement erklElementVon(const XMLCh* name);

} // namespace tarq::qov2
