/*
 * Small conversions around identifiers: lists of ints from text, index tuples as vectors, internal
 * from external identifiers, and the depth of paths. The vector forms put the USB at position 0
 * and index i at position i + 1, and append to what the target already holds.
 */
#include "vindelrules/identifiers/IdentifierHelfer.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <stdexcept>

namespace vindelrules_39_0 {

void parseIntListe(const std::string& text, std::vector<int>& werte) {
    std::vector<std::string> teile;
    splitByChar(text, ',', teile);
    for (const std::string& teil : teile)
        werte.push_back(leseGanzzahl(teil));
}

void identifierAlsVektor(const RtInternalIdentifier& identifier, std::vector<long>& werte) {
    werte.push_back(identifier.getUsb());
    for (int index : identifier.getIndizes())
        werte.push_back(index);
}

// USB 1 with the indices 2 and 3 appends 1 and 2.
void elternIdentifierAlsVektor(const RtInternalIdentifier& identifier, std::vector<long>& werte) {
    const auto& indizes = identifier.getIndizes();
    werte.reserve(werte.size() + indizes.size() + 1);
    werte.push_back(identifier.getUsb());
    // Written as i + 1 < size because size() - 1 would wrap around for an identifier without
    // indices; such a one appends its USB alone.
    for (std::size_t i = 0; i + 1 < indizes.size(); ++i)
        werte.push_back(indizes[i]);
}

int letzterIndex(const RtInternalIdentifier& identifier) {
    // back() on an empty sequence is undefined, so this case must throw first.
    if (identifier.getIndizes().empty())
        throw std::invalid_argument("Identifier ohne Index: " + identifier.getName());
    return identifier.getIndizes().back();
}

bool istPfad(const RtInternalIdentifier& identifier) {
    return startsWith(identifier.getName(), "/");
}

RtInternalIdentifier internerIdentifier(const IIdentifier& extern_, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(meta.getUniqueName(extern_.getName()), extern_.getIndices(),
                                extern_.getUsb());
}

int pfadTiefe(const std::string& pfad) {
    return static_cast<int>(countChar(pfad, '/'));
}

// "/a/b" has depth 2 and level 1; a path without "/" has level -1.
int pfadEbene(const std::string& pfad) {
    return pfadTiefe(pfad) - 1;
}

} // namespace vindelrules_39_0
