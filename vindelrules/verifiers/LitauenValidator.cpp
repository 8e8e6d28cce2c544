/*
 * Checks numbers of nine or twelve digits, each form with its own pair of weight lists.
 */
#include "vindelrules/verifiers/LitauenValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Check digit over the first n - 1 digits: weights 1, 2, ... modulo 11, and a
// second weighting starting at 3 when that fails.
template <std::size_t N> bool pruefe(const std::string& n, const int (&erste)[N], const int (&zweite)[N]) {
    // N weights cover the digits before the check digit, so it stands at position 9 for eight
    // weights and 12 for eleven.
    const int c = ziffer(n, static_cast<int>(N) + 1);
    // A first remainder of 10 equals no digit, so the second weighting decides; there % 10 turns
    // 10 into 0.
    return gewichteteSumme(n, erste) % 11 == c || gewichteteSumme(n, zweite) % 11 % 10 == c;
}

} // namespace

bool LitauenValidator::validate(const std::string& nummer) const {
    if (!alleZiffern(nummer)) {
        return false;
    }
    if (nummer.size() == 9 && nummer[7] == '1') {
        static constexpr int erste[] = {1, 2, 3, 4, 5, 6, 7, 8};
        static constexpr int zweite[] = {3, 4, 5, 6, 7, 8, 9, 1};
        return pruefe(nummer, erste, zweite);
    }
    if (nummer.size() == 12 && nummer[10] == '1') {
        static constexpr int erste[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
        static constexpr int zweite[] = {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
        return pruefe(nummer, erste, zweite);
    }
    return false;
}

} // namespace vindelrules_39_0
