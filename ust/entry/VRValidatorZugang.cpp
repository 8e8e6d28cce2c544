#include "ust/entry/VRValidatorZugang.h"

#include "tarq_50_2020/VRValidator_tarq_50_2020.h"

namespace tarq::ust {

vindelrules_39_0::IVRValidator& getVRValidator() {
    static tarq_50_2020::VRValidator_tarq_50_2020 validator;
    return validator;
}

} // namespace tarq::ust
