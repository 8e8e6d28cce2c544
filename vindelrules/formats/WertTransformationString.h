#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Texts ("String", "NichtAbgeschlosseneEnumeration"): TRUNCATE, KONSTANTE_ZUORDNUNG, NONE.
// TRUNCATE shortens the value to the target's "MaxLaenge" characters (UTF-8 code points); a
// negative "MaxLaenge" means no limit.
class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();

    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
