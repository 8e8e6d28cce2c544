/*
 * Exact fractions of two 64-bit integers: read from decimal text, compared, combined, rounded and
 * written out. Text goes to a quick reader first and to a general one when that declines.
 * Arithmetic that outgrows 64 bits is formed in checked 128-bit integers and reduced; if the
 * result still does not fit, WertUngueltig is set, which later arithmetic passes on and
 * comparisons answer with false. Each compound operator ends by reducing, which keeps the parts
 * small for the next step. Rounding and toLong report overflow by an exception instead.
 */
#include "vindelrules/values/RationalNumber.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Intermediate results that may leave the 64-bit range are formed here; the
// checked type throws overflow_error instead of wrapping.
using Breit = boost::multiprecision::checked_int128_t;

constexpr std::int64_t MIN64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX64 = std::numeric_limits<std::int64_t>::max();

// Negating in unsigned arithmetic also works for MIN64, whose magnitude 2^63 has no signed 64-bit
// counterpart.
std::uint64_t betrag(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Binary (Stein) method.
std::uint64_t steinGgT(std::uint64_t a, std::uint64_t b) {
    // A zero operand answers 0 instead of the other operand. kuerze divides only by a divisor
    // above 1, so 0/100 keeps its 100. The shifts below also need operands with at least one bit
    // set.
    if (a == 0 || b == 0) {
        return 0;
    }
    // The twos common to both are set aside here and put back at the end; in between both numbers
    // are kept odd. For 12 and 18 one common two is set aside, 3 and 9 remain, the loop ends with
    // 3, and 3 << 1 gives 6.
    const int zweier = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    do {
        b >>= std::countr_zero(b);
        if (a > b) {
            std::swap(a, b);
        }
        // The swap has made b the larger one, so this cannot wrap. The difference of two odd
        // numbers is even, so the next round shifts out at least one bit and the loop must end.
        b -= a;
    } while (b != 0);
    return a << zweier;
}

// Reduces z / n where n is a power of ten and z is not 0, as the greatest common divisor would:
// the common tens first; what is left of z then has factors of 2 or of 5, never both, and n
// has as many of each as it has tens.
void kuerzeZehnerbruch(std::uint64_t& z, std::uint64_t& n) {
    // A z of 0 would run this loop until n is 1 and lose the denominator, which is why callers
    // leave zero out. 1250/10000 becomes 125/1000 here and 1/8 in the loop over the fives.
    while (n != 1 && z % 10 == 0) {
        z /= 10;
        n /= 10;
    }
    if (n == 1) {
        return;
    }
    // An even z has no factor of 5 left once the common tens are gone, so shifting out the common
    // twos finishes the reduction: 48/100 shifts by min(4, 2) and gives 12/25.
    if (z % 2 == 0) {
        const int zweier = std::min(std::countr_zero(z), std::countr_zero(n));
        z >>= zweier;
        n >>= zweier;
        return;
    }
    while (z % 5 == 0 && n % 5 == 0) {
        z /= 5;
        n /= 5;
    }
}

// Euclid's method on magnitudes. A zero operand answers 0 as in steinGgT, so that the wide and the
// 64-bit path treat a zero numerator alike.
Breit breiterGgT(Breit a, Breit b) {
    if (a < 0) {
        a = -a;
    }
    if (b < 0) {
        b = -b;
    }
    if (a == 0 || b == 0) {
        return 0;
    }
    while (b != 0) {
        Breit rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

bool passtIn64(const Breit& v) {
    return v >= MIN64 && v <= MAX64;
}

// Reduces z/n as kuerze does (a zero numerator keeps its denominator) and hands
// the result back when both parts fit into 64 bits.
bool reduziereBreit(Breit z, Breit n, std::int64_t& zaehler, std::int64_t& nenner) {
    // z and n are copies, so a caller may pass its own numerator and denominator as both input and
    // output. The outputs are written only on success; after false they still hold their old
    // values.
    if (n != 1) {
        const Breit g = breiterGgT(z, n);
        if (g > 1) {
            z /= g;
            n /= g;
        }
    }
    if (!passtIn64(z) || !passtIn64(n)) {
        return false;
    }
    zaehler = static_cast<std::int64_t>(z);
    nenner = static_cast<std::int64_t>(n);
    return true;
}

const char* const UNGUELTIGER_WERT = "Ungueltiger Wert";

} // namespace

// A denominator of 0 is stored as an invalid value rather than reported by an exception.
RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner) : Gekuerzt(false) {
    if (nenner == 0) {
        Zaehler = zaehler;
        Nenner = 0;
        Gekuerzt = true;
        WertUngueltig = true;
        return;
    }
    // Moves the sign to the numerator, so 3/-4 is stored as -3/4. Widening to 64 bits comes before
    // the negation because the smallest 32-bit number has no positive 32-bit counterpart.
    Zaehler = nenner > 0 ? std::int64_t{zaehler} : -std::int64_t{zaehler};
    Nenner = nenner > 0 ? std::int64_t{nenner} : -std::int64_t{nenner};
    kuerze(false);
}

namespace {

// The index is the exponent. 10^18 is the largest power of ten that fits into a signed 64-bit
// number; zehnHoch and liesSchlicht keep their indices within 0 to 18.
constexpr std::uint64_t ZEHNERPOTENZEN[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL};

// At most this many digits: numerator and denominator stay below 10^18, inside 64 bits.
constexpr std::size_t SCHLICHTE_ZIFFERN = 18;

// Reads the texts that fields and rules almost always hold: an optional leading '-', then digits
// with at most one '.' or ',' among them, at most SCHLICHTE_ZIFFERN digits. Answers false for any
// other text and leaves it to the general reading, which gives the same value for these texts:
// trailing decimal zeros are the common tens the reduction would divide out first, unless every
// digit is zero (0,00 keeps its denominator of 100).
bool liesSchlicht(std::string_view text, std::int64_t& zaehler, std::int64_t& nenner) {
    const char* p = text.data();
    const char* const ende = p + text.size();
    const bool negativ = p != ende && *p == '-';
    if (negativ) {
        ++p;
    }
    // The extra character leaves room for the separator. This bound also keeps z from wrapping in
    // the loop and the power index within the table.
    if (static_cast<std::size_t>(ende - p) > SCHLICHTE_ZIFFERN + 1) {
        return false;
    }
    std::uint64_t z = 0;
    const char* trenner = nullptr;
    for (const char* q = p; q != ende; ++q) {
        // Characters below '0' wrap to large values in the unsigned cast, so the single comparison
        // with 10 rejects both sides of the digit range.
        const unsigned ziffer = static_cast<unsigned char>(*q - '0');
        if (ziffer < 10) {
            z = z * 10 + ziffer;
            continue;
        }
        if (trenner != nullptr || (*q != ',' && *q != '.')) {
            return false;
        }
        trenner = q;
    }
    if (trenner == nullptr) {
        // At most SCHLICHTE_ZIFFERN + 1 digits were read into z, which still holds them unwrapped.
        if (static_cast<std::size_t>(ende - p) > SCHLICHTE_ZIFFERN) {
            // Without a separator the length bound above admitted 19 digits, one more than is
            // allowed here.
            return false;
        }
        zaehler = negativ ? -static_cast<std::int64_t>(z) : static_cast<std::int64_t>(z);
        nenner = 1;
        return true;
    }
    // Zero keeps the denominator given by its written decimals and drops a minus sign, as the
    // general reading does: "-0,00" becomes 0/100.
    if (z == 0) {
        zaehler = 0;
        nenner = static_cast<std::int64_t>(ZEHNERPOTENZEN[ende - trenner - 1]);
        return true;
    }
    // Trailing zeros of the decimals are the common tens.
    const char* letzte = ende;
    // Stops at the separator, so "1,00" ends as 1 with the power 10^0. For "-12,50" z goes from
    // 1250 to 125 over 10, which is then reduced to 25/2 and stored as -25/2.
    while (letzte - 1 > trenner && letzte[-1] == '0') {
        --letzte;
        z /= 10;
    }
    std::uint64_t n = ZEHNERPOTENZEN[letzte - trenner - 1];
    if (n != 1) {
        kuerzeZehnerbruch(z, n);
    }
    zaehler = negativ ? -static_cast<std::int64_t>(z) : static_cast<std::int64_t>(z);
    nenner = static_cast<std::int64_t>(n);
    return true;
}

} // namespace

RationalNumber::RationalNumber(std::string_view text) {
    // liesSchlicht writes the two members only when it answers true, so a declined text leaves
    // nothing half read.
    if (!liesSchlicht(text, Zaehler, Nenner)) {
        Gekuerzt = false;
        liesAllgemein(text);
    }
}

// Sends each text through the general reading, including those that the text constructor would
// handle in liesSchlicht.
RationalNumber RationalNumber::liesNachsichtig(std::string_view text) {
    RationalNumber ergebnis;
    ergebnis.Gekuerzt = false;
    ergebnis.liesAllgemein(text);
    return ergebnis;
}

// Kept out of line: its 128-bit state and exception handling would otherwise weigh on every call of
// the text constructor, whose plain path needs neither.
[[gnu::noinline]] void RationalNumber::liesAllgemein(std::string_view text) {
    // Accumulates in 64 bits and moves to 128 bits only for long digit runs, so
    // that trailing zeros beyond 18 digits still reduce to a representable value.
    std::uint64_t z = 0;
    std::uint64_t n = 1;
    Breit zBreit = 0;
    Breit nBreit = 1;
    bool breit = false;
    bool trennerGesehen = false;
    bool negativ = false;
    try {
        // Characters other than digits, separators and '-' are skipped, and a minus counts
        // wherever it stands: "12,5- EUR" reads as -25/2. Digits after the first separator all
        // count as decimals. A text without digits gives 0.
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                const unsigned ziffer = static_cast<unsigned>(c - '0');
                if (!breit) {
                    std::uint64_t neuZ = 0;
                    std::uint64_t neuN = n;
                    // The trial results go into neuZ and neuN, so on overflow z and n still hold
                    // the value before this digit. The switch to 128 bits then takes them over and
                    // adds the same digit there. Values above MAX64 count as overflow because the
                    // members are signed.
                    const bool ueberlauf = __builtin_mul_overflow(z, 10u, &neuZ) ||
                                           __builtin_add_overflow(neuZ, ziffer, &neuZ) ||
                                           neuZ > static_cast<std::uint64_t>(MAX64) ||
                                           (trennerGesehen && (__builtin_mul_overflow(n, 10u, &neuN) ||
                                                               neuN > static_cast<std::uint64_t>(MAX64)));
                    if (!ueberlauf) {
                        z = neuZ;
                        n = neuN;
                        continue;
                    }
                    breit = true;
                    zBreit = z;
                    nBreit = n;
                }
                zBreit = zBreit * 10 + ziffer;
                if (trennerGesehen) {
                    nBreit *= 10;
                }
            } else if (c == '.' || c == ',') {
                trennerGesehen = true;
            } else if (c == '-') {
                negativ = true;
            }
        }
    } catch (const std::overflow_error&) {
        // More digits than even 128 bits hold.
        Zaehler = 0;
        Nenner = 1;
        Gekuerzt = true;
        WertUngueltig = true;
        return;
    }
    if (!breit) {
        // n is a power of ten: reduced without the general divisor search. A zero numerator
        // keeps its denominator, as kuerze leaves it.
        if (z != 0) {
            kuerzeZehnerbruch(z, n);
        }
        Zaehler = static_cast<std::int64_t>(z);
        Nenner = static_cast<std::int64_t>(n);
        // Cannot overflow: z was kept at or below MAX64.
        if (negativ) {
            Zaehler = -Zaehler;
        }
        Gekuerzt = true;
        return;
    }
    if (negativ) {
        zBreit = -zBreit;
    }
    Gekuerzt = true;
    // Many digits need not mean a large value: a 1 with twenty decimal zeros arrives as
    // 10^20/10^20 and is stored as 1/1. What does not fit after reduction becomes invalid.
    if (!reduziereBreit(zBreit, nBreit, Zaehler, Nenner)) {
        Zaehler = 0;
        Nenner = 1;
        WertUngueltig = true;
    }
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other) {
    Zaehler = other.Zaehler;
    Nenner = other.Nenner;
    Gekuerzt = other.Gekuerzt;
    WertUngueltig = other.WertUngueltig;
    // Reduces only this side when the source was stored unreduced; other is left as it is.
    if (!Gekuerzt) {
        kuerze(false);
    }
    return *this;
}

