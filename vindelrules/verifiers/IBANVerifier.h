#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of international bank account numbers (ISO 13616): form, country, national layout and MOD 97-10
// check digits.
class IBANVerifier : public FeldtypOhneKonvertierung {
public:
    static const IBANVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
