#include "vindelrules/verifiers/MaltaValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight characters: six digits from 100001 and a two-digit modulus 37 check.
bool MaltaValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8) {
        return false;
    }
    int32_t a = 0;
    int32_t b = 0;
    if (!zahl(nummer, 1, 6, a) || a < 100001 || !zahl(nummer, 7, 8, b) || !alleZiffern(nummer, 1, 6)) {
        return false;
    }
    static constexpr int gewichte[] = {3, 4, 6, 7, 8, 9};
    return 37 - gewichteteSumme(nummer, gewichte) % 37 == b;
}

} // namespace vindelrules_39_0
