#pragma once

#include "vindelrules/interfaces/BedingungsErgebnis.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

class QOVRationalNumber;

// The operator code that the code generator writes into a rule body.
using Vergleichsoperator = std::int32_t;

namespace Vergleich {
inline constexpr Vergleichsoperator GROESSER = 0;
inline constexpr Vergleichsoperator UNGLEICH = 1;
inline constexpr Vergleichsoperator KLEINER = 2;
inline constexpr Vergleichsoperator GLEICH = 3;
inline constexpr Vergleichsoperator GROESSER_GLEICH = 4;
inline constexpr Vergleichsoperator KLEINER_GLEICH = 5;
// Tolerance comparisons: the values differ by strictly more than 10, 5, 2 or 1.
inline constexpr Vergleichsoperator TOLERANZ_10 = 8;
inline constexpr Vergleichsoperator TOLERANZ_5 = 9;
inline constexpr Vergleichsoperator TOLERANZ_2 = 10;
inline constexpr Vergleichsoperator TOLERANZ_1 = 11;
} // namespace Vergleich

// Three-valued number comparison of a against b. An invalid or not evaluable
// operand answers NICHT_ERFUELLT before the code is looked at; a comparison that
// holds only because a bound flag could close the gap answers ERFUELLT_UNSICHER.
// An unknown code throws runtime_error.
BedingungsErgebnis vergleicheZahlen(const Vergleichsoperator& code, const QOVRationalNumber& a,
                                    const QOVRationalNumber& b);

// Comparison of two instants; false when either is not-a-date-time (before the
// code is looked at). Codes 0 to 5 only, any other throws runtime_error.
bool vergleicheDaten(const Vergleichsoperator& code, const boost::posix_time::ptime& a,
                     const boost::posix_time::ptime& b);

// Byte-wise equality (3) or inequality (1) of two texts; false when either is
// empty (before the code is looked at). Any other code throws runtime_error.
bool vergleicheTexte(const Vergleichsoperator& code, const std::string& a, const std::string& b);

} // namespace vindelrules_39_0
