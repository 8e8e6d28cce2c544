#pragma once

#include "vindelrules/interfaces/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

// Base of the verifiers whose values have a single representation: both
// conversions answer the value unchanged with an empty message.
class FeldtypOhneKonvertierung : public IFeldtypVordefiniert {
public:
    KonvertierungsErgebnis convert(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return KonvertierungsErgebnis(wert);
    }
    KonvertierungsErgebnis convertBack(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return KonvertierungsErgebnis(wert);
    }
};

} // namespace vindelrules_39_0
