#include "vindelrules/identifiers/SchluesselReihenfolge.h"

#include "vindelrules/identifiers/TextStreuwert.h"

#include <string>

namespace vindelrules_39_0 {

namespace {

// An int's order as an unsigned one's.
std::uint64_t vorzeichenfrei(int wert) {
    return static_cast<std::uint32_t>(wert) ^ 0x80000000u;
}

// The bytes of a name of at most eight characters from the top byte down, zeros behind: the
// first at bits 56..63. Four or more are read in two loads that may overlap (the shared bytes
// land on the same places).
std::uint64_t grossEndig(const std::string& name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    if (n >= 4) {
        const std::uint64_t vorn = __builtin_bswap32(textstreuwert::lade32(p));
        const std::uint64_t hinten = __builtin_bswap32(textstreuwert::lade32(p + n - 4));
        return (vorn << 32) | (hinten << (8 * (sizeof(std::uint64_t) - n)));
    }
    std::uint64_t wort = 0;
    for (std::size_t i = 0; i < n; ++i)
        wort |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]))
                << (8 * (sizeof(std::uint64_t) - 1 - i));
    return wort;
}

} // namespace

bool baueSortKopf(const RtInternalIdentifier& vorkommen, std::size_t position, SortKopf& kopf) {
    const std::string& name = vorkommen.getName();
    const auto& indizes = vorkommen.getIndizes();
    if (name.size() > 0xffff || indizes.size() > 0xff)
        return false;
    kopf.laengen = (static_cast<std::uint64_t>(name.size()) << 40) |
                   (static_cast<std::uint64_t>(indizes.size()) << 32) | vorzeichenfrei(vorkommen.getUsb());
    kopf.indizes = (indizes.size() > 0 ? vorzeichenfrei(indizes[0]) << 32 : 0) |
                   (indizes.size() > 1 ? vorzeichenfrei(indizes[1]) : 0);
    kopf.name = indizes.size() <= 2 && name.size() <= sizeof(std::uint64_t) ? grossEndig(name) : 0;
    kopf.position = position;
    return true;
}

} // namespace vindelrules_39_0
