#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of the personal tax identification number (eleven digits, ISO 7064 MOD 11,10).
class IdNrVerifier : public FeldtypOhneKonvertierung {
public:
    static const IdNrVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
