#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of FAMKA keys: "FK" and nine digits, the last an ISO 7064 MOD 11,10 check digit.
class FAMKASchluesselVerifier : public FeldtypOhneKonvertierung {
public:
    static const FAMKASchluesselVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