// erzwingen overrides the Gekuerzt flag. The compound operators need that, since they replace
// numerator and denominator while the flag may still be set from the old value.
void RationalNumber::kuerze(bool erzwingen) {
    if (!erzwingen && Gekuerzt) {
        return;
    }
    if (Nenner != 1) {
        const std::int64_t g = ggT(Zaehler, Nenner);
        // Besides 1, this leaves out the 0 that ggT gives for a zero numerator and the negative
        // MIN64.
        if (g > 1) {
            Zaehler /= g;
            Nenner /= g;
        }
    }
    Gekuerzt = true;
}

std::int64_t RationalNumber::ggT(std::int64_t a, std::int64_t b) {
    // Only ggT(MIN64, MIN64) = 2^63 does not fit; it comes back as MIN64, which
    // kuerze does not divide by.
    return static_cast<std::int64_t>(steinGgT(betrag(a), betrag(b)));
}

// Answers 10^|n|: the sign of n is ignored. Widening first lets the smallest int be negated, and
// the bound keeps the index inside the table.
std::int64_t RationalNumber::zehnHoch(int n) {
    const std::int64_t exponent = n < 0 ? -std::int64_t{n} : std::int64_t{n};
    if (exponent > 18) {
        throw std::overflow_error("Die Zehnerpotenz mit dem Exponenten " + std::to_string(exponent) +
                                  " ist fuer 64 Bit zu gross.");
    }
    return static_cast<std::int64_t>(ZEHNERPOTENZEN[exponent]);
}

