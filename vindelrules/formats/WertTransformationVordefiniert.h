#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <set>
#include <string>

namespace vindelrules_39_0 {

// Predefined field types: KONSTANTE_ZUORDNUNG, NONE; the value passes unchanged.
class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();

    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& erlaubteArten() const override { return arten; }

private:
    std::set<int> arten;
};

} // namespace vindelrules_39_0
