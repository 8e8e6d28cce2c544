#pragma once

#include "vindelrules/interfaces/SortInfo.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class DataGroupNode;
class IMetaDataValidierung;

// The order of the rows of one group by its sort keys, in their order of
// priority. Borrows the keys (they live in the table of sort keys) and the
// provider; copying copies the three references.
class DataGroupNodeComparator {
public:
    DataGroupNodeComparator(std::string gruppenPfad, const std::vector<SortSchluessel>* schluessel,
                            const IMetaDataValidierung* meta);
    virtual ~DataGroupNodeComparator() = default;
    DataGroupNodeComparator(const DataGroupNodeComparator&) = default;
    DataGroupNodeComparator& operator=(const DataGroupNodeComparator&) = default;

    // Strict weak order: the first key that tells the rows apart decides; rows
    // equal in every key go by their row numbers.
    bool istKleiner(const DataGroupNode& a, const DataGroupNode& b) const;
    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const { return istKleiner(a, b); }

    // Negative when a goes first, 0 when the key does not tell them apart. A row
    // without the key's field goes after one with it, in either direction. The
    // field's format compares the values (b before a for a descending key); a
    // field without a format compares them as texts.
    int vergleicheNachSchluessel(const SortSchluessel& schluessel, const DataGroupNode& a,
                                 const DataGroupNode& b) const;

private:
    std::string gruppenPfad;
    const std::vector<SortSchluessel>* schluessel;
    const IMetaDataValidierung* meta;
};

} // namespace vindelrules_39_0
