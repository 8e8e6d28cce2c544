/*
 * Hands the value back as it came; the request and both fields are ignored, so neither the kind
 * nor a field parameter influences the result.
 */
#include "vindelrules/formats/WertTransformationVordefiniert.h"

namespace vindelrules_39_0 {

std::string WertTransformationVordefiniert::transformiereWert(const std::string& wert,
                                                              const KonvertierungsInformation& /*info*/,
                                                              const IMetaFeld& /*quelle*/,
                                                              const IMetaFeld& /*ziel*/) const {
    return wert;
}

} // namespace vindelrules_39_0
