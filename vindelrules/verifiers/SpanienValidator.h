#pragma once

#include "vindelrules/verifiers/IUstIdNrValidator.h"
#include "vindelrules/verifiers/UstIdNrValidatorBase.h"

namespace vindelrules_39_0 {

// Check of the national part of VAT identification numbers of Spain ("ES").
class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "ES"; }
};

} // namespace vindelrules_39_0
