/*
 * Turns one static rule record into a property set that is complete when the constructor ends.
 * Each referenced field record is resolved through the module to a field and an identifier; the
 * rule owns the identifiers and publishes their addresses, while the fields stay the module's. The
 * module must therefore have its fields before rules are built, and must outlive them.
 */
#include "vindelrules/meta/MetaRegel.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <boost/lexical_cast.hpp>

#include <optional>

namespace vindelrules_39_0 {

namespace {

std::string text(const char* p) {
    return p != nullptr ? std::string(p) : std::string();
}

// The occurrence a referenced-field record names; none when its number names
// no field. Index pieces that are no integers are left out.
std::optional<RtInternalIdentifier> identifierVon(const MetaDatenartVZApp& modul,
                                                  const MetaRefFeldDaten& daten, const MetaFeld** feld) {
    // The field is reported through the optional out parameter even when it is null.
    const MetaFeld* gefunden = modul.getFeldZuNummer(daten.interneNr);
    if (feld != nullptr)
        *feld = gefunden;
    if (gefunden == nullptr)
        return std::nullopt;
    std::vector<int> indizes;
    std::vector<std::string> teile;
    splitByChar(text(daten.indizes), ',', teile);
    // "1,x,3" gives the indices 1 and 3: later pieces move up.
    for (const std::string& teil : teile) {
        int index = 0;
        if (boost::conversion::try_lexical_convert(teil, index))
            indizes.push_back(index);
    }
    SemanticIndexSpec semantik;
    const std::string semantischerWert = text(daten.semantischerWert);
    // A literal semantic value wins over a reference. The reference is resolved by recursion; if
    // its number names no field, the specification stays default.
    if (!semantischerWert.empty()) {
        semantik = SemanticIndexSpec(semantischerWert);
    } else if (daten.semantischeReferenz != nullptr) {
        if (auto verschachtelt = identifierVon(modul, *daten.semantischeReferenz, nullptr))
            semantik = SemanticIndexSpec(*verschachtelt);
    }
    return RtInternalIdentifier(gefunden->getUniqueName(), std::move(indizes), daten.usb, std::string(),
                                std::move(semantik));
}

} // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& modul, const MetaRegelDaten& daten)
    : eigenschaften_(MetaSchluesselMenge::von<DEFINIERTE_SCHLUESSEL>()), name_(text(daten.name)),
      pfad_(text(daten.pfad)) {
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_PfadName, pfad_);
    eigenschaften_.setWert(KEY_Fehlercode, text(daten.fehlercode));
    eigenschaften_.setWert(KEY_Fehlertext, text(daten.fehlertext));
    eigenschaften_.setWert(KEY_Regelart, text(daten.regelart));

    std::vector<const IMetaFeld*> felder;
    for (std::int32_t i = 0; daten.refFelder != nullptr && i < daten.anzahlRefFelder; ++i) {
        const MetaFeld* feld = nullptr;
        auto identifier = identifierVon(modul, daten.refFelder[i], &feld);
        if (!identifier)
            continue;
        // The heap object keeps its address when the vector grows, so the raw pointers in the set
        // stay valid.
        identifier_.push_back(std::make_unique<RtInternalIdentifier>(std::move(*identifier)));
        identifierZeiger_.insert(identifier_.back().get());
        felder.push_back(feld);
    }
    eigenschaften_.setWert(KEY_RefFelder, RegelRefFelder{{std::string(), felder}});
    eigenschaften_.setWert(KEY_ReferenzierteFeldIdentifierIntern, identifierZeiger_);
    // The cast fixes the type stored in the any; readers must ask for exactly const IMetaFeld*,
    // also when it is null.
    eigenschaften_.setWert(KEY_Fehlerfeld,
                           static_cast<const IMetaFeld*>(modul.getFeldZuName(text(daten.fehlerfeld))));
}

boost::any MetaRegel::getWertParams(const std::string& schluessel, const MetaParameter&) const {
    return getWert(schluessel);
}

} // namespace vindelrules_39_0
