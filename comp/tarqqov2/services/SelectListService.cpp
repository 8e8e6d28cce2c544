/*
 * Gathers the value lists of open-enumeration fields from the rules metadata and hands them to a
 * writer that produces the document. A request takes one of two paths: a given id is looked up
 * directly, an empty one walks the container tree of the module. Both read untyped properties
 * through one helper that supplies defaults. Unless a path returns early, they meet at a final
 * write, whose outcome decides the result code.
 */
#include "comp/tarqqov2/services/SelectListService.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/services/AuswahlListenWriter.h"
#include "hostiface/Ergebniscodes.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <boost/any.hpp>

#include <vector>

namespace tarq::qov2 {

namespace {

using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaEntity;
using vindelrules_39_0::IMetaFeld;
using ModulSchluessel = vindelrules_39_0::MetaDatenartVZAppSchluessel;
using FeldSchluessel = vindelrules_39_0::MetaFeldSchluessel;
using ContainerSchluessel = vindelrules_39_0::MetaContainerSchluessel;

// A property that holds no value gives the default; one of another type raises
// boost::bad_any_cast, which is the caller's.
template <typename T> T wertOder(const IMetaEntity& entity, const std::string& schluessel, T standard) {
    // any_cast converts nothing: T has to be the exact stored type, so a stored int read with a
    // bool default throws.
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? standard : boost::any_cast<T>(wert);
}

std::string getFeldtyp(const IMetaEntity& feld) {
    return wertOder(feld, FeldSchluessel::KEY_Feldtyp, std::string());
}

// A field without a type reads as an empty text and therefore counts as not open.
bool istOffeneEnumeration(const IMetaEntity& feld) {
    return getFeldtyp(feld) == SelectListService::OFFENE_ENUMERATION;
}

std::vector<std::string> enumerationWerte(const IMetaEntity& feld) {
    return wertOder(feld, FeldSchluessel::KEY_EnumerationWerte, std::vector<std::string>());
}

// The container's fields, then those of its containers, depth first in list order.
void collectFelder(const IMetaEntity& container, std::vector<const IMetaFeld*>& felder) {
    // A container with field a1 and the child containers B (field b1) and C (field c1) gives a1,
    // b1, c1. The recursion ends at containers without a container list, for which the default is
    // an empty one.
    const auto eigene =
        wertOder(container, ContainerSchluessel::KEY_FelderListe, std::vector<const IMetaFeld*>());
    felder.insert(felder.end(), eigene.begin(), eigene.end());
    for (const IMetaContainer* kind :
         wertOder(container, ContainerSchluessel::KEY_ContainerListe, std::vector<const IMetaContainer*>())) {
        collectFelder(*kind, felder);
    }
}

} // namespace

// The validator is dereferenced here, so it must not be null.
SelectListService::SelectListService(vindelrules_39_0::IVRValidator* validator,
                                     plugin2::iface::HostContext* context)
    : BasePluginService(context), meta(&validator->getMeta()) {}

int SelectListService::getSelectList(const std::string& feldkennung, std::string& xml) {
    TraceScope trace(2, "tarq::qov2::SelectListService::getSelectList");
    AuswahlListenWriter writer(xml);
    if (!feldkennung.empty()) {
        const boost::any antwort =
            meta->getWertParams(ModulSchluessel::KEY_MetaFeld, {boost::any(feldkennung)});
        // The pointer form of any_cast gives null instead of throwing, so an empty answer, a value
        // of another type and a stored null pointer all end in the same result.
        const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
        if (feld == nullptr || *feld == nullptr) {
            logZeile(1, "Keine Informationen zu Feld ", feldkennung, " gefunden.");
            return Ergebniscode::KEINE_AUSWAHLLISTEN;
        }
        // A known field of another type adds nothing to the writer, so the call ends below with
        // KEINE_AUSWAHLLISTEN.
        if (istOffeneEnumeration(**feld)) {
            writer.add(feldkennung, enumerationWerte(**feld));
        }
    } else {
        // Where field names are unique the plain name is enough as an id; otherwise the path name
        // keeps equal names apart. Metadata with an empty property counts as unique.
        const bool eindeutig = wertOder(*meta, ModulSchluessel::KEY_Feldnamen_Eindeutig, true);
        const std::string& namensSchluessel =
            eindeutig ? FeldSchluessel::KEY_Name : FeldSchluessel::KEY_PfadName;
        for (const IMetaContainer* vordruck :
             wertOder(*meta, ModulSchluessel::KEY_ContainerListe, std::vector<const IMetaContainer*>())) {
            std::vector<const IMetaFeld*> felder;
            collectFelder(*vordruck, felder);
            for (const IMetaFeld* feld : felder) {
                const boost::any& name = feld->getWert(namensSchluessel);
                // The name is tested before the type, so a field without one ends the walk even if
                // it is no open enumeration and would have added no list.
                if (name.empty()) {
                    logZeile(4, "Keine Informationen zu Feld ", "Feldkennung", " gefunden.");
                    writer.schreibe();
                    return Ergebniscode::INTERNER_FEHLER;
                }
                if (istOffeneEnumeration(*feld)) {
                    writer.add(boost::any_cast<const std::string&>(name), enumerationWerte(*feld));
                }
            }
        }
    }
    // Whether there is a result is told by what was written, not by the caller's text, which
    // may have held something before the call.
    if (!writer.schreibe()) {
        logZeile(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return Ergebniscode::KEINE_AUSWAHLLISTEN;
    }
    return Ergebniscode::OK;
}

} // namespace tarq::qov2
