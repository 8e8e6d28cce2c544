#pragma once

#include "vindelrules/identifiers/IDimensionTable.h"
#include "vindelrules/identifiers/PlatzIndex.h"

#include <cstddef>
#include <cstdint>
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
    // The set of the prefixes of one length: their entries one after the other, found through
    // an open-addressed index of prefix numbers, so that adding a prefix allocates nothing
    // once the level has room.
    class Ebene {
    public:
        explicit Ebene(std::size_t laenge) : laenge_(laenge) {}
        // False when the level already held the prefix (of the level's length).
        bool fuegeEin(const long* praefix);
        bool enthaelt(const long* praefix) const;
        std::size_t size() const { return index_.size(); }
        // The n-th prefix added.
        const long* praefix(std::size_t n) const { return werte_.data() + n * laenge_; }

    private:
        // A prefix asked for, with the level's length.
        struct Gesucht {
            const long* werte;
            std::size_t laenge;
        };
        struct Streuung {
            std::uint64_t operator()(const Gesucht& gesucht) const;
        };
        struct Gleichheit {
            bool operator()(const Ebene& ebene, const Gesucht& gesucht, std::uint32_t nummer) const;
        };

        std::size_t laenge_;
        std::vector<long> werte_;
        PlatzIndex<Ebene, Streuung, Gleichheit> index_;
    };

    void baueWildcards(std::size_t position);
    // False when the level already held the prefix. The level must exist.
    bool fuegeEin(std::size_t tiefe, const long* praefix);

    std::vector<Ebene> ebenen_;
    std::set<std::size_t> wildcardPositionen_;
    // The tuple being added or asked for, kept so that neither allocates.
    Praefix puffer_;
    // The tuple added last: the store adds its values in key order, so that consecutive values
    // often share their tuple, and adding a tuple again changes nothing.
    Praefix letztes_;
};

} // namespace vindelrules_39_0
