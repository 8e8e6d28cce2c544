#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"

#include <memory>

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tarq::ust {

// The place of the validation step in the VAT chain: between the recipient-office enrichment
// and the other enrichments of each block. The step checks the block against the rule module
// (full check, empty contexts not checked). A null step leaves the place empty and the chain
// runs without validation.
std::unique_ptr<qov2::INutzdatenProcessingStep>
erzeugeValidierungsschritt(vindelrules_39_0::IVRValidator& validator);

} // namespace tarq::ust
