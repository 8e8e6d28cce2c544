#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of VAT identification numbers with their two-letter prefix; the national part goes to the check of
// its member state.
class UStIdNrVerifier : public FeldtypOhneKonvertierung {
public:
    static const UStIdNrVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
