/*
 * Checks the national part of a Hungarian VAT identification number by its length, its digits and
 * a weighted sum modulo 10.
 */
#include "vindelrules/verifiers/UngarnValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight digits with a weighted check digit (weights 9, 7, 3, 1).
bool UngarnValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8 || !alleZiffern(nummer)) {
        return false;
    }
    static constexpr int gewichte[] = {9, 7, 3, 1, 9, 7, 3};
    const int r = gewichteteSumme(nummer, gewichte) % 10;
    // For 1234567 the sum is 144, which leaves 4, so 12345676 passes.
    return (r == 0 ? 0 : 10 - r) == ziffer(nummer, 8);
}

} // namespace vindelrules_39_0
