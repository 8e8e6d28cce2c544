/*
 * Turns an operator code and two operands into an answer, with one function each for numbers,
 * instants and texts. Each function first settles operands that carry no usable value, then
 * switches on the code and throws runtime_error for a code it does not support. For numbers the
 * stored values decide whether the relation holds, and the bound flags of both operands then
 * decide whether it holds for certain. Nothing is kept between calls.
 */
#include "vindelrules/values/Vergleich.h"

#include "vindelrules/values/QOVRationalNumber.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

const char* const PRAEFIX = "Fehlerhafte Codeerzeugung: ";

std::string unbekannterOperator(const Vergleichsoperator& code) {
    // The prefix becomes a std::string first because two character pointers cannot be joined with
    // +.
    return std::string(PRAEFIX) + "Unbekannter Vergleichsoperator <" + std::to_string(code) + ">";
}

// a and b differ: certain only when no bound flag could close the gap in the
// direction in which it lies.
BedingungsErgebnis verschieden(const QOVRationalNumber& a, const QOVRationalNumber& b) {
    // With a = 3 and b = 5 the gap can close if a may be greater or b may be smaller; flags
    // pointing the other way only widen it.
    if (a < b) {
        return a.istVielleichtGroesser() || b.istVielleichtKleiner() ? Bedingung::ERFUELLT_UNSICHER
                                                                     : Bedingung::ERFUELLT;
    }
    // Stands for a > b. Equal operands would land here too, so callers must rule out equality
    // first.
    return a.istVielleichtKleiner() || b.istVielleichtGroesser() ? Bedingung::ERFUELLT_UNSICHER
                                                                 : Bedingung::ERFUELLT;
}

BedingungsErgebnis toleranz(int grenze, const QOVRationalNumber& a, const QOVRationalNumber& b) {
    // The limit itself is not enough: with grenze 10, 15 against 5 is not fulfilled, 16 against 5
    // is. The negated test below also sends an invalid difference to NICHT_ERFUELLT, since
    // comparisons with an invalid value answer false.
    const QOVRationalNumber abstand = (a - b).abs();
    // The flags that the difference inherits do not count.
    if (!(abstand.getWert() > RationalNumber(grenze))) {
        return Bedingung::NICHT_ERFUELLT;
    }
    // A distance above the limit is above zero, so a and b differ here, as verschieden requires.
    return verschieden(a, b);
}

} // namespace

BedingungsErgebnis vergleicheZahlen(const Vergleichsoperator& code, const QOVRationalNumber& a,
                                    const QOVRationalNumber& b) {
    if (a.istUngueltig() || b.istUngueltig() || a.istNichtAuswertbar() || b.istNichtAuswertbar()) {
        return Bedingung::NICHT_ERFUELLT;
    }
    const bool aKleiner = a.istVielleichtKleiner();
    const bool aGroesser = a.istVielleichtGroesser();
    const bool bKleiner = b.istVielleichtKleiner();
    const bool bGroesser = b.istVielleichtGroesser();
    switch (code) {
    case Vergleich::GROESSER:
    case Vergleich::GROESSER_GLEICH:
        if (!(code == Vergleich::GROESSER ? a > b : a >= b)) {
            return Bedingung::NICHT_ERFUELLT;
        }
        // 7 > 5 is in doubt when a may be less than 7 or b more than 5; a flag that widens the gap
        // leaves the answer certain.
        return aKleiner || bGroesser ? Bedingung::ERFUELLT_UNSICHER : Bedingung::ERFUELLT;
    case Vergleich::KLEINER:
    case Vergleich::KLEINER_GLEICH:
        if (!(code == Vergleich::KLEINER ? a < b : a <= b)) {
            return Bedingung::NICHT_ERFUELLT;
        }
        return aGroesser || bKleiner ? Bedingung::ERFUELLT_UNSICHER : Bedingung::ERFUELLT;
    case Vergleich::GLEICH:
        if (!(a == b)) {
            return Bedingung::NICHT_ERFUELLT;
        }
        // Equality has no slack, so one flag on either side, in either direction, makes it
        // uncertain.
        return aKleiner || aGroesser || bKleiner || bGroesser ? Bedingung::ERFUELLT_UNSICHER
                                                              : Bedingung::ERFUELLT;
    case Vergleich::UNGLEICH:
        if (a == b) {
            return Bedingung::NICHT_ERFUELLT;
        }
        return verschieden(a, b);
    case Vergleich::TOLERANZ_10:
        return toleranz(10, a, b);
    case Vergleich::TOLERANZ_5:
        return toleranz(5, a, b);
    case Vergleich::TOLERANZ_2:
        return toleranz(2, a, b);
    case Vergleich::TOLERANZ_1:
        return toleranz(1, a, b);
    default:
        throw std::runtime_error(unbekannterOperator(code));
    }
}

bool vergleicheDaten(const Vergleichsoperator& code, const boost::posix_time::ptime& a,
                     const boost::posix_time::ptime& b) {
    // Without this test UNGLEICH would hold between a real instant and not-a-date-time.
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    switch (code) {
    case Vergleich::GROESSER:
        return a > b;
    case Vergleich::UNGLEICH:
        return a != b;
    case Vergleich::KLEINER:
        return a < b;
    case Vergleich::GLEICH:
        return a == b;
    case Vergleich::GROESSER_GLEICH:
        return a >= b;
    case Vergleich::KLEINER_GLEICH:
        return a <= b;
    default:
        // The prefix stands twice in this message.
        throw std::runtime_error(PRAEFIX + unbekannterOperator(code) + "\n");
    }
}

bool vergleicheTexte(const Vergleichsoperator& code, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (code) {
    case Vergleich::GLEICH:
        return a == b;
    case Vergleich::UNGLEICH:
        return a != b;
    // Reached only with two non-empty texts, so an ordering code goes unreported while one of them
    // is empty.
    case Vergleich::GROESSER:
    case Vergleich::KLEINER:
    case Vergleich::GROESSER_GLEICH:
    case Vergleich::KLEINER_GLEICH:
        throw std::runtime_error(std::string(PRAEFIX) +
                                 "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case Vergleich::TOLERANZ_10:
    case Vergleich::TOLERANZ_5:
    case Vergleich::TOLERANZ_2:
    case Vergleich::TOLERANZ_1:
        throw std::runtime_error(std::string(PRAEFIX) +
                                 "Aufruf eines ToleranzVergleichs mit Stringparametern");
    default:
        // Unlike the date comparison's message, this one ends without a line feed.
        throw std::runtime_error(unbekannterOperator(code));
    }
}

} // namespace vindelrules_39_0
