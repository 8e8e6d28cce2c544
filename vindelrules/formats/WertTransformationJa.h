#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Yes values ("Ja"): KONSTANTE_ZUORDNUNG, NONE. Into a "Ja" or "JaNein" target the source's
// "WertWahr" becomes the target's; everything else passes unchanged.
class WertTransformationJa : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
