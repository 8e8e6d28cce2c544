/*
 * Checks the national part of a Cypriot VAT identification number by its shape and by a letter
 * computed from its eight digits.
 */
#include "vindelrules/verifiers/ZypernValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight digits (not starting with 12) and a check letter.
bool ZypernValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer, 1, 8) || (nummer[0] == '1' && nummer[1] == '2')) {
        return false;
    }
    // Replacement values for the digits at odd positions, indexed by the digit; even positions
    // count as they are.
    static constexpr int ungerade[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int s = 0;
    for (int pos = 1; pos <= 8; ++pos) {
        s += pos % 2 == 1 ? ungerade[ziffer(nummer, pos)] : ziffer(nummer, pos);
    }
    // For 10000000 the odd positions give 0, 1, 1 and 1, so the sum is 3 and the letter must be D.
    return nummer[8] == static_cast<char>('A' + s % 26);
}

} // namespace vindelrules_39_0