// Compares by cross multiplication, with both factors first divided by the divisor common to the
// denominators. For 1/6 < 1/4 that divisor is 2, the factors are 2 and 3, and 2 < 3 answers true.
bool RationalNumber::operator<(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig || this == &b) {
        return false;
    }
    const RationalNumber a(*this);
    if (a.Nenner == b.Nenner && a.Nenner > 0) {
        // Both factors below would be 1.
        return a.Zaehler < b.Zaehler;
    }
    // A denominator of 1 shares nothing with any other that is not 0.
    const bool ganz = (a.Nenner == 1 && b.Nenner != 0) || (b.Nenner == 1 && a.Nenner != 0);
    const std::int64_t g = ganz ? 1 : ggT(a.Nenner, b.Nenner);
    if (g <= 0) {
        // Only raw values with denominators of MIN64 get here.
        return Breit(b.Nenner) * a.Zaehler < Breit(a.Nenner) * b.Zaehler;
    }
    const std::int64_t faktorA = b.Nenner / g;
    const std::int64_t faktorB = a.Nenner / g;
    std::int64_t links = 0;
    std::int64_t rechts = 0;
    // If either product overflows, both are formed again in 128 bits, where two 64-bit factors
    // have room.
    if (!__builtin_mul_overflow(faktorA, a.Zaehler, &links) &&
        !__builtin_mul_overflow(faktorB, b.Zaehler, &rechts)) {
        return links < rechts;
    }
    return Breit(faktorA) * a.Zaehler < Breit(faktorB) * b.Zaehler;
}

