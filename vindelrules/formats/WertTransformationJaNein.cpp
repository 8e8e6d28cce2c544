/*
 * Translates yes and no by exact comparison with the two texts of the source; a value equal to
 * neither is handed on and raises no error.
 */
#include "vindelrules/formats/WertTransformationJaNein.h"

namespace vindelrules_39_0 {

std::string WertTransformationJaNein::transformiereWert(const std::string& wert,
                                                        const KonvertierungsInformation& /*info*/,
                                                        const IMetaFeld& quelle,
                                                        const IMetaFeld& ziel) const {
    if (textWert(ziel, "Feldtyp") != "JaNein")
        return wert;
    // Yes is tested first and wins if the source uses one text for both.
    if (wert == textWert(quelle, "WertWahr"))
        return textWert(ziel, "WertWahr");
    if (wert == textWert(quelle, "WertFalsch"))
        return textWert(ziel, "WertFalsch");
    return wert;
}

} // namespace vindelrules_39_0
