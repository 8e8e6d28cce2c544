#pragma once

#include "vindelrules/values/RationalNumber.h"

#include <cstdint>
#include <string_view>

namespace vindelrules_39_0 {

class IFormatDefinition;
class QOVString;

// A number value of a rule: an exact RationalNumber and what was known about the
// field it came from. An empty amount field reads as 0 that may be larger (and
// may be smaller when its format admits a negative sign), so that a comparison
// can tell a certain result from one that only holds because a field was left
// empty. Arithmetic never throws: an invalid operand or a division by zero gives
// UNGUELTIG.
class QOVRationalNumber {
public:
    // Invalid value (0/0), all flags clear: the result of arithmetic on an invalid operand.
    static const QOVRationalNumber UNGUELTIG;
    // 0, not evaluable.
    static const QOVRationalNumber NICHT_AUSWERTBAR;
    // 0 that may be larger and may be smaller.
    static const QOVRationalNumber NULL_UNSICHER;

    // A rule constant such as "0.19", read leniently as RationalNumber does; flags clear.
    explicit QOVRationalNumber(std::string_view dezimalText);
    // A field value: its text when it is neither empty nor not evaluable, else 0
    // with the flags of the field (format may be null: then no number format).
    QOVRationalNumber(const QOVString& feldwert, const IFormatDefinition* format);
    constexpr QOVRationalNumber(const RationalNumber& wert, bool nichtAuswertbar, bool vielleichtGroesser,
                                bool vielleichtKleiner)
        : wert(wert), nichtAuswertbar(nichtAuswertbar), vielleichtGroesser(vielleichtGroesser),
          vielleichtKleiner(vielleichtKleiner) {}
    constexpr QOVRationalNumber(int wert, bool nichtAuswertbar, bool vielleichtGroesser,
                                bool vielleichtKleiner)
        : wert(static_cast<std::int32_t>(wert)), nichtAuswertbar(nichtAuswertbar),
          vielleichtGroesser(vielleichtGroesser), vielleichtKleiner(vielleichtKleiner) {}
    // Keeps 64-bit whole numbers from being narrowed to int.
    constexpr QOVRationalNumber(std::int64_t wert, bool nichtAuswertbar, bool vielleichtGroesser,
                                bool vielleichtKleiner)
        : wert(wert), nichtAuswertbar(nichtAuswertbar), vielleichtGroesser(vielleichtGroesser),
          vielleichtKleiner(vielleichtKleiner) {}
    virtual ~QOVRationalNumber();
    QOVRationalNumber(const QOVRationalNumber&) = default;
    QOVRationalNumber& operator=(const QOVRationalNumber&) = default;

    // Exact value and propagated flags (not evaluable: either operand; the bound
    // flags follow the operands' flags and signs).
    QOVRationalNumber operator+(const QOVRationalNumber& b) const;
    QOVRationalNumber operator-(const QOVRationalNumber& b) const;
    QOVRationalNumber operator*(const QOVRationalNumber& b) const;
    QOVRationalNumber operator/(const QOVRationalNumber& b) const;
    QOVRationalNumber abs() const;
    // The larger (ties: b), the smaller (ties: b).
    QOVRationalNumber max(const QOVRationalNumber& b) const;
    QOVRationalNumber min(const QOVRationalNumber& b) const;

    // wert rounded (RationalNumber::runde), flags kept; UNGUELTIG when invalid.
    QOVRationalNumber runde(int kommastellen, int rundungsart) const;
    QOVRationalNumber runden(int kommastellen) const { return runde(kommastellen, RationalNumber::NAECHSTE); }
    QOVRationalNumber aufrunden(int kommastellen) const {
        return runde(kommastellen, RationalNumber::AUFRUNDEN);
    }
    QOVRationalNumber abrunden(int kommastellen) const {
        return runde(kommastellen, RationalNumber::ABRUNDEN);
    }

    // The exact values alone (RationalNumber comparisons; false on an invalid
    // operand); the flags are not looked at.
    bool operator==(const QOVRationalNumber& b) const { return wert == b.wert; }
    bool operator!=(const QOVRationalNumber& b) const { return wert != b.wert; }
    bool operator<(const QOVRationalNumber& b) const { return wert < b.wert; }
    bool operator<=(const QOVRationalNumber& b) const { return wert <= b.wert; }
    bool operator>(const QOVRationalNumber& b) const { return wert > b.wert; }
    bool operator>=(const QOVRationalNumber& b) const { return wert >= b.wert; }

    // Integer part; throws DivisionByZero when invalid.
    std::int64_t toLong() const { return wert.toLong(); }

    const RationalNumber& getWert() const { return wert; }
    bool istNichtAuswertbar() const { return nichtAuswertbar; }
    bool istVielleichtGroesser() const { return vielleichtGroesser; }
    bool istVielleichtKleiner() const { return vielleichtKleiner; }
    bool istUngueltig() const { return wert.istUngueltig(); }

private:
    RationalNumber wert;
    bool nichtAuswertbar = false;
    bool vielleichtGroesser = false;
    bool vielleichtKleiner = false;
};

// The order of number sets (ZahlenMenge): operator< answers false for an invalid operand, which is no
// strict weak order (an invalid element would be equivalent to every number). Here invalid values
// come before every valid one and are equivalent among themselves; valid values go by their exact
// value, the flags take no part.
struct ZahlenOrdnung {
    bool operator()(const QOVRationalNumber& a, const QOVRationalNumber& b) const {
        if (a.istUngueltig() || b.istUngueltig())
            return a.istUngueltig() && !b.istUngueltig();
        return a < b;
    }
};

} // namespace vindelrules_39_0
