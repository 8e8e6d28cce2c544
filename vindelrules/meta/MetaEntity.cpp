#include "vindelrules/meta/MetaEntity.h"

#include "vindelrules/common/VindelRulesExceptions.h"

namespace vindelrules_39_0 {

MetaEntity::MetaEntity(const char* const* schluessel) {
    for (const char* const* s = schluessel; s != nullptr && *s != nullptr; ++s) {
        schluessel_.insert(*s);
        werte_.emplace(*s, boost::any());
    }
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    const auto it = werte_.find(schluessel);
    if (it == werte_.end())
        throw SchluesselNichtDefiniertException(schluessel, this);
    return it->second.empty() ? leererWert() : it->second;
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    const auto it = werte_.find(schluessel);
    if (it == werte_.end())
        throw SchluesselNichtDefiniertException(schluessel, this);
    it->second = wert;
}

} // namespace vindelrules_39_0
