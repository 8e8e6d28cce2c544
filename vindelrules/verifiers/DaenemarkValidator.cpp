#include "vindelrules/verifiers/DaenemarkValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight digits not starting with 0 whose weighted sum is divisible by 11.
bool DaenemarkValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8 || !alleZiffern(nummer) || nummer[0] == '0') {
        return false;
    }
    static constexpr int gewichte[] = {2, 7, 6, 5, 4, 3, 2, 1};
    return gewichteteSumme(nummer, gewichte) % 11 == 0;
}

} // namespace vindelrules_39_0
