#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Yes/no values ("JaNein"): KONSTANTE_ZUORDNUNG, NONE. Only into a "JaNein" target the source's
// "WertWahr" and "WertFalsch" become the target's; everything else passes unchanged.
class WertTransformationJaNein : public WertTransformation {
public:
    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
