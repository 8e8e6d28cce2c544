#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of the nine digits of a FAMKA key.
class FAMKASchluesselNumerischVerifier : public FeldtypOhneKonvertierung {
public:
    static const FAMKASchluesselNumerischVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
