#include "vindelrules/run/DimensionTable.h"

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

constexpr std::size_t KLEINSTER_INDEX = 16;
constexpr std::uint64_t FAKTOR = 0x9e3779b97f4a7c15ULL;

} // namespace

std::uint64_t DimensionTable::Ebene::streuwert(const long* praefix) const {
    std::uint64_t stand = laenge_;
    for (std::size_t i = 0; i < laenge_; ++i) {
        stand = (stand ^ static_cast<std::uint64_t>(praefix[i])) * FAKTOR;
        stand ^= stand >> 29;
    }
    return stand;
}

std::size_t DimensionTable::Ebene::platzFuer(const long* praefix, std::uint64_t wert) const {
    const std::size_t maske = plaetze_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(wert) & maske;; i = (i + 1) & maske) {
        const std::uint32_t nummer = plaetze_[i];
        if (nummer == 0 || std::equal(praefix, praefix + laenge_, this->praefix(nummer - 1)))
            return i;
    }
}

void DimensionTable::Ebene::vergroessere() {
    std::vector<std::uint32_t> neu(std::max(KLEINSTER_INDEX, 2 * plaetze_.size()), 0);
    plaetze_.swap(neu);
    for (std::size_t n = 0; n < anzahl_; ++n)
        plaetze_[platzFuer(praefix(n), streuwert(praefix(n)))] = static_cast<std::uint32_t>(n + 1);
}

bool DimensionTable::Ebene::fuegeEin(const long* praefix) {
    if (2 * (anzahl_ + 1) > plaetze_.size())
        vergroessere();
    const std::size_t platz = platzFuer(praefix, streuwert(praefix));
    if (plaetze_[platz] != 0)
        return false;
    werte_.insert(werte_.end(), praefix, praefix + laenge_);
    plaetze_[platz] = static_cast<std::uint32_t>(++anzahl_);
    return true;
}

bool DimensionTable::Ebene::enthaelt(const long* praefix) const {
    if (anzahl_ == 0)
        return false;
    return plaetze_[platzFuer(praefix, streuwert(praefix))] != 0;
}

void DimensionTable::addIdentifier(const RtInternalIdentifier& identifier) {
    const auto& indizes = identifier.getIndizes();
    puffer_.clear();
    puffer_.push_back(identifier.getUsb());
    puffer_.insert(puffer_.end(), indizes.begin(), indizes.end());
    if (puffer_ == letztes_)
        return;
    letztes_ = puffer_;
    while (ebenen_.size() < puffer_.size())
        ebenen_.emplace_back(ebenen_.size() + 1);
    // A level never holds a prefix without the shorter prefixes of it: a tuple comes with all
    // of them, and every wildcard variant of a prefix comes with the same variants of its
    // shorter prefixes. So the walk from the whole tuple towards the USB ends at the first
    // prefix already held.
    for (std::size_t tiefe = puffer_.size(); tiefe-- > 0;)
        if (!fuegeEin(tiefe, puffer_.data()))
            return;
}

bool DimensionTable::fuegeEin(std::size_t tiefe, const long* praefix) {
    Ebene& ebene = ebenen_[tiefe];
    if (!ebene.fuegeEin(praefix))
        return false;
    const std::size_t laenge = tiefe + 1;
    // Without a wildcard position inside the prefix it has no variants.
    if (wildcardPositionen_.empty() || *wildcardPositionen_.begin() >= laenge)
        return true;
    // A position whose wildcards were already built must see this prefix too, or
    // occurrences stored after the first semantic lookup would stay invisible to it.
    // The variants lie one after the other, the prefix itself first.
    std::vector<long> varianten(praefix, praefix + laenge);
    for (std::size_t position : wildcardPositionen_) {
        if (position >= laenge)
            break;
        const std::size_t anzahl = varianten.size() / laenge;
        for (std::size_t i = 0; i < anzahl; ++i) {
            varianten.insert(varianten.end(), varianten.begin() + static_cast<std::ptrdiff_t>(i * laenge),
                             varianten.begin() + static_cast<std::ptrdiff_t>((i + 1) * laenge));
            varianten[varianten.size() - laenge + position] = ReservierterIndex::SEMANTISCH;
        }
    }
    for (std::size_t i = 1; i < varianten.size() / laenge; ++i)
        ebene.fuegeEin(varianten.data() + i * laenge);
    return true;
}

void DimensionTable::baueWildcards(std::size_t position) {
    for (std::size_t tiefe = position; tiefe < ebenen_.size(); ++tiefe) {
        Ebene& ebene = ebenen_[tiefe];
        const std::size_t laenge = tiefe + 1;
        std::vector<long> kopie(laenge);
        // Only the prefixes held before: the copies are added behind them.
        for (std::size_t n = 0, anzahl = ebene.size(); n < anzahl; ++n) {
            std::copy(ebene.praefix(n), ebene.praefix(n) + laenge, kopie.begin());
            kopie[position] = ReservierterIndex::SEMANTISCH;
            ebene.fuegeEin(kopie.data());
        }
    }
}

bool DimensionTable::containsPrefix(const Praefix& praefix, int position) {
    if (position < 0)
        return containsExact(praefix);
    const std::size_t p = static_cast<std::size_t>(position) + 1;
    if (wildcardPositionen_.insert(p).second)
        baueWildcards(p);
    if (p + 1 >= praefix.size())
        return containsExact(praefix);
    puffer_.assign(praefix.begin(), praefix.end());
    puffer_[p] = ReservierterIndex::SEMANTISCH;
    return containsExact(puffer_);
}

bool DimensionTable::containsExact(const Praefix& praefix) const {
    const std::size_t k = praefix.size();
    if (k == 0 || ebenen_.size() < k)
        return false;
    return ebenen_[k - 1].enthaelt(praefix.data());
}

} // namespace vindelrules_39_0
