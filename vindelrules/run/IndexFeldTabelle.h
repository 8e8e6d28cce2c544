#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDataValidierung;

// The run data store's register of group index fields: the value of a group's
// index field names its row, so an occurrence may address a row by that value
// (a semantic index). Prefix: an index field occurrence's indices without the
// last two (the rows of the enclosing groups).
class IndexFeldTabelle {
public:
    using Praefix = std::vector<int>;
    // Key value (normalised) to row.
    using SchluesselZeilen = std::map<std::string, int>;

    explicit IndexFeldTabelle(const IMetaDataValidierung* metaDaten);

    // For every value the store accepts.
    void wertGesetzt(const RtInternalIdentifier& vorkommen, const std::string& wert);
    // The same with what the metadata answers for the occurrence's name: whether it is an index
    // field and its path.
    void wertGesetzt(const RtInternalIdentifier& vorkommen, const std::string& wert, bool istIndexFeld,
                     const std::string& pfad);
    // For every occurrence of an index field the store holds, with or without value.
    void registriereIndexFeld(const RtInternalIdentifier& vorkommen);

    // The row whose index field holds the value; ReservierterIndex::UNBESTIMMT when none.
    int zeileZuSchluessel(const std::string& gruppe, const Praefix& praefix, const std::string& wert) const;
    // Null when the group row level holds no key.
    const SchluesselZeilen* schluesselZuordnung(const std::string& gruppe, const Praefix& praefix) const;
    // The index-field occurrence is the only one under its prefix.
    bool istEindeutig(const RtInternalIdentifier& vorkommen) const;
    // Some occurrence of the index field is registered under the occurrence's prefix.
    bool kenntVorkommen(const RtInternalIdentifier& vorkommen) const;
    // Index-field occurrences of group rows that hold data but no key; empties the
    // bookkeeping, so a second call answers nothing new.
    std::set<RtInternalIdentifier> zuFuellendeIndexFelder();
    // Equal numbers give equal keys for a number field ("01,50" and "1,5"); other
    // values stay unchanged.
    std::string normalisiereSchluessel(const std::string& feldName, const std::string& wert) const;

private:
    const std::set<std::string>& indexFeldPfade(const std::string& gruppe);
    std::string schluesselFeldVon(const std::string& gruppe) const;

    const IMetaDataValidierung* metaDaten_;
    std::map<std::string, std::map<Praefix, SchluesselZeilen>> schluesselZeilen_;
    std::map<std::string, std::map<Praefix, std::set<int>>> belegteZeilen_;
    std::map<std::string, std::set<std::string>> indexFeldPfadeCache_;
    std::map<std::string, std::multimap<Praefix, RtInternalIdentifier>> indexFeldVorkommen_;
};

} // namespace vindelrules_39_0
