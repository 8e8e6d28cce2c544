#pragma once

#include "vindelrules/interfaces/IFeldtypVordefiniert.h"

#include <string>

namespace vindelrules_39_0 {

// The verifier of a predefined field type, by its exact (case-sensitive) type
// name. The verifiers are process-wide; callers never own them. Any other name
// raises std::runtime_error "Ungueltiger Vordefinierter Typ".
const IFeldtypVordefiniert& getFeldtypVerifier(const std::string& typName);

} // namespace vindelrules_39_0
