#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Predefined field types: KONSTANTE_ZUORDNUNG, NONE; the value passes unchanged.
class WertTransformationVordefiniert : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
