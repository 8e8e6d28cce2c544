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
    // The entries that have taken their place in the index.
    std::size_t size() const { return index_.size(); }

    // An entry in two steps, for an owner that builds its entries before their keys are final and
    // takes them in an order of its own: legeAn builds the entry where it will stay and answers
    // its number, without the index knowing it; the owner may still change the occurrence (only
    // through angelegtesVorkommen) and takes the entry in with nimmAuf. Until then finde does not
    // see it. An entry never taken in only holds its room.
    std::uint32_t legeAn(RtInternalIdentifier&& vorkommen, std::string&& anzeigeWert,
                         std::string&& internerWert) {
        return legeAnAus(std::move(anzeigeWert), std::move(internerWert), std::move(vorkommen));
    }
    // The same with the occurrence built in its place: the name is copied there.
    std::uint32_t legeAn(const std::string& name, IndexFolge indizes, int usb, std::string&& anzeigeWert,
                         std::string&& internerWert) {
        return legeAnAus(std::move(anzeigeWert), std::move(internerWert), name, std::move(indizes), usb);
    }
    RtInternalIdentifier& angelegtesVorkommen(std::uint32_t nummer) { return eintraege_[nummer]->vorkommen; }
    const RtInternalIdentifier& angelegtesVorkommen(std::uint32_t nummer) const {
        return eintraege_[nummer]->vorkommen;
    }
    const WertPaar& angelegtesPaar(std::uint32_t nummer) const { return eintraege_[nummer]->paar; }
    // False, changing nothing, when an equal occurrence has already taken its place: the entry
    // stays unseen, so that the first entry taken in wins as with fuegeEin.
    bool nimmAuf(std::uint32_t nummer);

private:
    struct Eintrag {
        // teile: the arguments of the occurrence's constructor.
        template <class... Teile>
        Eintrag(std::string&& anzeige, std::string&& intern, Teile&&... teile)
            : vorkommen(std::forward<Teile>(teile)...), paar(std::move(anzeige), std::move(intern)) {}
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

    // Room for one more entry in the last block and in the list of entries.
    void schaffePlatz() {
        if (bloecke_.empty() || bloecke_.back().size() == bloecke_.back().capacity() ||
            eintraege_.size() == eintraege_.capacity())
            wachse();
    }
    void wachse();
    template <class... Teile>
    std::uint32_t legeAnAus(std::string&& anzeigeWert, std::string&& internerWert, Teile&&... teile) {
        schaffePlatz();
        const auto nummer = static_cast<std::uint32_t>(eintraege_.size());
        eintraege_.push_back(&bloecke_.back().emplace_back(std::move(anzeigeWert), std::move(internerWert),
                                                           std::forward<Teile>(teile)...));
        return nummer;
    }

    // Each block keeps the capacity it was given, so its entries never move.
    std::vector<std::vector<Eintrag>> bloecke_;
    // The entries by number, in the order they were added.
    std::vector<Eintrag*> eintraege_;
    // The smallest index, so that a store of a few values allocates little.
    static constexpr std::size_t KLEINSTER_INDEX = 32;
    PlatzIndex<std::vector<Eintrag*>, Streuung, Gleichheit> index_{KLEINSTER_INDEX};
};

} // namespace vindelrules_39_0
