#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of state codes; the host says which codes it accepts.
class LaenderkuerzelVerifier : public FeldtypOhneKonvertierung {
public:
    static const LaenderkuerzelVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
