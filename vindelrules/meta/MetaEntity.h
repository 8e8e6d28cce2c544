#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

#include <boost/any.hpp>

#include <set>
#include <string>
#include <unordered_map>

namespace vindelrules_39_0 {

// The reusable property bag of the metadata: a fixed set of defined keys and the
// values stored under them. The field, container, rule and module classes embed
// one and forward ordinary keys to it. Built once, read-only afterwards.
class MetaEntity : public IMetaEntity {
public:
    // A null-terminated array of key texts; duplicates collapse, null defines none.
    explicit MetaEntity(const char* const* schluessel);

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    // The text "MetaEntity"; embedding classes answer their own name.
    const std::string& getName() const override;
    // An undefined key throws SchluesselNichtDefiniertException; a defined key
    // without a value answers one shared empty value.
    const boost::any& getWert(const std::string& schluessel) const override;
    // Stores a copy under a defined key (undefined: the exception, nothing stored).
    void setWert(const std::string& schluessel, const boost::any& wert);

    bool istDefiniert(const std::string& schluessel) const { return werte_.count(schluessel) != 0; }
    // The place of a defined key's value (null for an undefined key). It stays the same for the
    // entity's life, so that an embedding class can answer a key it is asked often from it
    // without a lookup; an empty value there answers as leererWert().
    const boost::any* platz(const std::string& schluessel) const {
        const auto it = werte_.find(schluessel);
        return it == werte_.end() ? nullptr : &it->second;
    }

    // The one empty value every unset key answers.
    static const boost::any& leererWert();

private:
    std::set<std::string> schluessel_;
    // Every defined key, with its value or an empty one: one hash lookup answers both whether a
    // key is defined and its value, which the formal check and the rules ask for every value.
    std::unordered_map<std::string, boost::any> werte_;
};

} // namespace vindelrules_39_0
