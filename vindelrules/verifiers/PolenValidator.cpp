#include "vindelrules/verifiers/PolenValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Ten digits with a modulus 11 check digit; remainder 10 has no check digit.
bool PolenValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 10 || !alleZiffern(nummer)) {
        return false;
    }
    static constexpr int gewichte[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    const int r = gewichteteSumme(nummer, gewichte) % 11;
    return r != 10 && r == ziffer(nummer, 10);
}

} // namespace vindelrules_39_0
