#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// Exact fraction of two signed 64-bit integers: every number a rule computes
// with. No floating point is involved; rounding happens only in runde and
// toString. An invalid value (division by zero, zero denominator, a result that
// does not fit into 64 bits) is carried as a flag, never thrown: arithmetic on
// it stays invalid and every comparison with it answers false.
class RationalNumber {
public:
    // Rounding modes of runde and toString; any other mode rounds like NAECHSTE.
    static constexpr int NAECHSTE = 0;  // nearest, ties away from zero
    static constexpr int AUFRUNDEN = 1; // toward positive infinity
    static constexpr int ABRUNDEN = 2;  // toward negative infinity

    // 0/1.
    constexpr RationalNumber() = default;
    // n/1, already in lowest terms.
    constexpr RationalNumber(std::int32_t n) : Zaehler(n) {}
    constexpr RationalNumber(std::uint32_t n) : Zaehler(n) {}
    constexpr RationalNumber(std::int64_t n) : Zaehler(n) {}
    // zaehler/nenner with the sign moved to the numerator, reduced; nenner 0 gives
    // an invalid value zaehler/0.
    RationalNumber(std::int32_t zaehler, std::int32_t nenner);
    // Lenient decimal reading: digits accumulate, after the first '.' or ',' each
    // digit also multiplies the denominator by ten, a '-' anywhere makes the value
    // negative, every other character is skipped ("0.19" is 19/100, "" is 0/1).
    // A text whose digits do not fit into 64 bits gives an invalid value.
    explicit RationalNumber(std::string_view text);
    // The general reading of the text constructor, which reads plain decimal texts (an optional
    // leading '-', digits, at most one separator) on a shorter path to the same value; the two
    // agree on every text.
    static RationalNumber liesNachsichtig(std::string_view text);
    // The given fields, not reduced; invalid when the flag is set or nenner is 0.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool wertUngueltig)
        : Zaehler(zaehler), Nenner(nenner), Gekuerzt(gekuerzt), WertUngueltig(wertUngueltig || nenner == 0) {}

    // Copies are reduced unless the source is marked as reduced.
    constexpr RationalNumber(const RationalNumber& other)
        : Zaehler(other.Zaehler), Nenner(other.Nenner), Gekuerzt(other.Gekuerzt),
          WertUngueltig(other.WertUngueltig) {
        if (!Gekuerzt) {
            kuerze(false);
        }
    }
    RationalNumber& operator=(const RationalNumber& other);

    // All six answer false when either operand is invalid, so on an invalid
    // operand == and != are both false.
    bool operator==(const RationalNumber& b) const;
    bool operator!=(const RationalNumber& b) const;
    bool operator<(const RationalNumber& b) const;
    bool operator<=(const RationalNumber& b) const;
    bool operator>(const RationalNumber& b) const;
    bool operator>=(const RationalNumber& b) const;

    RationalNumber operator+(const RationalNumber& b) const;
    RationalNumber operator-(const RationalNumber& b) const;
    RationalNumber operator*(const RationalNumber& b) const;
    // Division by zero gives an invalid value.
    RationalNumber operator/(const RationalNumber& b) const;
    RationalNumber& operator+=(const RationalNumber& b);
    RationalNumber& operator-=(const RationalNumber& b);
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b);

    RationalNumber abs() const;
    RationalNumber operator-() const;
    // Numerator and denominator exchanged, denominator kept positive; the
    // reciprocal of 0 is invalid.
    RationalNumber kehrwert() const;

    // Rounded to kommastellen decimal places (mode: NAECHSTE, AUFRUNDEN,
    // ABRUNDEN). Throws runtime_error for kommastellen < 0 and overflow_error when
    // the rounded value does not fit into 64 bits; an invalid value is returned
    // unchanged.
    RationalNumber runde(int kommastellen, int rundungsart) const;
    // Decimal text with exactly kommastellen places and "," as separator, rounded
    // as runde; "Ungueltiger Wert" for an invalid value. Throws like runde.
    std::string toString(int kommastellen, int rundungsart) const;
    // "3/2", "-7", "0/100"; "Ungueltiger Wert" for an invalid value.
    std::string toBruchString() const;
    // Integer part, truncated toward zero. Throws DivisionByZero when invalid.
    std::int64_t toLong() const;

    // Reduces to lowest terms; skipped while marked as reduced unless forced.
    // A zero numerator keeps its denominator (0/100 stays 0/100).
    void kuerze(bool erzwingen);

    bool istUngueltig() const { return WertUngueltig; }
    void setzeUngueltig(bool ungueltig = true) { WertUngueltig = ungueltig; }
    std::int64_t getZaehler() const { return Zaehler; }
    std::int64_t getNenner() const { return Nenner; }
    bool istGekuerzt() const { return Gekuerzt; }

    // Greatest common divisor of |a| and |b|; 0 when either is 0.
    static std::int64_t ggT(std::int64_t a, std::int64_t b);
    // 10 to the power |n|. Throws overflow_error above 10^18.
    static std::int64_t zehnHoch(int n);

private:
    void liesAllgemein(std::string_view text);

    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    bool Gekuerzt = true;
    bool WertUngueltig = false;
};

RationalNumber abs(const RationalNumber& r);

} // namespace vindelrules_39_0
