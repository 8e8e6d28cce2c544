#include "vindelrules/verifiers/SlowenienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Eight digits not starting with 0 with a modulus 11 check digit; remainder 0
// has none, remainder 1 gives 0.
bool SlowenienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 8 || !alleZiffern(nummer) || nummer[0] == '0') {
        return false;
    }
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2};
    const int r = gewichteteSumme(nummer, gewichte) % 11;
    if (r == 0) {
        return false;
    }
    return (r == 1 ? 0 : 11 - r) == ziffer(nummer, 8);
}

} // namespace vindelrules_39_0
