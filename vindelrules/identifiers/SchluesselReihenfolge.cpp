#include "vindelrules/identifiers/SchluesselReihenfolge.h"

#include <string>

namespace vindelrules_39_0 {

namespace {

// An int's order as an unsigned one's.
std::uint64_t vorzeichenfrei(int wert) {
    return static_cast<std::uint32_t>(wert) ^ 0x80000000u;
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
    kopf.name = 0;
    if (indizes.size() <= 2 && name.size() <= sizeof(std::uint64_t))
        for (std::size_t i = 0; i < name.size(); ++i)
            kopf.name |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i]))
                         << (8 * (sizeof(std::uint64_t) - 1 - i));
    kopf.position = position;
    return true;
}

} // namespace vindelrules_39_0
