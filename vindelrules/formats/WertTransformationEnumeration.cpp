/*
 * Replaces an enumeration value by the text which the source field assigns to it for this
 * particular target field.
 */
#include "vindelrules/formats/WertTransformationEnumeration.h"

#include "vindelrules/interfaces/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>

namespace vindelrules_39_0 {

WertTransformationEnumeration::WertTransformationEnumeration()
    : WertTransformation(grundartenUnd({Konvertierungsart::WERTE_ZUORDNUNG})) {}

std::string WertTransformationEnumeration::transformiereWert(const std::string& wert,
                                                             const KonvertierungsInformation& info,
                                                             const IMetaFeld& quelle,
                                                             const IMetaFeld& ziel) const {
    // The kind and the target type are tested first, so the source is asked for a mapping just
    // when one is needed.
    if (info.konvertierungsart != Konvertierungsart::WERTE_ZUORDNUNG)
        return wert;
    const std::string& typ = textWert(ziel, "Feldtyp");
    if (typ != "String" && typ != "Enumeration")
        return wert;
    // zuordnung refers into antwort, which must therefore outlive it. The cast throws
    // boost::bad_any_cast if the field answers with another type than this map.
    const boost::any antwort = quelle.getWertParams("WertZuordnung", MetaParameter{textWert(ziel, "Name")});
    const auto& zuordnung = boost::any_cast<const std::map<std::string, std::string>&>(antwort);
    const auto it = zuordnung.find(wert);
    return it == zuordnung.end() ? wert : it->second;
}

} // namespace vindelrules_39_0
