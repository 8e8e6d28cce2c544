#pragma once

#include "vindelrules/interfaces/IMetaEntity.h"

#include <boost/any.hpp>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vindelrules_39_0 {

// The defined keys of one kind of entity and the place of each key's value. Every field,
// container or rule of a module defines the same keys: the set is built once for the kind and
// shared by all its entities, which keep only their values.
class MetaSchluesselMenge {
public:
    static constexpr std::size_t KEIN_PLATZ = static_cast<std::size_t>(-1);

    // A null-terminated array of key texts; duplicates collapse, null defines none.
    explicit MetaSchluesselMenge(const char* const* schluessel);
    MetaSchluesselMenge(const MetaSchluesselMenge&) = delete;
    MetaSchluesselMenge& operator=(const MetaSchluesselMenge&) = delete;

    const std::set<std::string>& getSchluessel() const { return schluessel_; }
    std::size_t anzahl() const { return schluessel_.size(); }
    // The place of a defined key (0 to anzahl() - 1); KEIN_PLATZ for any other text.
    std::size_t platzVon(std::string_view schluessel) const {
        const auto it = plaetze_.find(schluessel);
        return it == plaetze_.end() ? KEIN_PLATZ : it->second;
    }

    // The one set of a key array that lives as long as the process (a kind's DEFINIERTE_SCHLUESSEL),
    // built on first use (thread-safe).
    template <const char* const* SCHLUESSEL> static const MetaSchluesselMenge& von() {
        static const MetaSchluesselMenge menge(SCHLUESSEL);
        return menge;
    }

private:
    std::set<std::string> schluessel_;
    // Views of the texts in schluessel_, whose nodes never move.
    std::unordered_map<std::string_view, std::size_t> plaetze_;
};

// The reusable property bag of the metadata: a fixed set of defined keys and the
// values stored under them. The field, container, rule and module classes embed
// one and forward ordinary keys to it. Built once, read-only afterwards.
class MetaEntity : public IMetaEntity {
public:
    // A null-terminated array of key texts; duplicates collapse, null defines none.
    explicit MetaEntity(const char* const* schluessel);
    // The keys of a set that outlives the entity (MetaSchluesselMenge::von).
    explicit MetaEntity(const MetaSchluesselMenge& schluessel);

    const std::set<std::string>& getSchluessel() const override { return menge_->getSchluessel(); }
    // The text "MetaEntity"; embedding classes answer their own name.
    const std::string& getName() const override;
    // An undefined key throws SchluesselNichtDefiniertException; a defined key
    // without a value answers one shared empty value.
    const boost::any& getWert(const std::string& schluessel) const override;
    // Stores a copy under a defined key (undefined: the exception, nothing stored).
    void setWert(const std::string& schluessel, const boost::any& wert);
    void setWert(const std::string& schluessel, boost::any&& wert);

    bool istDefiniert(const std::string& schluessel) const { return platz(schluessel) != nullptr; }
    // The place of a defined key's value (null for an undefined key). It stays the same for the
    // entity's life, so that an embedding class can answer a key it is asked often from it
    // without a lookup; an empty value there answers as leererWert().
    const boost::any* platz(const std::string& schluessel) const {
        const std::size_t p = menge_->platzVon(schluessel);
        return p < werte_.size() ? &werte_[p] : nullptr;
    }

    // The one empty value every unset key answers.
    static const boost::any& leererWert();

private:
    boost::any& veraenderbarerPlatz(const std::string& schluessel);

    // Set only when the entity was built from a key array of its own.
    std::shared_ptr<const MetaSchluesselMenge> eigeneMenge_;
    const MetaSchluesselMenge* menge_;
    // One value, empty or not, at each key's place: one lookup answers both whether a key is
    // defined and its value, which the formal check and the rules ask for every value.
    std::vector<boost::any> werte_;
};

} // namespace vindelrules_39_0