bool RationalNumber::operator>(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    return b < *this;
}

// The invalid case must be answered before the negation: operator< gives false for it, which would
// turn into true here. The same holds for operator>=.
bool RationalNumber::operator<=(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    return !(b < *this);
}

bool RationalNumber::operator>=(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    return !(*this < b);
}

// Equal means that neither is smaller, so the values count and not the stored parts: 0/100 equals
// 0/1.
bool RationalNumber::operator==(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    return !(*this < b) && !(b < *this);
}

// Not the plain opposite of ==: with an invalid operand both answer false, even when a value is
// compared with itself.
bool RationalNumber::operator!=(const RationalNumber& b) const {
    if (WertUngueltig || b.WertUngueltig) {
        return false;
    }
    return !(*this == b);
}

// This and the next three operators work on a copy and leave invalid operands and overflow to the
// compound forms.
RationalNumber RationalNumber::operator+(const RationalNumber& b) const {
    RationalNumber r(*this);
    r += b;
    return r;
}

RationalNumber RationalNumber::operator-(const RationalNumber& b) const {
    RationalNumber r(*this);
    r -= b;
    return r;
}

RationalNumber RationalNumber::operator*(const RationalNumber& b) const {
    RationalNumber r(*this);
    r *= b;
    return r;
}

RationalNumber RationalNumber::operator/(const RationalNumber& b) const {
    RationalNumber r(*this);
    r /= b;
    return r;
}

