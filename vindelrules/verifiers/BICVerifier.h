#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of bank identifier codes (ISO 9362): 8 or 11 characters and a supported country.
class BICVerifier : public FeldtypOhneKonvertierung {
public:
    static const BICVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
