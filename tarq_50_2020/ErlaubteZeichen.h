#pragma once

#include "vindelrules/interfaces/IMetaDataValidierung.h"

namespace tarq_50_2020 {

// The UTF-16 code units that field values of this module may contain (the formal check rejects
// any other): line feed, carriage return and the printable part of ISO-8859-15 without the
// no-break space, the soft hyphen and U+00A9, U+00B6, U+00B7.
vindelrules_39_0::ErlaubteZeichenMenge erlaubteZeichen();

} // namespace tarq_50_2020
