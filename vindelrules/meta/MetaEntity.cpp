#include "vindelrules/meta/MetaEntity.h"

#include "vindelrules/common/VindelRulesExceptions.h"

namespace vindelrules_39_0 {

MetaEntity::MetaEntity(const char* const* schluessel) {
    for (const char* const* s = schluessel; s != nullptr && *s != nullptr; ++s)
        schluessel_.insert(*s);
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    if (!istDefiniert(schluessel))
        throw SchluesselNichtDefiniertException(schluessel, this);
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    pruefeSchluessel(schluessel);
    const auto it = werte_.find(schluessel);
    return it == werte_.end() ? leererWert() : it->second;
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    pruefeSchluessel(schluessel);
    werte_[schluessel] = wert;
}

} // namespace vindelrules_39_0
