#pragma once

namespace vindelrules_39_0 {

// Common base of the country checks of VAT identification numbers; it has no
// operations of its own and marks a class as one of the registered checks.
class UstIdNrValidatorBase {};

} // namespace vindelrules_39_0
