/*
 * Checks British VAT numbers, choosing the rule by length: five characters for public bodies, nine
 * or twelve for standard numbers. The check digits cover the first nine digits only; a branch
 * suffix merely has to be a number other than 000.
 */
#include "vindelrules/verifiers/BritannienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

bool liegtIn(int32_t wert, int32_t von, int32_t bis) {
    return wert >= von && wert <= bis;
}

// Government departments (GD000-GD499) and health authorities (HA500-HA999).
bool pruefeBehoerde(const std::string& nummer) {
    int32_t a = 0;
    if (!zahl(nummer, 3, 5, a)) {
        return false;
    }
    const std::string art = nummer.substr(0, 2);
    return (art == "GD" && a <= 499) || (art == "HA" && a >= 500 && a <= 999);
}

// Nine digits with a modulus 97 check (old and new ranges), optionally followed
// by a three-digit branch number.
bool pruefeStandard(const std::string& nummer) {
    int32_t wert = 0;
    if (nummer.size() == 12 && (!zahl(nummer, 10, 12, wert) || wert == 0)) {
        return false;
    }
    if (!zahl(nummer, 1, 9, wert) || wert == 0 || !alleZiffern(nummer, 1, 9)) {
        return false;
    }
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2, 10, 1};
    const int s = gewichteteSumme(nummer, gewichte);
    int32_t r = 0;
    // The result can be ignored because the first nine characters are already known to be digits.
    zahl(nummer, 1, 7, r);
    // For 123456782 the weighted sum is 112 + 82 = 194 = 2 * 97, which passes here. 123456727
    // gives 139 and passes below, since 139 + 55 = 194. Each scheme excludes its own ranges of the
    // first seven digits.
    if (s % 97 == 0) {
        return !(liegtIn(r, 100000, 999999) || liegtIn(r, 9490001, 9700000) || liegtIn(r, 9990001, 9999999));
    }
    if ((s + 55) % 97 == 0) {
        return !liegtIn(r, 1, 999999);
    }
    return false;
}

} // namespace

bool BritannienValidator::validate(const std::string& nummer) const {
    switch (nummer.size()) {
    case 5:
        return pruefeBehoerde(nummer);
    case 9:
    case 12:
        return pruefeStandard(nummer);
    default:
        return false;
    }
}

} // namespace vindelrules_39_0
