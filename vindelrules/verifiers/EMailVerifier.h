/*
 * Offers a shared, stateless check that ignores the tax reference data; both conversions are
 * inherited and change nothing.
 */
#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

namespace vindelrules_39_0 {

// Verifier of e-mail addresses.
class EMailVerifier : public FeldtypOhneKonvertierung {
public:
    static const EMailVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
