#pragma once

#include "vindelrules/interfaces/IVRValidator.h"

namespace tarq::ust {
class UStSchrittVorrat;
}

namespace tarq::ust {

// The module's one validator, created on the first call (thread-safe) and kept until the
// module is unloaded. Registration, data processing and select lists share it.
vindelrules_39_0::IVRValidator& getVRValidator();

// The step trees of the module's validator, shared by its data-processing services; made on the
// first call and gone before the validator.
UStSchrittVorrat& getSchrittVorrat();

} // namespace tarq::ust
