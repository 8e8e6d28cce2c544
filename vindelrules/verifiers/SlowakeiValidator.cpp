#include "vindelrules/verifiers/SlowakeiValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// Ten digits, the third one of 2, 3, 4, 7, 8, 9; the whole number is divisible by 11.
bool SlowakeiValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 10 || !alleZiffern(nummer)) {
        return false;
    }
    const char dritte = nummer[2];
    if (dritte != '2' && dritte != '3' && dritte != '4' && dritte != '7' && dritte != '8' && dritte != '9') {
        return false;
    }
    int64_t n = 0;
    if (!zahl(nummer, 1, 10, n)) {
        return false;
    }
    return n > 999999999 && n % 11 == 0;
}

} // namespace vindelrules_39_0
