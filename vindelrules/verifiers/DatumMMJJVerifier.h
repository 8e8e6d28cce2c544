#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of dates in the form MM.JJ.
class DatumMMJJVerifier : public FeldtypOhneKonvertierung {
public:
    static const DatumMMJJVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
