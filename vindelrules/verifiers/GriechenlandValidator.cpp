#include "vindelrules/verifiers/GriechenlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Nine digits; the last is the sum weighted by powers of two modulo 11, then modulo 10.
bool GriechenlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer)) {
        return false;
    }
    static constexpr int gewichte[] = {256, 128, 64, 32, 16, 8, 4, 2};
    return gewichteteSumme(nummer, gewichte) % 11 % 10 == ziffer(nummer, 9);
}

} // namespace vindelrules_39_0
