/*
 * Decides whether a source value meets the entry's condition; the range test comes first, so under
 * an "always" code neither text is read as a number.
 */
#include "vindelrules/meta/IfCondition.h"

#include "vindelrules/values/RationalNumber.h"

namespace vindelrules_39_0 {

bool IfCondition::gilt(const std::string& wert) const {
    if (op < 0 || op >= IMMER)
        return true;
    const RationalNumber a(wert);
    const RationalNumber b(operand);
    switch (op) {
    case 0:
        return a > b;
    case 1:
        return a >= b;
    case 2:
        return a < b;
    case 3:
        return a <= b;
    case 4:
        return a == b;
    default:
        return a != b;
    }
}

} // namespace vindelrules_39_0