namespace {

// a/n +- b/m over the common denominator, as the four operations define it.
// Answers false when the reduced result does not fit into 64 bits.
bool addiere(std::int64_t& zaehler, std::int64_t& nenner, std::int64_t bZaehler, std::int64_t bNenner,
             bool subtrahiere) {
    // Equal denominators need only the numerators combined. The sum may be left unreduced, such as
    // 2/4 for 1/4 + 1/4; the caller reduces it.
    if (nenner == bNenner) {
        std::int64_t summe = 0;
        const bool ueberlauf = subtrahiere ? __builtin_sub_overflow(zaehler, bZaehler, &summe)
                                           : __builtin_add_overflow(zaehler, bZaehler, &summe);
        if (!ueberlauf) {
            zaehler = summe;
            return true;
        }
        // An overflowing sum can still fit once reduced: MAX64/2 + MAX64/2 gives 2 * MAX64 over 2,
        // which is MAX64/1.
        const Breit z = subtrahiere ? Breit(zaehler) - bZaehler : Breit(zaehler) + bZaehler;
        return reduziereBreit(z, nenner, zaehler, nenner);
    }
    // Uses the least common denominator to delay overflow. For 1/6 + 1/4, g is 2, u is 3 and v is
    // 2, so the sum is (2 + 3) over 4 * 3, or 5/12.
    const std::int64_t g = RationalNumber::ggT(nenner, bNenner);
    if (g > 0) {
        const std::int64_t u = nenner / g;
        const std::int64_t v = bNenner / g;
        std::int64_t links = 0;
        std::int64_t rechts = 0;
        std::int64_t summe = 0;
        std::int64_t neuerNenner = 0;
        // The steps write to locals only, so that the 128-bit repetition below still starts from
        // the original operands.
        const bool ueberlauf = __builtin_mul_overflow(zaehler, v, &links) ||
                               __builtin_mul_overflow(bZaehler, u, &rechts) ||
                               (subtrahiere ? __builtin_sub_overflow(links, rechts, &summe)
                                            : __builtin_add_overflow(links, rechts, &summe)) ||
                               __builtin_mul_overflow(bNenner, u, &neuerNenner);
        if (!ueberlauf) {
            zaehler = summe;
            nenner = neuerNenner;
            return true;
        }
        const Breit links128 = Breit(zaehler) * v;
        const Breit rechts128 = Breit(bZaehler) * u;
        return reduziereBreit(subtrahiere ? links128 - rechts128 : links128 + rechts128, Breit(bNenner) * u,
                              zaehler, nenner);
    }
    // Only raw denominators of MIN64: plain cross multiplication.
    const Breit links128 = Breit(zaehler) * bNenner;
    const Breit rechts128 = Breit(bZaehler) * nenner;
    return reduziereBreit(subtrahiere ? links128 - rechts128 : links128 + rechts128, Breit(nenner) * bNenner,
                          zaehler, nenner);
}

} // namespace

