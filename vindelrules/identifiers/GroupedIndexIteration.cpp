/*
 * Runs through the outer tuples and, for each, through the occurrences of the inner spaces one
 * after the other. Each outer tuple is written into the leading dimensions of the inner spaces,
 * and new inner iterators are then made over them. The iterators work on the interval and the
 * spaces held in this object, so whoever replaces or copies those must rebind or rebuild the
 * iterators. After construction or restrictToData the first outer tuple is already taken, and
 * nextIdentifier can be called at once.
 */
#include "vindelrules/identifiers/GroupedIndexIteration.h"

#include "vindelrules/identifiers/IIterationsDaten.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>

namespace vindelrules_39_0 {

// aussenIntervall_ must stay declared before aussenIterator_, because members are initialized in
// declaration order and the iterator is built from the interval. The inner spaces are complete
// before setzeInnereZurueck makes iterators over them, so growing the vector cannot move a space
// away from its iterator.
GroupedIndexIteration::GroupedIndexIteration(const RtIdentifierTemplate& aussen,
                                             const std::vector<RtIdentifierTemplate>& innen,
                                             const IterationState& zustand)
    : aussenIntervall_(IterationInterval::ausTemplate(aussen, zustand)), aussenIterator_(*aussenIntervall_) {
    const IterationState erstesTupel = aussenIterator_.next();
    innereRaeume_.reserve(innen.size());
    for (const RtIdentifierTemplate& vorlage : innen)
        innereRaeume_.emplace_back(vorlage, zustand);
    setzeInnereZurueck(erstesTupel);
}

GroupedIndexIteration::GroupedIndexIteration(const GroupedIndexIteration& anderer)
    : aussenIntervall_(std::make_unique<IterationInterval>(*anderer.aussenIntervall_)),
      aussenIterator_(anderer.aussenIterator_), innereRaeume_(anderer.innereRaeume_),
      innereIteratoren_(anderer.innereIteratoren_), aktuell_(anderer.aktuell_), hatMehr_(anderer.hatMehr_) {
    // The copied iterators still refer to the other object's interval and spaces until this call.
    verbindeInnere();
}

GroupedIndexIteration& GroupedIndexIteration::operator=(const GroupedIndexIteration& anderer) {
    if (this == &anderer)
        return *this;
    aussenIntervall_ = std::make_unique<IterationInterval>(*anderer.aussenIntervall_);
    aussenIterator_ = anderer.aussenIterator_;
    innereRaeume_ = anderer.innereRaeume_;
    innereIteratoren_ = anderer.innereIteratoren_;
    aktuell_ = anderer.aktuell_;
    hatMehr_ = anderer.hatMehr_;
    verbindeInnere();
    return *this;
}

GroupedIndexIteration::~GroupedIndexIteration() = default;

// Needed after each memberwise copy; iterator i belongs to space i, so both vectors must keep the
// same order.
void GroupedIndexIteration::verbindeInnere() {
    aussenIterator_.setInterval(*aussenIntervall_);
    for (std::size_t i = 0; i < innereIteratoren_.size() && i < innereRaeume_.size(); ++i)
        innereIteratoren_[i].rebind(innereRaeume_[i]);
}

void GroupedIndexIteration::setzeInnereZurueck(const IterationState& aussenTupel) {
    innereIteratoren_.clear();
    innereIteratoren_.reserve(innereRaeume_.size());
    for (TemplateIndexSpace& raum : innereRaeume_) {
        // An outer tuple (1, 3) fixes dimensions 0 and 1 of each inner space to 1 and 3, replacing
        // the values of the tuple before. The minimum keeps the loop inside both the tuple and a
        // space with fewer dimensions.
        const std::size_t n = std::min(aussenTupel.anzahl(), raum.dimensionCount());
        for (std::size_t i = 0; i < n; ++i)
            raum.fixDimension(i, aussenTupel.get(i));
        innereIteratoren_.emplace_back(raum);
    }
    aktuell_ = 0;
}

// Loops rather than recursing, so that inner spaces without occurrences, and outer tuples for
// which no space has one, are passed over. Once hatMehr_ is false, each further call returns the
// end mark again.
RtInternalIdentifier GroupedIndexIteration::nextIdentifier() {
    while (hatMehr_) {
        if (aktuell_ >= innereIteratoren_.size()) {
            if (!advanceOuter())
                break;
            continue;
        }
        TemplateIndexSpaceIterator& iterator = innereIteratoren_[aktuell_];
        if (iterator.hasNext())
            return iterator.next();
        ++aktuell_;
    }
    return leererIdentifier();
}

// Called from outside, it drops whatever the inner iterators still had to give for the current
// outer tuple.
bool GroupedIndexIteration::advanceOuter() {
    if (aussenIterator_.hasNext()) {
        setzeInnereZurueck(aussenIterator_.next());
        return true;
    }
    hatMehr_ = false;
    return false;
}

void GroupedIndexIteration::restrictToData(IIterationsDaten& daten, const DimensionMaske& maske) {
    const std::size_t aussenDimensionen = aussenIntervall_->anzahlDimensionen();
    aussenIntervall_->restrictToData(daten, maske, 0, aussenDimensionen);
    aussenIntervall_->setDimensionTable(&daten.getDimensionTable());
    for (TemplateIndexSpace& raum : innereRaeume_) {
        raum.restrictToData(daten, maske, aussenDimensionen);
        raum.attachDimensionTable(daten);
    }
    // A fresh iterator is needed because the old one has already advanced over the interval as it
    // was before narrowing. The inner iterators follow last, once their spaces are narrowed and
    // the new first tuple is known.
    aussenIterator_ = IntervalIterator(*aussenIntervall_);
    const IterationState erstesTupel = aussenIterator_.next();
    hatMehr_ = true;
    setzeInnereZurueck(erstesTupel);
}

// One undetermined inner space is enough; without inner spaces the answer is false. The outer
// interval is not asked.
bool GroupedIndexIteration::anyUndetermined(const IIterationsDaten& daten, bool streng) const {
    return std::any_of(innereRaeume_.begin(), innereRaeume_.end(), [&](const TemplateIndexSpace& raum) {
        return raum.isUndeterminedWithSemantics(daten, streng);
    });
}

RtInternalIdentifier GroupedIndexIteration::leererIdentifier() {
    return RtInternalIdentifier(std::string(), std::vector<int>(), ReservierterIndex::KEIN_USB);
}

} // namespace vindelrules_39_0
