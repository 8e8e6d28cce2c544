#include "vindelrules/run/RunDataStoreWerte.h"

#include "vindelrules/identifiers/TextStreuwert.h"

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

// The smallest block and index, so that a store of a few values allocates little.
constexpr std::size_t KLEINSTER_BLOCK = 16;
constexpr std::size_t KLEINSTER_INDEX = 32;

// RtInternalIdentifier's operator==, written out so that the comparison of short names needs no
// call.
inline bool gleich(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    const std::string& nameA = a.getName();
    const std::string& nameB = b.getName();
    const auto& indizesA = a.getIndizes();
    const auto& indizesB = b.getIndizes();
    if (a.getUsb() != b.getUsb() || nameA.size() != nameB.size() || indizesA.size() != indizesB.size())
        return false;
    for (std::size_t i = 0; i < indizesA.size(); ++i)
        if (indizesA[i] != indizesB[i])
            return false;
    if (!gleicheZeichen(nameA.data(), nameB.data(), nameA.size()))
        return false;
    return (a.ohneSemanticIndex() && b.ohneSemanticIndex()) || a.getSemanticIndex() == b.getSemanticIndex();
}

} // namespace

std::uint64_t RunDataStoreWerte::streuwert(const RtInternalIdentifier& vorkommen) {
    const std::string& name = vorkommen.getName();
    std::uint64_t stand =
        textStreuwert(static_cast<std::uint32_t>(vorkommen.getUsb()), name.data(), name.size());
    for (int index : vorkommen.getIndizes())
        stand = textstreuwert::mische(stand, static_cast<std::uint32_t>(index));
    return stand;
}

void RunDataStoreWerte::reserviere(std::size_t anzahl) {
    if (anzahl == 0)
        return;
    if (bloecke_.empty() || bloecke_.back().capacity() - bloecke_.back().size() < anzahl) {
        if (!bloecke_.empty() && bloecke_.back().empty())
            bloecke_.pop_back();
        bloecke_.emplace_back().reserve(std::max(anzahl, KLEINSTER_BLOCK));
    }
    if (2 * (anzahl_ + anzahl) > plaetze_.size())
        vergroessereIndex(anzahl_ + anzahl);
}

std::size_t RunDataStoreWerte::platzFuer(const RtInternalIdentifier& vorkommen, std::uint64_t wert) const {
    const std::size_t maske = plaetze_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(wert) & maske;; i = (i + 1) & maske) {
        const Platz& platz = plaetze_[i];
        if (platz.eintrag == nullptr ||
            (platz.streuwert == wert && gleich(platz.eintrag->vorkommen, vorkommen)))
            return i;
    }
}

void RunDataStoreWerte::vergroessereIndex(std::size_t mindestAnzahl) {
    std::size_t groesse = std::max(plaetze_.size(), KLEINSTER_INDEX);
    while (groesse < 2 * mindestAnzahl)
        groesse *= 2;
    if (groesse == plaetze_.size())
        return;
    std::vector<Platz> alt(groesse);
    alt.swap(plaetze_);
    const std::size_t maske = plaetze_.size() - 1;
    for (const Platz& platz : alt) {
        if (platz.eintrag == nullptr)
            continue;
        std::size_t i = static_cast<std::size_t>(platz.streuwert) & maske;
        while (plaetze_[i].eintrag != nullptr)
            i = (i + 1) & maske;
        plaetze_[i] = platz;
    }
}

bool RunDataStoreWerte::fuegeEin(RtInternalIdentifier&& vorkommen, std::string&& anzeigeWert,
                                 std::string&& internerWert) {
    if (2 * (anzahl_ + 1) > plaetze_.size())
        vergroessereIndex(anzahl_ + 1);
    const std::uint64_t wert = streuwert(vorkommen);
    Platz& platz = plaetze_[platzFuer(vorkommen, wert)];
    if (platz.eintrag != nullptr)
        return false;
    if (bloecke_.empty() || bloecke_.back().size() == bloecke_.back().capacity())
        bloecke_.emplace_back().reserve(std::max(KLEINSTER_BLOCK, anzahl_));
    Eintrag& eintrag =
        bloecke_.back().emplace_back(std::move(vorkommen), std::move(anzeigeWert), std::move(internerWert));
    platz.eintrag = &eintrag;
    platz.streuwert = wert;
    ++anzahl_;
    return true;
}

const RunDataStoreWerte::WertPaar* RunDataStoreWerte::finde(const RtInternalIdentifier& vorkommen) const {
    if (anzahl_ == 0)
        return nullptr;
    const Platz& platz = plaetze_[platzFuer(vorkommen, streuwert(vorkommen))];
    return platz.eintrag == nullptr ? nullptr : &platz.eintrag->paar;
}

} // namespace vindelrules_39_0
