/*
 * Holds the common path of the value conversions: a constant is answered at once, other kinds are
 * checked against the accepted set and passed to the subclass. The typed readers give subclasses
 * access to the field properties.
 */
#include "vindelrules/formats/WertTransformation.h"

#include "vindelrules/interfaces/IMetaFeld.h"

#include <boost/any.hpp>

#include <stdexcept>

namespace vindelrules_39_0 {

WertTransformation::WertTransformation() : arten(grundartenUnd({})) {}

std::set<int> WertTransformation::grundartenUnd(std::initializer_list<int> weitere) {
    // As a set, it absorbs a basic kind that is named again.
    std::set<int> erlaubt{Konvertierungsart::KONSTANTE_ZUORDNUNG, Konvertierungsart::NONE};
    erlaubt.insert(weitere);
    return erlaubt;
}

std::string WertTransformation::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                              const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // This comes before the check, so neither the value nor a field property is read for a
    // constant.
    if (info.konvertierungsart == Konvertierungsart::KONSTANTE_ZUORDNUNG)
        return info.text;
    pruefeArt(info.konvertierungsart, textWert(quelle, "Name"));
    return transformiereWert(wert, info, quelle, ziel);
}

void WertTransformation::pruefeArt(int art, const std::string& feldName) const {
    // For a number that is no kind at all, konvertierungsartName throws its own error while this
    // message is built.
    if (erlaubteArten().count(art) == 0)
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartName(art) +
                                 "' wird fuer das Feld '" + feldName + "' nicht unterstuetzt\n");
}

const std::string& WertTransformation::textWert(const IMetaFeld& feld, const std::string& schluessel) {
    // The cast to a reference avoids a copy; the result lives only as long as the property it
    // refers to.
    return boost::any_cast<const std::string&>(feld.getWert(schluessel));
}

int WertTransformation::intWert(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<int>(feld.getWert(schluessel));
}

char WertTransformation::zeichenWert(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<char>(feld.getWert(schluessel));
}

} // namespace vindelrules_39_0
