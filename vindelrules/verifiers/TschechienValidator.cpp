/*
 * Checks the national part of a Czech VAT identification number. The length alone picks the
 * procedure: eight digits for legal entities, nine for older birth numbers or special numbers, ten
 * for newer birth numbers, and another length fails. Both birth-number checks undo the month
 * offset and share one date test. Positions passed to the helpers count from 1, while substr and
 * the index operator count from 0.
 */
#include "vindelrules/verifiers/TschechienValidator.h"

#include "vindelrules/verifiers/PruefHilfen.h"

#include "vindelrules/common/RuntimeClock.h"

namespace vindelrules_39_0 {

using namespace pruefhilfe;

namespace {

// Positions 1-2 and 5-6 with the month between them as a date "yyMMdd".
bool istGeburtsdatum(const std::string& n, int monat) {
    // The callers may pass a month after subtracting 50, so 13 arrives as -37 and fails here. The
    // bounds also keep both characters built below within '0' to '9'.
    if (monat < 1 || monat > 99) {
        return false;
    }
    std::string datum = n.substr(0, 2);
    datum += static_cast<char>('0' + monat / 10);
    datum += static_cast<char>('0' + monat % 10);
    datum += n.substr(4, 2);
    return istGueltigesDatum(datum, "yyMMdd");
}

// Legal entities.
bool pruefeAchtstellig(const std::string& n) {
    if (!alleZiffern(n) || n[0] == '9') {
        return false;
    }
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2};
    // For 1234567 the sum is 112, which leaves 2, so the check digit is 9 and 12345679 passes.
    // Remainder 0 gives 1 and remainder 1 gives 0.
    return (11 - gewichteteSumme(n, gewichte) % 11) % 10 == ziffer(n, 8);
}

// Birth numbers of persons born before 1954 (no check digit), and special
// numbers starting with 6.
bool pruefeNeunstellig(const std::string& n) {
    int32_t y = 0;
    int32_t m = 0;
    int32_t rest = 0;
    // Months from 13 on are reduced by 50, so 62 counts as December. A number that fails as a
    // birth number can still pass as a special number below.
    if (zahl(n, 1, 2, y) && zahl(n, 3, 4, m) && zahl(n, 7, 9, rest) && y <= 53 &&
        istGeburtsdatum(n, m < 13 ? m : m - 50)) {
        return true;
    }
    if (n[0] != '6' || !alleZiffern(n, 2, 9)) {
        return false;
    }
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2};
    // The leading 6 is left out of the sum; the weights cover positions 2 to 8. Remainder 5
    // demands check digit 3, while 0 and 1 demand 8 and 9.
    const int r = gewichteteSumme(n, gewichte, 2) % 11;
    const int e8 = ziffer(n, 9);
    if (r == 0) {
        return e8 == 8;
    }
    if (r == 1) {
        return e8 == 9;
    }
    return e8 == r - 2;
}

// Birth numbers of persons born from 1954 on: divisible by 11.
bool pruefeZehnstellig(const std::string& n) {
    int64_t wert = 0;
    // Ten digits can exceed the range of a 32-bit integer, hence the 64-bit value.
    if (!alleZiffern(n) || !zahl(n, 1, 10, wert) || wert % 11 != 0) {
        return false;
    }
    const int y = 10 * ziffer(n, 1) + ziffer(n, 2);
    const int m = 10 * ziffer(n, 3) + ziffer(n, 4);
    const int c = RuntimeClock::today().year() % 100;
    // Two-digit years after the current one and before 54 fit neither century. With a current year
    // of 2025, 26 to 53 fail, while 00 to 25 and 54 to 99 go on. The result therefore depends on
    // the clock.
    if (c < y && y < 54) {
        return false;
    }
    if (!istGeburtsdatum(n, m <= 12 ? m : m - 50)) {
        return false;
    }
    int summe = 0;
    // The five two-digit groups are added. As 100 leaves remainder 1 when divided by 11, this sum
    // has the same remainder as the whole number.
    for (int pos = 1; pos <= 9; pos += 2) {
        summe += 10 * ziffer(n, pos) + ziffer(n, pos + 1);
    }
    return summe % 11 == 0;
}

} // namespace

bool TschechienValidator::validate(const std::string& nummer) const {
    switch (nummer.size()) {
    case 8:
        return pruefeAchtstellig(nummer);
    case 9:
        return pruefeNeunstellig(nummer);
    case 10:
        return pruefeZehnstellig(nummer);
    default:
        return false;
    }
}

} // namespace vindelrules_39_0
