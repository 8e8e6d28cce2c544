#include "vindelrules/verifiers/RumaenienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Five to ten digits, padded with zeros to ten; the last is a modulus 11 check digit.
bool RumaenienValidator::validate(const std::string& nummer) const {
    if (nummer.size() < 5 || nummer.size() > 10) {
        return false;
    }
    const std::string n = std::string(10 - nummer.size(), '0') + nummer;
    if (!alleZiffern(n)) {
        return false;
    }
    static constexpr int gewichte[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
    const int r = 10 * gewichteteSumme(n, gewichte) % 11;
    return (r == 10 ? 0 : r) == ziffer(n, 10);
}

} // namespace vindelrules_39_0
