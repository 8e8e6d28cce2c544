/*
 * Accepts a number when its province office is one of the permitted values and its check digit
 * fits.
 */
#include "vindelrules/verifiers/ItalienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eleven digits: company number, province office (8-10) and a Luhn check digit.
bool ItalienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 11 || !alleZiffern(nummer)) {
        return false;
    }
    int32_t amt = 0;
    zahl(nummer, 8, 10, amt);
    if (!((amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999)) {
        return false;
    }
    int s = 0;
    for (int pos = 1; pos <= 10; ++pos) {
        // Even positions are doubled. A sum of 43 asks for check digit 7; the outer % 10 below
        // turns the 10 of a sum such as 40 into 0.
        s += pos % 2 == 1 ? ziffer(nummer, pos) : verdoppelt(ziffer(nummer, pos));
    }
    return (10 - s % 10) % 10 == ziffer(nummer, 11);
}

} // namespace vindelrules_39_0
