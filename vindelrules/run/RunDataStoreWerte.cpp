/*
 * Keeps each value in a block-held entry with a number and finds it through an index that stores
 * only those numbers. An insertion makes room first, lets the index claim the next number and
 * builds the entry only if the claim succeeds. The two-step path builds the entry first and claims
 * its number later through nimmAuf. A lookup goes from hash to number to entry, and Gleichheit
 * settles which entry is meant.
 */
#include "vindelrules/run/RunDataStoreWerte.h"

#include "vindelrules/identifiers/TextStreuwert.h"

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

// The smallest block, so that a store of a few values allocates little.
constexpr std::size_t KLEINSTER_BLOCK = 16;

// RtInternalIdentifier's operator==, written out so that the comparison of short names needs no
// call.
inline bool gleich(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    const std::string& nameA = a.getName();
    const std::string& nameB = b.getName();
    const auto& indizesA = a.getIndizes();
    const auto& indizesB = b.getIndizes();
    // Equal sizes are settled first, because the loop and the character comparison below read both
    // sides with the length of a.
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

// The indices are mixed in one after the other on top of USB and name. Occurrences that differ
// only in the semantic index share a value here, and gleich tells them apart.
std::uint64_t RunDataStoreWerte::Streuung::operator()(const RtInternalIdentifier& vorkommen) const {
    const std::string& name = vorkommen.getName();
    std::uint64_t stand =
        textStreuwert(static_cast<std::uint32_t>(vorkommen.getUsb()), name.data(), name.size());
    for (int index : vorkommen.getIndizes())
        stand = textstreuwert::mische(stand, static_cast<std::uint32_t>(index));
    return stand;
}

inline bool RunDataStoreWerte::Gleichheit::operator()(const std::vector<Eintrag*>& eintraege,
                                                      const RtInternalIdentifier& vorkommen,
                                                      std::uint32_t nummer) const {
    return gleich(eintraege[nummer]->vorkommen, vorkommen);
}

void RunDataStoreWerte::reserviere(std::size_t anzahl) {
    if (anzahl == 0)
        return;
    // A filled block may not grow, since that would move its entries. With 6 places free and 8
    // wanted, a new block of 16 is opened and the 6 stay unused.
    if (bloecke_.empty() || bloecke_.back().capacity() - bloecke_.back().size() < anzahl) {
        // No entry points into an empty block, so it can be replaced by a larger one.
        if (!bloecke_.empty() && bloecke_.back().empty())
            bloecke_.pop_back();
        bloecke_.emplace_back().reserve(std::max(anzahl, KLEINSTER_BLOCK));
    }
    eintraege_.reserve(eintraege_.size() + anzahl);
    index_.reserviere(eintraege_.size() + anzahl);
}

// Each new block is as large as all entries so far, so full blocks run 16, 16, 32, 64. Growing the
// outer list moves only the blocks' handles, and the entries keep their addresses.
void RunDataStoreWerte::wachse() {
    if (bloecke_.empty() || bloecke_.back().size() == bloecke_.back().capacity())
        bloecke_.emplace_back().reserve(std::max(KLEINSTER_BLOCK, eintraege_.size()));
    if (eintraege_.size() == eintraege_.capacity())
        eintraege_.reserve(std::max(KLEINSTER_BLOCK, 2 * eintraege_.size()));
}

bool RunDataStoreWerte::fuegeEin(RtInternalIdentifier&& vorkommen, std::string&& anzeigeWert,
                                 std::string&& internerWert) {
    // Room first: once the index holds the new number, nothing may fail before its entry exists.
    schaffePlatz();
    const auto nummer = static_cast<std::uint32_t>(eintraege_.size());
    // Another number means that an equal occurrence is already indexed. Nothing has been moved out
    // of the arguments yet, so the caller keeps them intact.
    if (index_.trageEin(eintraege_, vorkommen, nummer) != nummer)
        return false;
    eintraege_.push_back(
        &bloecke_.back().emplace_back(std::move(anzeigeWert), std::move(internerWert), std::move(vorkommen)));
    return true;
}

bool RunDataStoreWerte::nimmAuf(std::uint32_t nummer) {
    // The index places the entry by its present occurrence, so the occurrence must be final before
    // this call.
    return index_.trageEin(eintraege_, eintraege_[nummer]->vorkommen, nummer) == nummer;
}

const RunDataStoreWerte::WertPaar* RunDataStoreWerte::finde(const RtInternalIdentifier& vorkommen) const {
    const std::uint32_t nummer = index_.finde(eintraege_, vorkommen);
    return nummer == decltype(index_)::KEINE ? nullptr : &eintraege_[nummer]->paar;
}

} // namespace vindelrules_39_0
