#pragma once

#include "vindelrules/identifiers/PlatzIndex.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

// The values of a run data store by occurrence. Every value is asked for many times by the
// rules, so a lookup reads no more than a hash of the name's bytes, the USB and the indices
// and one comparison: the entries lie in blocks that are filled once and never move (the store
// hands out references to their texts), and one open-addressed index of entry numbers leads to
// them.
// Occurrences equal by RtInternalIdentifier's operator== are one entry; the first value stays.
class RunDataStoreWerte {
public:
    // Display value and internal value.
    using WertPaar = std::pair<std::string, std::string>;

    RunDataStoreWerte() = default;
    RunDataStoreWerte(const RunDataStoreWerte&) = delete;
    RunDataStoreWerte& operator=(const RunDataStoreWerte&) = delete;

    // Room for this many more entries without a new block or a larger index.
    void reserviere(std::size_t anzahl);
    // False, changing nothing, when the occurrence already has an entry. The parts are moved into
    // the entry.
    bool fuegeEin(RtInternalIdentifier&& vorkommen, std::string&& anzeigeWert, std::string&& internerWert);
    // Null when the occurrence has no entry.
    const WertPaar* finde(const RtInternalIdentifier& vorkommen) const;
    std::size_t size() const { return eintraege_.size(); }

private:
    struct Eintrag {
        Eintrag(RtInternalIdentifier&& v, std::string&& anzeige, std::string&& intern)
            : vorkommen(std::move(v)), paar(std::move(anzeige), std::move(intern)) {}
        RtInternalIdentifier vorkommen;
        WertPaar paar;
    };
    struct Streuung {
        // Equal occurrences give equal values (the semantic index and the attribut take no part).
        std::uint64_t operator()(const RtInternalIdentifier& vorkommen) const;
    };
    struct Gleichheit {
        bool operator()(const std::vector<Eintrag*>& eintraege, const RtInternalIdentifier& vorkommen,
                        std::uint32_t nummer) const;
    };

    // Each block keeps the capacity it was given, so its entries never move.
    std::vector<std::vector<Eintrag>> bloecke_;
    // The entries by number, in the order they were added.
    std::vector<Eintrag*> eintraege_;
    // The smallest index, so that a store of a few values allocates little.
    static constexpr std::size_t KLEINSTER_INDEX = 32;
    PlatzIndex<std::vector<Eintrag*>, Streuung, Gleichheit> index_{KLEINSTER_INDEX};
};

} // namespace vindelrules_39_0