RationalNumber& RationalNumber::operator+=(const RationalNumber& b) {
    if (WertUngueltig || b.WertUngueltig) {
        WertUngueltig = true;
        return *this;
    }
    // b's parts are passed by value, so adding a number to itself works. On failure Zaehler and
    // Nenner keep their old contents and only the flag marks the result.
    if (!addiere(Zaehler, Nenner, b.Zaehler, b.Nenner, false)) {
        WertUngueltig = true;
        return *this;
    }
    kuerze(true);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& b) {
    if (WertUngueltig || b.WertUngueltig) {
        WertUngueltig = true;
        return *this;
    }
    if (!addiere(Zaehler, Nenner, b.Zaehler, b.Nenner, true)) {
        WertUngueltig = true;
        return *this;
    }
    kuerze(true);
    return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& b) {
    if (WertUngueltig || b.WertUngueltig) {
        WertUngueltig = true;
        return *this;
    }
    const RationalNumber rechts(b);
    kuerze(false);
    std::int64_t z = 0;
    std::int64_t n = 0;
    if (__builtin_mul_overflow(Zaehler, rechts.Zaehler, &z) ||
        __builtin_mul_overflow(Nenner, rechts.Nenner, &n)) {
        // The overflowing built-in leaves a wrapped value in z or n; reduziereBreit replaces both
        // before they are stored, or the result is invalid.
        if (!reduziereBreit(Breit(Zaehler) * rechts.Zaehler, Breit(Nenner) * rechts.Nenner, z, n)) {
            WertUngueltig = true;
            return *this;
        }
    }
    Zaehler = z;
    Nenner = n;
    kuerze(true);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& b) {
    // A divisor of zero gives an invalid result here, so no exception is raised for it.
    if (WertUngueltig || b.WertUngueltig || b.Zaehler == 0) {
        WertUngueltig = true;
        return *this;
    }
    const RationalNumber rechts(b);
    kuerze(false);
    Breit z = Breit(Zaehler) * rechts.Nenner;
    Breit n = Breit(Nenner) * rechts.Zaehler;
    // The divisor's sign may have ended up in the denominator and moves to the numerator: 1/2
    // divided by -3/4 gives 4/-6, then -4/6, and kuerze makes it -2/3. Doing this in 128 bits lets
    // MIN64 be negated too.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    // Products that fit are stored unreduced and left to kuerze below; only larger ones need the
    // 128-bit divisor search.
    if (passtIn64(z) && passtIn64(n)) {
        zaehler = static_cast<std::int64_t>(z);
        nenner = static_cast<std::int64_t>(n);
    } else if (!reduziereBreit(z, n, zaehler, nenner)) {
        WertUngueltig = true;
        return *this;
    }
    Zaehler = zaehler;
    Nenner = nenner;
    kuerze(true);
    return *this;
}

RationalNumber RationalNumber::abs() const {
    RationalNumber r(*this);
    if (r.Zaehler < 0) {
        // MIN64 has no positive counterpart in 64 bits, so its absolute value is marked invalid;
        // the unary minus does the same.
        if (r.Zaehler == MIN64) {
            r.WertUngueltig = true;
        } else {
            r.Zaehler = -r.Zaehler;
        }
    }
    return r;
}

RationalNumber abs(const RationalNumber& r) {
    return r.abs();
}

RationalNumber RationalNumber::operator-() const {
    RationalNumber r(*this);
    if (r.Zaehler == MIN64) {
        r.WertUngueltig = true;
    } else {
        r.Zaehler = -r.Zaehler;
    }
    return r;
}

RationalNumber RationalNumber::kehrwert() const {
    std::int64_t z = Nenner;
    std::int64_t n = Zaehler;
    bool ungueltig = WertUngueltig;
    // Keeps the sign in the numerator: -2/3 turns into 3/-2 and then -3/2. If either part is MIN64
    // it cannot be negated, and the result is invalid. Swapping does not change the common
    // divisor, so Gekuerzt is carried over.
    if (n < 0) {
        if (n == MIN64 || z == MIN64) {
            ungueltig = true;
        } else {
            z = -z;
            n = -n;
        }
    }
    return RationalNumber(z, n, Gekuerzt, ungueltig);
}

