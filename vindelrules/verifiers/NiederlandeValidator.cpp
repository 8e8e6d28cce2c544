#include "vindelrules/verifiers/NiederlandeValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// ISO 7064 MOD 97-10 over "NL" and the national part; letters count 10-35,
// "+" 36 and "*" 37. Any other character fails.
bool pruefeMod97(const std::string& nummer) {
    int rest = 0;
    auto nimm = [&rest](int ziffer) { rest = (10 * rest + ziffer) % 97; };
    for (char c : "NL" + nummer) {
        if (istZiffer(c)) {
            nimm(c - '0');
            continue;
        }
        int wert = 0;
        if (istGrossbuchstabe(c)) {
            wert = c - 'A' + 10;
        } else if (c == '+') {
            wert = 36;
        } else if (c == '*') {
            wert = 37;
        } else {
            return false;
        }
        nimm(wert / 10);
        nimm(wert % 10);
    }
    return rest == 1;
}

} // namespace

// Twelve characters ending in a two-digit number: either nine digits with a
// weighted check digit followed by "B", or a number that passes MOD 97-10.
bool NiederlandeValidator::validate(const std::string& nummer) const {
    // The two last characters must be digits themselves: a sign would let "+1"
    // pass as a number.
    if (nummer.size() != 12 || !alleZiffern(nummer, 11, 12)) {
        return false;
    }
    const bool b = nummer[9] == 'B';
    int32_t k = 0;
    zahl(nummer, 11, 12, k);
    if (k == 0) {
        return false;
    }
    const bool mod97Offen = k >= 2 && k <= 98;
    if (alleZiffern(nummer, 1, 9)) {
        static constexpr int gewichte[] = {9, 8, 7, 6, 5, 4, 3, 2};
        const int r = gewichteteSumme(nummer, gewichte) % 11;
        if (r == ziffer(nummer, 9) && r != 10 && b) {
            return true;
        }
    }
    return mod97Offen && pruefeMod97(nummer);
}

} // namespace vindelrules_39_0
