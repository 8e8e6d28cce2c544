#include "vindelrules/verifiers/PortugalValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Nine digits with a modulus 11 check digit; remainders 0 and 1 give 0.
bool PortugalValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer)) {
        return false;
    }
    static constexpr int gewichte[] = {9, 8, 7, 6, 5, 4, 3, 2};
    const int r = gewichteteSumme(nummer, gewichte) % 11;
    return (r <= 1 ? 0 : 11 - r) == ziffer(nummer, 9);
}

} // namespace vindelrules_39_0
