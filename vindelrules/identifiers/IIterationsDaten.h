#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IDimensionTable;

// What intervals and index spaces read of the data of a run: the largest
// indices held, the prefix table, the semantic values of groups and the
// partial-check tests. The run data store implements it; the identifiers
// component cannot see the store itself.
class IIterationsDaten {
public:
    virtual ~IIterationsDaten() = default;

    // Dimension 0: the largest USB number; dimension d > 0: the largest index of
    // position d - 1 (1 for a position never seen).
    virtual int getMaxWert(int dimension) const = 0;
    // The largest row of any stored occurrence of a field with rows; 0 when none.
    virtual int getMaxZeile() const = 0;
    virtual IDimensionTable& getDimensionTable() = 0;

    // The ordered values of the groups' index fields that the data holds under the
    // prefix the state gives (position 0 the USB, position i + 1 the index i),
    // without repeats.
    virtual std::vector<std::string> semantischeWerte(const std::vector<std::string>& gruppenPfade,
                                                      const std::vector<long>& zustandsIndizes) const = 0;

    // Partial check: the occurrences relevant under the name (changed fields and
    // their enclosing groups); null when the name has none.
    virtual const std::set<RtInternalIdentifier>* relevanteVorkommen(const std::string& name) const = 0;
    // Whether the occurrence may be evaluated (its semantic index resolved first).
    virtual bool istAuswertbarSemantisch(const RtInternalIdentifier& vorkommen, bool streng) const = 0;
};

} // namespace vindelrules_39_0
