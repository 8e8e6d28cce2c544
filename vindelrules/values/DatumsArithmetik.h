#pragma once

#include "vindelrules/values/QOVDate.h"
#include "vindelrules/values/QOVRationalNumber.h"

#include <cstdint>

// Date arithmetic of the rules: shifting a date by calendar units, the whole number of units
// between two dates and the components of a date. An undefined or uncertain operand gives a
// result that says so; nothing here throws.

namespace vindelrules_39_0 {

// Date unit codes; every code other than these counts as seconds (callers pass 13).
enum Datumseinheit : std::int32_t {
    EINHEIT_JAHR = 1,
    EINHEIT_MONAT = 2,
    EINHEIT_TAG = 5,
    EINHEIT_STUNDE = 11,
    EINHEIT_MINUTE = 12,
    EINHEIT_SEKUNDE = 13
};

// The date moved by the integer part of n (truncated toward zero, a signed 32-bit count) units.
// Months keep the day of the month, or take the target month's last day when that month is
// shorter; years move a last day of a month to the last day of the target month. The time of
// day stays. An n beyond 32 bits or a result outside the calendar's years 1400 to 9999 gives
// not-a-date like an invalid n.
QOVDate verschiebeDatum(const QOVDate& datum, const QOVRationalNumber& n, std::int32_t einheit);

// The whole number of units from a to b, negative when b lies before a (no flags); the undefined
// number when either is undefined, the uncertain zero when either is uncertain, 0 when either is
// not-a-date. Hours, minutes and seconds are counted from a 64-bit number of whole seconds.
QOVRationalNumber datumsDifferenz(const QOVDate& a, const QOVDate& b, std::int32_t einheit);

// Year, month (1 to 12), day of the month, hour, minute or second of the date (no flags); the
// undefined number for an undefined date, the uncertain zero for an uncertain one, 0 for
// not-a-date.
QOVRationalNumber datumsKomponente(const QOVDate& datum, std::int32_t einheit);

// The names under which the controller's operations call the same arithmetic.
inline QOVDate datumAddition(const QOVDate& datum, const QOVRationalNumber& n, std::int32_t einheit) {
    return verschiebeDatum(datum, n, einheit);
}
inline QOVRationalNumber datumDifferenz(const QOVDate& a, const QOVDate& b, std::int32_t einheit) {
    return datumsDifferenz(a, b, einheit);
}
inline QOVRationalNumber datumKomponente(const QOVDate& datum, std::int32_t einheit) {
    return datumsKomponente(datum, einheit);
}

} // namespace vindelrules_39_0
