#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// Closed enumerations ("Enumeration"): WERTE_ZUORDNUNG, KONSTANTE_ZUORDNUNG, NONE.
// WERTE_ZUORDNUNG into a "String" or "Enumeration" target maps the value through the source's
// value mapping for the target (getWertParams("WertZuordnung", [target "Name"]), an ordered
// map of texts); a value without mapping, and every other request, passes unchanged.
class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();

    std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

} // namespace vindelrules_39_0
