#include "vindelrules/run/DimensionTable.h"

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/identifiers/TextStreuwert.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>

namespace vindelrules_39_0 {

std::uint64_t DimensionTable::Ebene::Streuung::operator()(const Gesucht& gesucht) const {
    std::uint64_t stand = gesucht.laenge;
    for (std::size_t i = 0; i < gesucht.laenge; ++i)
        stand = textstreuwert::mische(stand, static_cast<std::uint64_t>(gesucht.werte[i]));
    return stand;
}

bool DimensionTable::Ebene::Gleichheit::operator()(const Ebene& ebene, const Gesucht& gesucht,
                                                   std::uint32_t nummer) const {
    return std::equal(gesucht.werte, gesucht.werte + gesucht.laenge, ebene.praefix(nummer));
}

bool DimensionTable::Ebene::fuegeEin(const long* praefix) {
    // Room first: once the index holds the new number, nothing may fail before its prefix is kept.
    if (werte_.capacity() - werte_.size() < laenge_)
        werte_.reserve(std::max(2 * werte_.capacity(), werte_.size() + laenge_));
    const auto nummer = static_cast<std::uint32_t>(index_.size());
    if (index_.trageEin(*this, Gesucht{praefix, laenge_}, nummer) != nummer)
        return false;
    werte_.insert(werte_.end(), praefix, praefix + laenge_);
    return true;
}

bool DimensionTable::Ebene::enthaelt(const long* praefix) const {
    return index_.finde(*this, Gesucht{praefix, laenge_}) != decltype(index_)::KEINE;
}

void DimensionTable::addIdentifier(const RtInternalIdentifier& identifier) {
    const auto& indizes = identifier.getIndizes();
    // The tuple added last, read against the occurrence itself before any tuple is built.
    if (letztes_.size() == indizes.size() + 1 && letztes_.front() == identifier.getUsb() &&
        std::equal(indizes.begin(), indizes.end(), letztes_.begin() + 1))
        return;
    puffer_.clear();
    puffer_.push_back(identifier.getUsb());
    puffer_.insert(puffer_.end(), indizes.begin(), indizes.end());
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
