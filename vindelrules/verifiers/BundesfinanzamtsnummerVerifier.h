#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of four-digit federal tax office numbers; the host says which offices exist.
class BundesfinanzamtsnummerVerifier : public FeldtypOhneKonvertierung {
public:
    static const BundesfinanzamtsnummerVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
