#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of federal tax numbers (prefix 91, office 160), checked like tax numbers.
class BundessteuernummerVerifier : public FeldtypOhneKonvertierung {
public:
    static const BundessteuernummerVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
