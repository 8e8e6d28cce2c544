#include "comp/tarqqov2/daten/QOVErklDaten.h"

#include <boost/any.hpp>

#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/meta/MetaSchluessel.h"

namespace tarq::qov2 {

using vindelrules_39_0::IIdentifier;

QOVIdentifier vorsatzIdentifier(const std::string& element) {
    return QOVIdentifier("/Vorsatzdat/Vorsatzdaten/" + element, false);
}

std::string QOVErklDaten::getPfadName(const IIdentifier& identifier) const {
    return toKurzText(identifier);
}

void QOVErklDaten::dump(tarq::plugin2::iface::IHostLogger* logger) const {
    if (logger != nullptr) {
        logger->log(2, "QOVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    }
    QOVDaten::dump(logger);
}

#define VORSATZ_FELD(name, element)                                                                          \
    std::string QOVErklDaten::get##name() const {                                                            \
        return getWert(vorsatzIdentifier(element));                                                          \
    }
#include "comp/tarqqov2/daten/VorsatzFelder.def"
#define VORSATZ_FELD(name, element)                                                                          \
    void QOVErklDaten::set##name(const std::string& wert) {                                                  \
        addWert(vorsatzIdentifier(element), wert);                                                           \
    }
#include "comp/tarqqov2/daten/VorsatzFelder.def"

std::string QOVErklDaten::getPrivateKennnummer(const IIdentifier& identifier) const {
    // Most declarations carry none: no key to build for the look-up then.
    if (privateKennnummern_.empty()) {
        return std::string();
    }
    const auto kennnummer = privateKennnummern_.find(QOVIdentifier(identifier));
    return kennnummer == privateKennnummern_.end() ? std::string() : kennnummer->second;
}

void QOVErklDaten::addPrivateKennnummer(const IIdentifier& identifier, const std::string& kennnummer) {
    if (!privateKennnummern_.emplace(QOVIdentifier(identifier), kennnummer).second) {
        throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void QOVErklDaten::addUngueltigerUsb(const IIdentifier& identifier, const std::string& text) {
    ungueltigeUsbs_.emplace(QOVIdentifier(identifier), text);
}

std::string QOVErklDatenWrapper::getWert(const IIdentifier& identifier) const {
    const boost::any container = meta_.getWertParams(
        vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_MetaContainer, {boost::any(identifier.getName())});
    const auto* kontext = boost::any_cast<const vindelrules_39_0::IMetaContainer*>(&container);
    if (kontext != nullptr && *kontext != nullptr) {
        return "x";
    }
    return gewrappt_.getWert(identifier);
}

void QOVErklDatenWrapper::addWert(const IIdentifier&, std::string) {
    throw std::runtime_error("Die Methode 'addWert()' wird vom QOVErklDatenWrapper nicht unterstuetzt");
}

} // namespace tarq::qov2
