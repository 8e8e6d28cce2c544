#include "vindelrules/verifiers/DeutschlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Nine digits not starting with 0; the last is the ISO 7064 MOD 11,10 check digit.
bool DeutschlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer) || nummer[0] == '0') {
        return false;
    }
    return mod11_10(nummer.substr(0, 8)) == ziffer(nummer, 9);
}

} // namespace vindelrules_39_0
