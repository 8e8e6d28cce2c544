/*
 * Turns a source value into the value for an entry's targets. The constructor reads the targets
 * from their text; zielwert then applies the entry's condition, looks up the first target's field
 * and either shortens the value or lets the source field convert it. Fields are looked up by name
 * in the metadata passed to the call, so the entry keeps no reference to it.
 */
#include "vindelrules/meta/Zuordnungseintrag.h"

#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

const IMetaFeld& feldVon(const IMetaDatenartVZApp& meta, const std::string& name) {
    // The cast needs exactly this pointer type and throws boost::bad_any_cast for another one; a
    // null pointer inside means that the name is unknown.
    const IMetaFeld* feld = boost::any_cast<const IMetaFeld*>(
        meta.getWertParams(MetaDatenartVZAppSchluessel::KEY_MetaFeld, {name}));
    if (feld == nullptr)
        throw std::runtime_error("Feld " + name + " unbekannt.");
    return *feld;
}

} // namespace

Zuordnungseintrag::Zuordnungseintrag()
    : konvertierung(Konvertierungsart::NONE), gesetzt(false), negativAlsNull(false), fehlerIgnorieren(false),
      nurBeiAenderung(false) {}

Zuordnungseintrag::Zuordnungseintrag(const std::string& zielText, KonvertierungsInformation konvertierung,
                                     bool negativAlsNull, bool fehlerIgnorieren, IfCondition bedingung,
                                     bool nurBeiAenderung)
    : konvertierung(std::move(konvertierung)), gesetzt(true), negativAlsNull(negativAlsNull),
      fehlerIgnorieren(fehlerIgnorieren), bedingung(std::move(bedingung)), nurBeiAenderung(nurBeiAenderung) {
    leseFeldReferenzListeIntern(zielText, ziele);
}

std::string Zuordnungseintrag::zielwert(const EigeneIdentifier& quellen, const IMetaDatenartVZApp& quellMeta,
                                        const IMetaDatenartVZApp& zielMeta, const std::string& quellwert,
                                        bool nurKuerzen) const {
    // Comes before the checks on targets and sources, so an entry lacking either still answers an
    // empty value here.
    if (quellwert.empty() || !bedingung.gilt(quellwert))
        return std::string();
    if (ziele.empty())
        throw std::runtime_error("Der Zuordnungseintrag hat kein Zielfeld.");
    const IMetaFeld& ziel = feldVon(zielMeta, ziele.front().getName());

    if (nurKuerzen) {
        const boost::any& maxLaenge = ziel.getWert(MetaFeldSchluessel::KEY_MaxLaenge);
        if (maxLaenge.empty())
            return quellwert;
        const int laenge = boost::any_cast<int>(maxLaenge);
        // A negative limit counts as no limit. Lengths are in characters, not bytes: with a limit
        // of 5, a value of 7 characters keeps its first 5.
        if (laenge < 0 || lengthInChars(quellwert) <= static_cast<std::size_t>(laenge))
            return quellwert;
        return substringInChars(quellwert, 0, static_cast<std::uint32_t>(laenge));
    }

    if (quellen.empty())
        throw std::runtime_error("Der Zuordnungseintrag hat kein Quellfeld.");
    const IMetaFeld& quelle = feldVon(quellMeta, quellen.front()->getName());
    try {
        const MetaParameter parameter{quellwert, static_cast<const IMetaFeld*>(&ziel),
                                      konvertierungsartName(konvertierung.konvertierungsart),
                                      konvertierung.text, negativAlsNull};
        return boost::any_cast<std::string>(
            quelle.getWertParams(MetaFeldSchluessel::KEY_WertTransformation, parameter));
    } catch (const std::runtime_error&) {
        // Covers just a runtime_error from the conversion. An unknown field has already thrown
        // outside the try, and a result that is no std::string raises boost::bad_any_cast, which
        // is not a runtime_error.
        if (fehlerIgnorieren)
            return std::string();
        throw;
    }
}

} // namespace vindelrules_39_0
