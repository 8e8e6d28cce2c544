#include "vindelrules/verifiers/EstlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Nine digits starting with 10 and a weighted check digit (weights 3, 7, 1).
bool EstlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer) || nummer[0] != '1' || nummer[1] != '0') {
        return false;
    }
    static constexpr int gewichte[] = {3, 7, 1, 3, 7, 1, 3, 7};
    return (10 - gewichteteSumme(nummer, gewichte) % 10) % 10 == ziffer(nummer, 9);
}

} // namespace vindelrules_39_0