// Scales the magnitude by 10^kommastellen, divides with remainder and lets the remainder decide
// whether to go one up; the sign is put back last. For 469/200 (2,345) and two places, 46900 / 200
// gives 234 with remainder 100, which is half of 200, so nearest rounding yields 235/100, stored
// as 47/20.
RationalNumber RationalNumber::runde(int kommastellen, int rundungsart) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem "
            "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    if (WertUngueltig || Nenner == 0) {
        return *this;
    }
    // The sign of the value; a (raw) negative denominator counts toward it.
    const bool negativ = (Zaehler < 0) != (Nenner < 0) && Zaehler != 0;
    // Throws for more than 18 places, even when the value is a whole number.
    const std::int64_t p = zehnHoch(kommastellen);
    const Breit nenner = Breit(betrag(Nenner));
    const Breit produkt = Breit(betrag(Zaehler)) * p;
    Breit q = produkt / nenner;
    const Breit r = produkt % nenner;
    if (r != 0) {
        // Up and down refer to the number line, not to the magnitude: -2,345 at two places becomes
        // -2,34 with AUFRUNDEN and -2,35 with ABRUNDEN. Other codes round to nearest, with halves
        // going away from zero.
        if (rundungsart == AUFRUNDEN) {
            if (!negativ) {
                q += 1;
            }
        } else if (rundungsart == ABRUNDEN) {
            if (negativ) {
                q += 1;
            }
        } else if (r * 2 >= nenner) {
            // The first dropped digit, with everything behind it, is at least 5.
            q += 1;
        }
    }
    // The scaled value must fit, not just the rounded one: 10^18 at two places would need 10^20
    // and throws.
    if (!passtIn64(q)) {
        throw std::overflow_error("Der gerundete Wert von " + toBruchString() + " ist fuer 64 Bit zu gross.");
    }
    const std::int64_t quotient = static_cast<std::int64_t>(q);
    RationalNumber ergebnis(negativ ? -quotient : quotient, p, false, false);
    ergebnis.kuerze(true);
    return ergebnis;
}

std::string RationalNumber::toString(int kommastellen, int rundungsart) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
            "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    if (WertUngueltig || Nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    const RationalNumber gerundet = runde(kommastellen, rundungsart);
    // runde answers a positive denominator that divides 10^kommastellen, so the
    // long division below ends after kommastellen digits.
    const std::uint64_t betragZ = betrag(gerundet.Zaehler);
    const std::uint64_t nenner = static_cast<std::uint64_t>(gerundet.Nenner);
    std::string text;
    // The sign is written separately because the integer part of -0,25 is 0 and would lose it. A
    // value rounded to zero gets no minus.
    if (gerundet.Zaehler < 0) {
        text += '-';
    }
    text += std::to_string(betragZ / nenner);
    if (kommastellen > 0) {
        text += ',';
        // Long division, one decimal per round: 47/20 writes 2 with rest 7, then 70 / 20 gives 3
        // with rest 10 and 100 / 20 gives 5, hence "2,35". The rest stays below 10^18, so
        // multiplying it by ten fits into the unsigned 64 bits.
        std::uint64_t rest = betragZ % nenner;
        for (int i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + rest / nenner);
            rest %= nenner;
        }
    }
    return text;
}

std::string RationalNumber::toBruchString() const {
    if (WertUngueltig || Nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    std::string text = std::to_string(Zaehler);
    if (Nenner != 1) {
        text += '/';
        text += std::to_string(Nenner);
    }
    return text;
}

std::int64_t RationalNumber::toLong() const {
    if (!WertUngueltig && Nenner != 0) {
        // The one quotient of two 64-bit numbers that does not fit, 2^63, has to be caught before
        // the division, whose behaviour would be undefined.
        if (Zaehler == MIN64 && Nenner == -1) {
            throw std::overflow_error("Der ganzzahlige Teil von " + toBruchString() +
                                      " ist fuer 64 Bit zu gross.");
        }
        // Truncates toward zero: -7/2 gives -3.
        return Zaehler / Nenner;
    }
    throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(Zaehler) +
                         ", Nenner=" + std::to_string(Nenner) + ", Gekuerzt=" + (Gekuerzt ? "1" : "0") +
                         ", WertUngueltig=" + (WertUngueltig ? "1" : "0") + "]");
}

} // namespace vindelrules_39_0
