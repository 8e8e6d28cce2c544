#include "vindelrules/verifiers/BelgienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Ten digits starting with 0 or 1; the last two are 97 minus the first eight modulo 97.
bool BelgienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 10 || (nummer[0] != '0' && nummer[0] != '1')) {
        return false;
    }
    int32_t a = 0;
    int32_t b = 0;
    if (!zahl(nummer, 1, 8, a) || !zahl(nummer, 9, 10, b)) {
        return false;
    }
    return b == 97 - (a % 97);
}

} // namespace vindelrules_39_0
