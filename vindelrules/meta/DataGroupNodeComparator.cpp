/*
 * Orders the rows of a group by comparing them key after key until one differs, with the row
 * number as the last resort. Each key is resolved to a field path, whose values are compared by
 * the field's format or as plain text.
 */
#include "vindelrules/meta/DataGroupNodeComparator.h"

#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/meta/DataGroupNode.h"

namespace vindelrules_39_0 {

DataGroupNodeComparator::DataGroupNodeComparator(std::string gruppenPfad,
                                                 const std::vector<SortSchluessel>* schluessel,
                                                 const IMetaDataValidierung* meta)
    : gruppenPfad(std::move(gruppenPfad)), schluessel(schluessel), meta(meta) {}

bool DataGroupNodeComparator::istKleiner(const DataGroupNode& a, const DataGroupNode& b) const {
    // A null key list is allowed and leaves the order to the row numbers.
    if (schluessel != nullptr)
        for (const SortSchluessel& s : *schluessel) {
            const int c = vergleicheNachSchluessel(s, a, b);
            if (c != 0)
                return c < 0;
        }
    return a.getIndex() < b.getIndex();
}

int DataGroupNodeComparator::vergleicheNachSchluessel(const SortSchluessel& s, const DataGroupNode& a,
                                                      const DataGroupNode& b) const {
    const std::string feld = gruppenPfad + "/" + s.first;
    const auto inA = a.getFelder().find(feld);
    const auto inB = b.getFelder().find(feld);
    const bool hatA = inA != a.getFelder().end();
    const bool hatB = inB != b.getFelder().end();
    // Decided before the direction is applied, so rows lacking the field go last for descending
    // keys too.
    if (!hatA || !hatB)
        return hatA == hatB ? 0 : (hatA ? -1 : 1);

    // A descending key swaps the operands instead of negating the result: for values 3 and 5, 5 is
    // compared with 3, and the row with 5 goes first.
    const bool aufsteigend = s.second.wert() == 0;
    const std::string& links = aufsteigend ? inA->second.getWert() : inB->second.getWert();
    const std::string& rechts = aufsteigend ? inB->second.getWert() : inA->second.getWert();
    const IFormatDefinition* format =
        meta != nullptr ? meta->getFormatDefinition(meta->getUniqueName(feld)) : nullptr;
    if (format != nullptr)
        return format->vergleiche(links, rechts);
    // Text comparison goes character by character, so "10" comes before "9".
    const int c = links.compare(rechts);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace vindelrules_39_0
