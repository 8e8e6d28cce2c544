#pragma once

#include "vindelrules/identifiers/IDimensionTable.h"

#include <boost/unordered_set.hpp>

#include <cstddef>
#include <set>
#include <vector>

namespace vindelrules_39_0 {

class RtInternalIdentifier;

// The run data store's index of which index prefixes occur: level d holds every
// prefix [USB, index 1, ..., index d] of a stored occurrence. Intervals of more
// than 100 tuples ask it to skip branches without data. ReservierterIndex::SEMANTISCH
// at a semantic position matches any value there once that position has been
// asked for; occurrences added later are found that way too.
class DimensionTable : public IDimensionTable {
public:
    using Praefix = std::vector<long>;

    DimensionTable() = default;

    // Adds every prefix of the occurrence's tuple [USB, indices...]; adding the
    // same occurrence twice changes nothing.
    void addIdentifier(const RtInternalIdentifier& identifier);

    // position < 0: the prefix unchanged. Otherwise p = position + 1 is the
    // semantic position of the tuple: the wildcard prefixes of p are built on first
    // use, and the prefix's entry p counts as the wildcard when the prefix
    // extends beyond it.
    bool containsPrefix(const Praefix& praefix, int position) override;
    // The prefix as it stands: false without a level of its length.
    bool containsExact(const Praefix& praefix) const;

    std::size_t anzahlEbenen() const { return ebenen_.size(); }

private:
    // Equal vectors hash alike on every platform and Boost version.
    struct PraefixHash {
        std::size_t operator()(const Praefix& praefix) const;
    };
    using Ebene = boost::unordered_set<Praefix, PraefixHash>;

    void baueWildcards(std::size_t position);
    // False when the level already held the prefix. The level must exist.
    bool fuegeEin(std::size_t tiefe, const Praefix& praefix);

    std::vector<Ebene> ebenen_;
    std::set<std::size_t> wildcardPositionen_;
};

} // namespace vindelrules_39_0
