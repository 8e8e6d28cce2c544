#include "vindelrules/formats/WertTransformationString.h"

#include "vindelrules/common/RuntimeUtf8.h"

namespace vindelrules_39_0 {

WertTransformationString::WertTransformationString()
    : arten{Konvertierungsart::TRUNCATE, Konvertierungsart::KONSTANTE_ZUORDNUNG, Konvertierungsart::NONE} {}

std::string WertTransformationString::transformiereWert(const std::string& wert,
                                                        const KonvertierungsInformation& info,
                                                        const IMetaFeld& /*quelle*/,
                                                        const IMetaFeld& ziel) const {
    if (info.konvertierungsart != Konvertierungsart::TRUNCATE)
        return wert;
    const int maxLaenge = intWert(ziel, "MaxLaenge");
    if (maxLaenge < 0 || lengthInChars(wert) <= static_cast<std::size_t>(maxLaenge))
        return wert;
    return substringInChars(wert, 0, static_cast<std::uint32_t>(maxLaenge));
}

} // namespace vindelrules_39_0
