#include "ust/steps/ValidierungsSchritt.h"

namespace tarq::ust {

// The validation step is not part of this module yet.
std::unique_ptr<qov2::INutzdatenProcessingStep> erzeugeValidierungsschritt(vindelrules_39_0::IVRValidator&) {
    return nullptr;
}

} // namespace tarq::ust
