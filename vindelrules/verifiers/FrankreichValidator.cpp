#include "vindelrules/verifiers/FrankreichValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Value of a character of the letter key: digits 0-9, letters without I and O
// 10-33; -1 for anything else.
int schluesselwert(char c) {
    if (istZiffer(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'H') {
        return c - 'A' + 10;
    }
    if (c >= 'J' && c <= 'N') {
        return c - 'J' + 18;
    }
    if (c >= 'P' && c <= 'Z') {
        return c - 'P' + 23;
    }
    return -1;
}

// Two key digits computed from the nine-digit SIREN.
bool pruefeZiffernschluessel(const std::string& n) {
    int32_t k = 0;
    int64_t siren = 0;
    if (!alleZiffern(n, 3, 11) || !zahl(n, 1, 2, k) || !zahl(n, 3, 11, siren)) {
        return false;
    }
    return k == (100 * siren + 12) % 97;
}

// Key of newer numbers containing at least one letter.
bool pruefeBuchstabenschluessel(const std::string& n) {
    const int x1 = schluesselwert(n[0]);
    const int x2 = schluesselwert(n[1]);
    if (x1 < 0 || x2 < 0) {
        return false;
    }
    int64_t s = 0;
    if (istZiffer(n[0])) {
        if (istZiffer(n[1])) {
            return false;
        }
        s = 24 * x1 + x2 - 10;
    } else {
        s = 34 * x1 + x2 - 100;
    }
    int64_t siren = 0;
    if (!zahl(n, 3, 11, siren)) {
        return false;
    }
    return s % 11 == (siren + s / 11 + 1) % 11;
}

} // namespace

bool FrankreichValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 11) {
        return false;
    }
    return pruefeZiffernschluessel(nummer) || pruefeBuchstabenschluessel(nummer);
}

} // namespace vindelrules_39_0
