#pragma once

#include "vindelrules/verifiers/FeldtypOhneKonvertierung.h"

#include <set>
#include <string>

namespace vindelrules_39_0 {

// Verifier of EU registration numbers: "EU", a three-digit ISO 3166 country code
// and six further digits, the last a weighted check digit.
class RegistrierungsnummerVerifier : public FeldtypOhneKonvertierung {
public:
    static const RegistrierungsnummerVerifier& getInstance();
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

private:
    RegistrierungsnummerVerifier();

    std::set<std::string> laendercodes_;
};

} // namespace vindelrules_39_0
