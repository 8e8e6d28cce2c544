#pragma once

#include <vector>

namespace vindelrules_39_0 {

// Answers whether the data of a run holds an occurrence whose index tuple
// [USB, index 1, ...] begins with a prefix. The interval iterator asks it to skip
// empty branches of large intervals; the run data store's dimension table
// implements it.
class IDimensionTable {
public:
    virtual ~IDimensionTable() = default;
    // semantischePosition: the interval's semantic position minus one, negative
    // when the interval has no semantic dimension; the caller has already put
    // ReservierterIndex::SEMANTISCH at the semantic position of the prefix.
    // Not const: a table may build lookup structures on first use.
    virtual bool containsPrefix(const std::vector<long>& praefix, int semantischePosition) = 0;
};

} // namespace vindelrules_39_0
