#pragma once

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
// hands out references to their texts), and one open-addressed index of slots points to them.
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
    std::size_t size() const { return anzahl_; }

private:
    struct Eintrag {
        Eintrag(RtInternalIdentifier&& v, std::string&& anzeige, std::string&& intern)
            : vorkommen(std::move(v)), paar(std::move(anzeige), std::move(intern)) {}
        RtInternalIdentifier vorkommen;
        WertPaar paar;
    };
    // A slot of the index: null when free; the hash decides most comparisons.
    struct Platz {
        Eintrag* eintrag = nullptr;
        std::uint64_t streuwert = 0;
    };

    // Equal occurrences give equal values (the semantic index and the attribut take no part).
    static std::uint64_t streuwert(const RtInternalIdentifier& vorkommen);
    // The slot holding the occurrence, or the free slot where it belongs.
    std::size_t platzFuer(const RtInternalIdentifier& vorkommen, std::uint64_t wert) const;
    void vergroessereIndex(std::size_t mindestAnzahl);

    // Each block keeps the capacity it was given, so its entries never move.
    std::vector<std::vector<Eintrag>> bloecke_;
    // A power of two, at most half of it taken.
    std::vector<Platz> plaetze_;
    std::size_t anzahl_ = 0;
};

} // namespace vindelrules_39_0
