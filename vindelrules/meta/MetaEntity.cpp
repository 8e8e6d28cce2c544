/*
 * Holds a property bag whose keys are fixed at construction: the key set gives each text a place,
 * and the entity keeps one value per place. Reads and writes both turn the key into its place
 * first, so an undefined key throws instead of adding an entry.
 */
#include "vindelrules/meta/MetaEntity.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <utility>

namespace vindelrules_39_0 {

MetaSchluesselMenge::MetaSchluesselMenge(const char* const* schluessel) {
    for (const char* const* s = schluessel; s != nullptr && *s != nullptr; ++s)
        schluessel_.insert(*s);
    plaetze_.reserve(schluessel_.size());
    // Places follow the sorted order of the set, not the array: "b", "a", "b" gives "a" place 0
    // and "b" place 1.
    for (const std::string& text : schluessel_)
        plaetze_.emplace(text, plaetze_.size());
}

MetaEntity::MetaEntity(const char* const* schluessel)
    : eigeneMenge_(std::make_shared<const MetaSchluesselMenge>(schluessel)), menge_(eigeneMenge_.get()),
      werte_(menge_->anzahl()) {}

MetaEntity::MetaEntity(const MetaSchluesselMenge& schluessel)
    : menge_(&schluessel), werte_(schluessel.anzahl()) {}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    const boost::any* wert = platz(schluessel);
    if (wert == nullptr)
        throw SchluesselNichtDefiniertException(schluessel, this);
    return wert->empty() ? leererWert() : *wert;
}

boost::any& MetaEntity::veraenderbarerPlatz(const std::string& schluessel) {
    const std::size_t p = menge_->platzVon(schluessel);
    // KEIN_PLATZ is the largest size_t, so this one comparison also catches undefined keys.
    if (p >= werte_.size())
        throw SchluesselNichtDefiniertException(schluessel, this);
    return werte_[p];
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    veraenderbarerPlatz(schluessel) = wert;
}

void MetaEntity::setWert(const std::string& schluessel, boost::any&& wert) {
    veraenderbarerPlatz(schluessel) = std::move(wert);
}

} // namespace vindelrules_39_0
