#include "vindelrules/formats/WertTransformationVordefiniert.h"

namespace vindelrules_39_0 {

WertTransformationVordefiniert::WertTransformationVordefiniert()
    : arten{Konvertierungsart::KONSTANTE_ZUORDNUNG, Konvertierungsart::NONE} {}

std::string WertTransformationVordefiniert::transformiereWert(const std::string& wert,
                                                              const KonvertierungsInformation& /*info*/,
                                                              const IMetaFeld& /*quelle*/,
                                                              const IMetaFeld& /*ziel*/) const {
    return wert;
}

} // namespace vindelrules_39_0
