#include "vindelrules/verifiers/IrlandValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Value of the check letter: A-V 1-22, W 0; -1 for anything else.
int pruefbuchstabe(char c) {
    if (c >= 'A' && c <= 'V') {
        return c - 'A' + 1;
    }
    return c == 'W' ? 0 : -1;
}

int summe(const std::string& ziffern) {
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2};
    return gewichteteSumme(ziffern, gewichte);
}

} // namespace

bool IrlandValidator::validate(const std::string& nummer) const {
    if (nummer.size() == 8 && istGrossbuchstabe(nummer[1])) {
        // Old form: digit, letter, five digits, check letter; the first digit
        // moves behind the five and a 0 goes in front.
        if (!istZiffer(nummer[0]) || !alleZiffern(nummer, 3, 7)) {
            return false;
        }
        const std::string umgestellt = "0" + nummer.substr(2, 5) + nummer.substr(0, 1);
        return summe(umgestellt) % 23 == pruefbuchstabe(nummer[7]);
    }
    if (nummer.size() == 8 && istZiffer(nummer[1])) {
        if (!alleZiffern(nummer, 1, 7)) {
            return false;
        }
        return summe(nummer) % 23 == pruefbuchstabe(nummer[7]);
    }
    if (nummer.size() == 9) {
        // New form: seven digits, check letter, a letter A-I that enters the sum.
        if (!alleZiffern(nummer, 1, 7) || nummer[8] < 'A' || nummer[8] > 'I') {
            return false;
        }
        const int x9 = nummer[8] - 'A' + 1;
        return (summe(nummer) + 9 * x9) % 23 == pruefbuchstabe(nummer[7]);
    }
    return false;
}

} // namespace vindelrules_39_0
