#include "vindelrules/verifiers/LuxemburgValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight characters: the last two are the first six modulo 89.
bool LuxemburgValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8) {
        return false;
    }
    int32_t a = 0;
    int32_t b = 0;
    if (!zahl(nummer, 1, 6, a) || !zahl(nummer, 7, 8, b)) {
        return false;
    }
    return b == a % 89;
}

} // namespace vindelrules_39_0
