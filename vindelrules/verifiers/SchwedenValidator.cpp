/*
 * Accepts a number when both its Luhn check digit and its ending fit.
 */
#include "vindelrules/verifiers/SchwedenValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Ten digits with a Luhn check digit, followed by "01".
bool SchwedenValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 12 || !alleZiffern(nummer, 1, 10)) {
        return false;
    }
    int s = 0;
    for (int pos = 1; pos <= 9; ++pos) {
        // Doubling falls on the odd positions, so the digit next to the check digit is doubled; a
        // sum of 43 asks for 7, a sum of 40 for 0.
        s += pos % 2 == 1 ? verdoppelt(ziffer(nummer, pos)) : ziffer(nummer, pos);
    }
    int32_t endung = 0;
    return (10 - s % 10) % 10 == ziffer(nummer, 10) && zahl(nummer, 11, 12, endung) && endung == 1;
}

} // namespace vindelrules_39_0
