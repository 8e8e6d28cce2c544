#include "ust/steps/EingefuegtIndex.h"

#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <boost/any.hpp>

#include <exception>
#include <set>
#include <stdexcept>
#include <utility>

namespace tarq::qov2 {

namespace {

using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaFeld;

// "J" or "P", read without a comparison call.
bool istEingefuegt(const std::string& kennzeichen) {
    return kennzeichen.size() == 1 && (kennzeichen[0] == 'J' || kennzeichen[0] == 'P');
}

// The list under the key, empty when the entity holds none of that type.
template <class T>
const std::vector<const T*>* listeVon(const vindelrules_39_0::IMetaEntity& entity,
                                      const std::string& schluessel) {
    return boost::any_cast<std::vector<const T*>>(&entity.getWert(schluessel));
}

// The paths of the fields under the containers and their child containers, each container once.
void sammleFelder(const std::vector<const IMetaContainer*>& container,
                  std::set<const IMetaContainer*>& besucht, std::vector<std::string>& pfade) {
    for (const IMetaContainer* c : container) {
        if (c == nullptr || !besucht.insert(c).second) {
            continue;
        }
        if (const auto* felder =
                listeVon<IMetaFeld>(*c, vindelrules_39_0::MetaContainerSchluessel::KEY_FelderListe)) {
            for (const IMetaFeld* feld : *felder) {
                if (feld == nullptr) {
                    continue;
                }
                if (const auto* pfad = boost::any_cast<std::string>(
                        &feld->getWert(vindelrules_39_0::MetaFeldSchluessel::KEY_PfadName))) {
                    pfade.push_back(*pfad);
                }
            }
        }
        if (const auto* kinder =
                listeVon<IMetaContainer>(*c, vindelrules_39_0::MetaContainerSchluessel::KEY_ContainerListe)) {
            sammleFelder(*kinder, besucht, pfade);
        }
    }
}

} // namespace

EingefuegtIndex::Befund EingefuegtIndex::schlageNach(const vindelrules_39_0::IMetaDatenartVZApp& meta,
                                                     const std::string& name) {
    Befund befund;
    // The record kept with the metadata answers what the keyed lookups would.
    const vindelrules_39_0::MetaFeldEintrag* eintrag = meta.getMetaFeldEintrag(name);
    if (eintrag != nullptr && eintrag->eingefuegtKennzeichen != nullptr) {
        befund.feld = eintrag->feld;
        befund.eingefuegt = befund.feld != nullptr && istEingefuegt(*eintrag->eingefuegtKennzeichen);
        return befund;
    }
    // The key constants themselves: the field metadata answer their frequent keys by their
    // address.
    const vindelrules_39_0::MetaParameter parameter{boost::any(name)};
    befund.feld = boost::any_cast<const IMetaFeld*>(
        meta.getWertParams(vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_MetaFeld, parameter));
    if (befund.feld != nullptr) {
        befund.eingefuegt = istEingefuegt(boost::any_cast<const std::string&>(
            befund.feld->getWert(vindelrules_39_0::MetaFeldSchluessel::KEY_EingefuegtKennzeichen)));
    }
    return befund;
}

EingefuegtIndex::EingefuegtIndex(const vindelrules_39_0::IMetaDatenartVZApp* meta) {
    if (meta == nullptr) {
        return;
    }
    std::vector<std::string> pfade;
    try {
        std::set<const IMetaContainer*> besucht;
        if (const auto* vordrucke = listeVon<IMetaContainer>(
                *meta, vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_ContainerListe)) {
            sammleFelder(*vordrucke, besucht, pfade);
        }
    } catch (const std::exception&) {
        // Metadata that cannot list their fields leave the index with what was listed so far:
        // the check then looks the other fields up.
    }
    eintraege_.reserve(pfade.size());
    index_.reserviere(pfade.size());
    for (const std::string& pfad : pfade) {
        Befund befund;
        try {
            befund = schlageNach(*meta, pfad);
        } catch (const std::runtime_error&) {
            // The check reports the failure when the field is delivered.
            continue;
        }
        // A path that names no field (or another field's unique name) is left to the lookup.
        if (befund.feld != nullptr) {
            trageEin(QOVIdentifier::gemeinsamerPfad(pfad).text, befund.eingefuegt);
        }
    }
}

void EingefuegtIndex::trageEin(const std::string* pfad, bool eingefuegt) {
    const auto nummer = static_cast<std::uint32_t>(eintraege_.size());
    // A path listed twice keeps its first entry.
    if (index_.trageEin(eintraege_, pfad, nummer) == nummer) {
        eintraege_.push_back(Eintrag{pfad, eingefuegt});
    }
}

} // namespace tarq::qov2
