#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of procedure identifiers (eleven digits, ISO 7064 MOD 11,10).
class VerfahrenskennungVerifier : public FeldtypOhneKonvertierung {
public:
    static const VerfahrenskennungVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
