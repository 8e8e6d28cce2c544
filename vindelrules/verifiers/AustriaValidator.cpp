#include "vindelrules/verifiers/AustriaValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

// "U" and eight digits; the last is a Luhn-like check digit over the seven before it.
bool AustriaValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || nummer[0] != 'U' || !alleZiffern(nummer, 2, 9)) {
        return false;
    }
    const int s = ziffer(nummer, 2) + ziffer(nummer, 4) + ziffer(nummer, 6) + ziffer(nummer, 8) +
                  verdoppelt(ziffer(nummer, 3)) + verdoppelt(ziffer(nummer, 5)) +
                  verdoppelt(ziffer(nummer, 7)) + 4;
    return (10 - s % 10) % 10 == ziffer(nummer, 9);
}

} // namespace vindelrules_39_0
