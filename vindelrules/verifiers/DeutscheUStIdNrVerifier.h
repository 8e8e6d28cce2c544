#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of German VAT identification numbers without prefix (nine digits).
class DeutscheUStIdNrVerifier : public FeldtypOhneKonvertierung {
public:
    static const DeutscheUStIdNrVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
