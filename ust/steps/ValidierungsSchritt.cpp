/*
 * Wraps the given rule validator in a QovValidator step, so the chain's validation place is
 * filled.
 */
#include "ust/steps/ValidierungsSchritt.h"

#include "comp/tarqqov2/validierung/QovValidator.h"

namespace tarq::ust {

std::unique_ptr<qov2::INutzdatenProcessingStep>
erzeugeValidierungsschritt(vindelrules_39_0::IVRValidator& validator) {
    return std::make_unique<qov2::QovValidator>(validator, false);
}

} // namespace tarq::ust
