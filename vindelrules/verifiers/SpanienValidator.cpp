/*
 * Chooses the check by the last and the first character. A closing letter leads to the check
 * letter of a legal entity or of a natural person, a closing digit to the check digit of a legal
 * entity. Positions 2 to 8 are tested for digits first, because mittlereSumme and pruefePerson
 * rely on that.
 */
#include "vindelrules/verifiers/SpanienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

bool istEinesVon(char c, const char* zeichen) {
    for (; *zeichen != '\0'; ++zeichen) {
        if (c == *zeichen) {
            return true;
        }
    }
    return false;
}

// Legal entities whose check character is computed from the seven middle digits.
bool istJuristischePerson(char c1, const char* weitere) {
    return (c1 >= 'A' && c1 <= 'H') || istEinesVon(c1, weitere);
}

int mittlereSumme(const std::string& n) {
    return verdoppelt(ziffer(n, 2)) + ziffer(n, 3) + verdoppelt(ziffer(n, 4)) + ziffer(n, 5) +
           verdoppelt(ziffer(n, 6)) + ziffer(n, 7) + verdoppelt(ziffer(n, 8));
}

// Natural persons (DNI, NIE and the K, L, M forms): the check letter of the
// number modulo 23.
bool pruefePerson(const std::string& n) {
    static constexpr char buchstaben[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const char c1 = n[0];
    std::string ziffern;
    if (istZiffer(c1)) {
        ziffern = n.substr(0, 8);
    } else {
        // Y and Z count as a leading 1 and 2, the other letters add nothing. Y0000001 becomes
        // 10000001, remainder 15, check letter S.
        ziffern = (c1 == 'Y' ? "1" : c1 == 'Z' ? "2" : "") + n.substr(1, 7);
    }
    int32_t wert = 0;
    if (!zahl(ziffern, 1, static_cast<int>(ziffern.size()), wert) || wert < 0) {
        return false;
    }
    return n[8] == buchstaben[wert % 23];
}

} // namespace

bool SpanienValidator::validate(const std::string& nummer) const {
    if (nummer.size() != 9 || !alleZiffern(nummer, 2, 8)) {
        return false;
    }
    const char c1 = nummer[0];
    const char c9 = nummer[8];
    if (istGrossbuchstabe(c9)) {
        if (istJuristischePerson(c1, "NPQRSW")) {
            // k runs from 1 to 10 and maps to A to J: a sum of 43 gives 7 and G, a sum of 40 gives
            // 10 and J.
            const int k = 10 - mittlereSumme(nummer) % 10;
            return c9 == static_cast<char>('A' + k - 1);
        }
        if (istEinesVon(c1, "KLMXYZ") || istZiffer(c1)) {
            return pruefePerson(nummer);
        }
        return false;
    }
    if (istZiffer(c9) && istJuristischePerson(c1, "JUV")) {
        // The same sum with a digit as result, so 10 has to fold to 0.
        return (10 - mittlereSumme(nummer) % 10) % 10 == ziffer(nummer, 9);
    }
    return false;
}

} // namespace vindelrules_39_0
