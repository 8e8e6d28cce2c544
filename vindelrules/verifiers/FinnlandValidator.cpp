#include "vindelrules/verifiers/FinnlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight digits with a modulus 11 check digit; remainder 1 has no check digit.
bool FinnlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8 || !alleZiffern(nummer)) {
        return false;
    }
    static constexpr int gewichte[] = {7, 9, 10, 5, 8, 4, 2};
    const int r = gewichteteSumme(nummer, gewichte) % 11;
    if (r == 1) {
        return false;
    }
    return (r == 0 ? 0 : 11 - r) == ziffer(nummer, 8);
}

} // namespace vindelrules_39_0
