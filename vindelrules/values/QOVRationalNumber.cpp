#include "vindelrules/values/QOVRationalNumber.h"

#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/values/QOVString.h"

#include <boost/any.hpp>

namespace vindelrules_39_0 {

constinit const QOVRationalNumber QOVRationalNumber::UNGUELTIG{RationalNumber(0, 0, true, true), false, false,
                                                               false};
constinit const QOVRationalNumber QOVRationalNumber::NICHT_AUSWERTBAR{0, true, false, false};
constinit const QOVRationalNumber QOVRationalNumber::NULL_UNSICHER{0, false, true, true};

namespace {

// Key of the number format's setting that a minus sign is allowed.
const char* const KEY_VORZEICHEN = "Vorzeichen";

// An empty field may hold a negative value unless its format is a number format
// that forbids the sign.
bool negativMoeglich(const IFormatDefinition* format) {
    if (format == nullptr || format->getTyp() != FormatTyp::ZAHL) {
        return true;
    }
    const bool* erlaubt = boost::any_cast<bool>(&format->getWert(KEY_VORZEICHEN));
    return erlaubt != nullptr && *erlaubt;
}

const RationalNumber NULL_WERT{0};

bool positiv(const QOVRationalNumber& y) {
    return y.getWert() > NULL_WERT;
}
bool negativ(const QOVRationalNumber& y) {
    return y.getWert() < NULL_WERT;
}

// x times a positive y keeps x's direction of uncertainty, a negative y flips it. The flags are
// asked first: the sign of y is compared only for an uncertain x.
bool g(const QOVRationalNumber& x, const QOVRationalNumber& y) {
    return (x.istVielleichtGroesser() && positiv(y)) || (x.istVielleichtKleiner() && negativ(y));
}
bool h(const QOVRationalNumber& x, const QOVRationalNumber& y) {
    return (x.istVielleichtKleiner() && positiv(y)) || (x.istVielleichtGroesser() && negativ(y));
}

// The product may be larger than its value.
bool groesser(const QOVRationalNumber& a, const QOVRationalNumber& b) {
    return (a.istVielleichtGroesser() && b.istVielleichtGroesser()) ||
           (a.istVielleichtKleiner() && b.istVielleichtKleiner()) || g(a, b) || g(b, a);
}
// The product may be smaller than its value.
bool kleiner(const QOVRationalNumber& a, const QOVRationalNumber& b) {
    return (a.istVielleichtGroesser() && b.istVielleichtKleiner()) ||
           (a.istVielleichtKleiner() && b.istVielleichtGroesser()) || h(a, b) || h(b, a);
}

// A result whose exact value left the 64-bit range is as invalid as one of an
// invalid operand.
QOVRationalNumber ergebnis(const RationalNumber& wert, bool nichtAuswertbar, bool vielleichtGroesser,
                           bool vielleichtKleiner) {
    if (wert.istUngueltig()) {
        return QOVRationalNumber::UNGUELTIG;
    }
    return QOVRationalNumber(wert, nichtAuswertbar, vielleichtGroesser, vielleichtKleiner);
}

} // namespace

QOVRationalNumber::QOVRationalNumber(std::string_view dezimalText) : wert(dezimalText) {}

QOVRationalNumber::QOVRationalNumber(const QOVString& feldwert, const IFormatDefinition* format) {
    if (!feldwert.istNichtAuswertbar() && !feldwert.istLeer()) {
        wert = RationalNumber(feldwert.getWert());
        return;
    }
    nichtAuswertbar = feldwert.istNichtAuswertbar();
    vielleichtGroesser = feldwert.istLeer();
    vielleichtKleiner = feldwert.istLeer() && negativMoeglich(format);
}

QOVRationalNumber::~QOVRationalNumber() = default;

QOVRationalNumber QOVRationalNumber::operator+(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    return ergebnis(wert + b.wert, nichtAuswertbar || b.nichtAuswertbar,
                    vielleichtGroesser || b.vielleichtGroesser, vielleichtKleiner || b.vielleichtKleiner);
}

QOVRationalNumber QOVRationalNumber::operator-(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    return ergebnis(wert - b.wert, nichtAuswertbar || b.nichtAuswertbar,
                    vielleichtGroesser || b.vielleichtKleiner, vielleichtKleiner || b.vielleichtGroesser);
}

QOVRationalNumber QOVRationalNumber::operator*(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    return ergebnis(wert * b.wert, nichtAuswertbar || b.nichtAuswertbar, groesser(*this, b),
                    kleiner(*this, b));
}

QOVRationalNumber QOVRationalNumber::operator/(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig() || b.wert == NULL_WERT) {
        return UNGUELTIG;
    }
    // Dividing by b is multiplying by its reciprocal, whose uncertainty points
    // the other way.
    const QOVRationalNumber kehrwert(b.wert.kehrwert(), b.nichtAuswertbar,
                                     b.vielleichtKleiner || (negativ(b) && b.vielleichtGroesser),
                                     b.vielleichtGroesser || (positiv(b) && b.vielleichtKleiner));
    return ergebnis(wert / b.wert, nichtAuswertbar || b.nichtAuswertbar, groesser(*this, kehrwert),
                    kleiner(*this, kehrwert));
}

QOVRationalNumber QOVRationalNumber::abs() const {
    if (istUngueltig()) {
        return UNGUELTIG;
    }
    return ergebnis(wert.abs(), nichtAuswertbar, vielleichtGroesser || vielleichtKleiner,
                    (positiv(*this) && vielleichtKleiner) || (negativ(*this) && vielleichtGroesser));
}

QOVRationalNumber QOVRationalNumber::max(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    const QOVRationalNumber& gewaehlt = wert > b.wert ? *this : b;
    return QOVRationalNumber(gewaehlt.wert, nichtAuswertbar || b.nichtAuswertbar,
                             vielleichtGroesser || b.vielleichtGroesser, gewaehlt.vielleichtKleiner);
}

QOVRationalNumber QOVRationalNumber::min(const QOVRationalNumber& b) const {
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    const QOVRationalNumber& gewaehlt = wert < b.wert ? *this : b;
    return QOVRationalNumber(gewaehlt.wert, nichtAuswertbar || b.nichtAuswertbar, gewaehlt.vielleichtGroesser,
                             vielleichtKleiner || b.vielleichtKleiner);
}

QOVRationalNumber QOVRationalNumber::runde(int kommastellen, int rundungsart) const {
    // Asked first so that a negative number of places is reported for an
    // invalid value too.
    const RationalNumber gerundet = wert.runde(kommastellen, rundungsart);
    if (istUngueltig()) {
        return UNGUELTIG;
    }
    return QOVRationalNumber(gerundet, nichtAuswertbar, vielleichtGroesser, vielleichtKleiner);
}

} // namespace vindelrules_39_0
