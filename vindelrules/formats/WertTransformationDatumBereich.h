#pragma once

#include "vindelrules/formats/WertTransformationDatum.h"

#include <string>

namespace vindelrules_39_0 {

// Date ranges ("DatumBereich"): KONSTANTE_ZUORDNUNG, NONE. Into a "DatumBereich" target each of
// the two dates is converted by its half of the formats (a format of odd length has one
// separator character in its middle, which the target's format supplies); any other target gets
// the value unchanged.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();

    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
