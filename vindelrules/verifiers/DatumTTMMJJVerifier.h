#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of dates in the form TT.MM.JJ; the two-digit year alone decides about leap years.
class DatumTTMMJJVerifier : public FeldtypOhneKonvertierung {
public:
    static const DatumTTMMJJVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
