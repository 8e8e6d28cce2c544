#include "ust/entry/VRValidatorZugang.h"

#include "tarq_50_2020/VRValidator_tarq_50_2020.h"
#include "ust/steps/UStProcessingSteps.h"

namespace tarq::ust {

vindelrules_39_0::IVRValidator& getVRValidator() {
    static tarq_50_2020::VRValidator_tarq_50_2020 validator;
    return validator;
}

UStSchrittVorrat& getSchrittVorrat() {
    // The validator is made first, so it is destroyed after the store.
    static UStSchrittVorrat vorrat(getVRValidator());
    return vorrat;
}

} // namespace tarq::ust
