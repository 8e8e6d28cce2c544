/*
 * Checks Bulgarian VAT numbers of nine or ten digits. Nine digits have a single scheme; ten digits
 * are tried as person, foreigner and other subject in turn, and one match is enough, so a failed
 * birth date does not yet reject the number.
 */
#include "vindelrules/verifiers/BulgarienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Legal entities: nine digits with a modulus 11 check digit and a second
// weighting when the first leaves remainder 10.
bool pruefeNeunstellig(const std::string& n) {
    static constexpr int erste[] = {1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr int zweite[] = {3, 4, 5, 6, 7, 8, 9, 10};
    // 123456786 has the sum 204, remainder 6, and passes at once. 050000009 leaves remainder 10,
    // so the second weights decide: 4 * 5 = 20, remainder 9.
    const int r = gewichteteSumme(n, erste) % 11;
    if (r != 10) {
        return r == ziffer(n, 9);
    }
    const int r2 = gewichteteSumme(n, zweite) % 11;
    return (r2 == 10 ? 0 : r2) == ziffer(n, 9);
}

// Natural persons: the number begins with the date of birth, the month carrying
// the century (+20 for 1800-1899, +40 for 2000-2099).
bool pruefePerson(const std::string& n) {
    const int m = 10 * ziffer(n, 3) + ziffer(n, 4);
    if (!((m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 41 && m <= 52))) {
        return false;
    }
    // Removes the century offset: 21 and 41 become 1, 32 and 52 become 12.
    const int monat = m <= 20 ? m : ((m - 21) % 20) + 1;
    std::string datum = n.substr(0, 2);
    datum += static_cast<char>('0' + monat / 10);
    datum += static_cast<char>('0' + monat % 10);
    datum += n.substr(4, 2);
    if (!istGueltigesDatum(datum, "yyMMdd")) {
        return false;
    }
    static constexpr int gewichte[] = {2, 4, 8, 5, 10, 9, 7, 3, 6};
    const int r = gewichteteSumme(n, gewichte) % 11;
    return (r == 10 ? 0 : r) == ziffer(n, 10);
}

// Foreigners.
bool pruefeAuslaender(const std::string& n) {
    static constexpr int gewichte[] = {21, 19, 17, 13, 11, 9, 7, 3, 1};
    // A remainder modulo 10 is a single digit already, so no special case is needed.
    return gewichteteSumme(n, gewichte) % 10 == ziffer(n, 10);
}

// Other subjects.
bool pruefeSonstige(const std::string& n) {
    static constexpr int gewichte[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
    const int r = gewichteteSumme(n, gewichte) % 11;
    // Remainder 1 would call for the check digit 10, which one position cannot hold.
    if (r == 1) {
        return false;
    }
    return (r == 0 ? 0 : 11 - r) == ziffer(n, 10);
}

} // namespace

bool BulgarienValidator::validate(const std::string& nummer) const {
    // Must come first, because the checks below read the characters as digits without testing
    // them.
    if (!alleZiffern(nummer)) {
        return false;
    }
    if (nummer.size() == 9) {
        return pruefeNeunstellig(nummer);
    }
    if (nummer.size() == 10) {
        return pruefePerson(nummer) || pruefeAuslaender(nummer) || pruefeSonstige(nummer);
    }
    return false;
}

} // namespace vindelrules_39_0
