#include "vindelrules/verifiers/LettlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Legal entities: a weighted check digit.
bool pruefeGewichtet(const std::string& n) {
    static constexpr int gewichte[] = {9, 1, 4, 8, 3, 10, 2, 5, 7, 6};
    const int r = gewichteteSumme(n, gewichte) % 11;
    if (r == 4) {
        return false;
    }
    const int d11 = ziffer(n, 11);
    return d11 == 3 - r || d11 == 14 - r;
}

} // namespace

// Eleven digits: either a weighted check digit or a personal code beginning with
// the date of birth.
bool LettlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 11 || !alleZiffern(nummer)) {
        return false;
    }
    return pruefeGewichtet(nummer) || istGueltigesDatum(nummer.substr(0, 6), "ddMMyy");
}

} // namespace vindelrules_39_0
