/*
 * Exchanges the yes text of the source for that of the target after an exact comparison, so a
 * spelling that differs in case or spacing counts as another value.
 */
#include "vindelrules/formats/WertTransformationJa.h"

namespace vindelrules_39_0 {

std::string WertTransformationJa::transformiereWert(const std::string& wert,
                                                    const KonvertierungsInformation& /*info*/,
                                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string& typ = textWert(ziel, "Feldtyp");
    if ((typ == "Ja" || typ == "JaNein") && wert == textWert(quelle, "WertWahr"))
        return textWert(ziel, "WertWahr");
    return wert;
}

} // namespace vindelrules_39_0
