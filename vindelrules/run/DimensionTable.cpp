#include "vindelrules/run/DimensionTable.h"

#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

namespace vindelrules_39_0 {

std::size_t DimensionTable::PraefixHash::operator()(const Praefix& praefix) const {
    return hashFolge(praefix);
}

void DimensionTable::addIdentifier(const RtInternalIdentifier& identifier) {
    const std::vector<int>& indizes = identifier.getIndizes();
    Praefix praefix;
    praefix.reserve(indizes.size() + 1);
    praefix.push_back(identifier.getUsb());
    praefix.insert(praefix.end(), indizes.begin(), indizes.end());
    if (ebenen_.size() < praefix.size())
        ebenen_.resize(praefix.size());
    // A level never holds a prefix without the shorter prefixes of it: a tuple comes with all
    // of them, and every wildcard variant of a prefix comes with the same variants of its
    // shorter prefixes. So the walk from the whole tuple towards the USB ends at the first
    // prefix already held.
    for (std::size_t tiefe = praefix.size(); tiefe-- > 0;) {
        if (!fuegeEin(tiefe, praefix))
            return;
        praefix.pop_back();
    }
}

bool DimensionTable::fuegeEin(std::size_t tiefe, const Praefix& praefix) {
    Ebene& ebene = ebenen_[tiefe];
    if (!ebene.insert(praefix).second)
        return false;
    // Without a wildcard position inside the prefix it has no variants.
    if (wildcardPositionen_.empty() || *wildcardPositionen_.begin() >= praefix.size())
        return true;
    // A position whose wildcards were already built must see this prefix too, or
    // occurrences stored after the first semantic lookup would stay invisible to it.
    std::vector<Praefix> varianten{praefix};
    for (std::size_t position : wildcardPositionen_) {
        if (position >= praefix.size())
            break;
        const std::size_t anzahl = varianten.size();
        for (std::size_t i = 0; i < anzahl; ++i) {
            Praefix variante = varianten[i];
            variante[position] = ReservierterIndex::SEMANTISCH;
            varianten.push_back(std::move(variante));
        }
    }
    for (std::size_t i = 1; i < varianten.size(); ++i)
        ebene.insert(varianten[i]);
    return true;
}

void DimensionTable::baueWildcards(std::size_t position) {
    for (std::size_t tiefe = position; tiefe < ebenen_.size(); ++tiefe) {
        std::vector<Praefix> neue;
        neue.reserve(ebenen_[tiefe].size());
        for (const Praefix& praefix : ebenen_[tiefe]) {
            Praefix kopie = praefix;
            kopie[position] = ReservierterIndex::SEMANTISCH;
            neue.push_back(std::move(kopie));
        }
        ebenen_[tiefe].insert(neue.begin(), neue.end());
    }
}

bool DimensionTable::containsPrefix(const Praefix& praefix, int position) {
    if (position < 0)
        return containsExact(praefix);
    const std::size_t p = static_cast<std::size_t>(position) + 1;
    Praefix kopie = praefix;
    if (p + 1 < kopie.size())
        kopie[p] = ReservierterIndex::SEMANTISCH;
    if (wildcardPositionen_.insert(p).second)
        baueWildcards(p);
    return containsExact(kopie);
}

bool DimensionTable::containsExact(const Praefix& praefix) const {
    const std::size_t k = praefix.size();
    if (k == 0 || ebenen_.size() < k)
        return false;
    return ebenen_[k - 1].count(praefix) != 0;
}

} // namespace vindelrules_39_0
