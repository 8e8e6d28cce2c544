#include "vindelrules/verifiers/KroatienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eleven digits; the last is the ISO 7064 MOD 11,10 check digit.
bool KroatienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 11 || !alleZiffern(nummer)) {
        return false;
    }
    return mod11_10(nummer.substr(0, 10)) == ziffer(nummer, 11);
}

} // namespace vindelrules_39_0
