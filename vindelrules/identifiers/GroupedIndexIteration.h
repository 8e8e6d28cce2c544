#pragma once

#include "vindelrules/identifiers/DimensionMaske.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vindelrules_39_0 {

class IIterationsDaten;
class IterationState;
class RtIdentifierTemplate;

// The occurrences of several inner templates for each tuple of an outer
// template: for every outer tuple all occurrences of the first inner template,
// then of the second, and so on. The outer dimensions are a prefix of the inner
// ones and are fixed to the outer tuple.
class GroupedIndexIteration {
public:
    // runtime_error "NoSuchElement" when the outer interval has no tuple.
    GroupedIndexIteration(const RtIdentifierTemplate& aussen, const std::vector<RtIdentifierTemplate>& innen,
                          const IterationState& zustand);
    // A copy never refers to the spaces or the interval of the original.
    GroupedIndexIteration(const GroupedIndexIteration& anderer);
    GroupedIndexIteration& operator=(const GroupedIndexIteration& anderer);
    ~GroupedIndexIteration();

    std::int64_t tupleCount() const { return aussenIntervall_->anzahlTupel(); }
    // The next occurrence; the empty identifier (see leererIdentifier) when all are done.
    RtInternalIdentifier nextIdentifier();
    // Moves to the next outer tuple; false (and exhausted) when there is none.
    bool advanceOuter();
    // Narrows the outer dimensions the mask allows and every inner space to the
    // data, attaches the prefix tables and starts over at the first outer tuple
    // ("NoSuchElement" when none is left).
    void restrictToData(IIterationsDaten& daten, const DimensionMaske& maske);
    bool anyUndetermined(const IIterationsDaten& daten, bool streng) const;

    // The end mark: empty name, USB -2, no indices, no semantic index.
    static RtInternalIdentifier leererIdentifier();

private:
    void setzeInnereZurueck(const IterationState& aussenTupel);
    void verbindeInnere();

    std::unique_ptr<IterationInterval> aussenIntervall_;
    IntervalIterator aussenIterator_;
    std::vector<TemplateIndexSpace> innereRaeume_;
    std::vector<TemplateIndexSpaceIterator> innereIteratoren_;
    std::size_t aktuell_ = 0;
    bool hatMehr_ = true;
};

} // namespace vindelrules_39_0
