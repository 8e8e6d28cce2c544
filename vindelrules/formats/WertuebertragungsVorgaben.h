#pragma once

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IApplikationsBed.h"

namespace vindelrules_39_0 {

// What the value-transfer services hand to the module validator's full check when they
// validate source data on their own account: no application conditions, and the default
// validation mode (gesamtPruefung, ALLE, no settings, no tax-number definitions) whose reference
// time is the local time at which the module was loaded. Both are created at loading and never
// change; callers only read them.
const ApplikationsBedingungen& keineApplikationsBedingungen();
const ValidierungsModus& wertuebertragungsModus();

} // namespace vindelrules_39_0
