/*
 * Produces the tuples of an interval one at a time by recursion over its dimensions. advance
 * chooses the numeric or the semantic step for a depth, and that step sets its own dimension and
 * asks advance to start the deeper ones. The iterator works one tuple ahead: construction finds
 * the first, and next hands out the stored tuple and searches for its successor. The steps share
 * tupel_ and the semantic text, so entries deeper than the current dimension may be stale until
 * they are started again.
 */
#include "vindelrules/identifiers/IntervalIterator.h"

#include "vindelrules/identifiers/IDimensionTable.h"
#include "vindelrules/identifiers/IIterationsDaten.h"
#include "vindelrules/identifiers/IVorkommenFilter.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

namespace {

// Each candidate once, in the order given: the walk finds its place by position,
// and a repeated value would visit the same tuples twice.
void ohneWiederholungen(std::vector<std::string>& kandidaten) {
    std::set<std::string> gesehen;
    std::vector<std::string> einmalig;
    einmalig.reserve(kandidaten.size());
    for (std::string& kandidat : kandidaten)
        if (gesehen.insert(kandidat).second)
            einmalig.push_back(std::move(kandidat));
    kandidaten = std::move(einmalig);
}

} // namespace

IntervalIterator::IntervalIterator(const IterationInterval& intervall)
    : intervall_(&intervall), tupel_(intervall.getVon()) {
    // An interval without tuples is exhausted from here on, since hasNext only reads this flag.
    hatNaechstes_ = advance(0, true);
}

IntervalIterator::IntervalIterator(IntervalIterator&& anderer) noexcept
    : intervall_(anderer.intervall_), hatNaechstes_(anderer.hatNaechstes_),
      kandidaten_(std::move(anderer.kandidaten_)), tupel_(std::move(anderer.tupel_)),
      semantischerWert_(std::move(anderer.semantischerWert_)), kandidatPosition_(anderer.kandidatPosition_) {
    // Leaves the source exhausted: a move alone does not guarantee empty containers, and the
    // cleared flag makes its next() throw.
    anderer.kandidaten_.clear();
    anderer.tupel_.clear();
    anderer.semantischerWert_.clear();
    anderer.hatNaechstes_ = false;
}

IntervalIterator& IntervalIterator::operator=(IntervalIterator&& anderer) noexcept {
    // Without this check a self-assignment would clear its own state below.
    if (this != &anderer) {
        intervall_ = anderer.intervall_;
        hatNaechstes_ = anderer.hatNaechstes_;
        kandidaten_ = std::move(anderer.kandidaten_);
        tupel_ = std::move(anderer.tupel_);
        semantischerWert_ = std::move(anderer.semantischerWert_);
        kandidatPosition_ = anderer.kandidatPosition_;
        anderer.kandidaten_.clear();
        anderer.tupel_.clear();
        anderer.semantischerWert_.clear();
        anderer.hatNaechstes_ = false;
    }
    return *this;
}

IterationState IntervalIterator::next() {
    if (!hatNaechstes_)
        throw std::runtime_error("NoSuchElement");
    // Copied before the search, because advance overwrites the tuple and the semantic value in
    // place.
    IterationState zustand(tupel_, semantischerWert_);
    hatNaechstes_ = advance(0, false);
    return zustand;
}

// With erster true, starts dimension tiefe and all deeper ones afresh; otherwise moves to the next
// tuple, deepest dimension first. For two ranges [1, 2] the walk gives (1,1) and (1,2); then
// dimension 1 is used up, dimension 0 moves to 2 and dimension 1 restarts, giving (2,1) and (2,2).
bool IntervalIterator::advance(std::size_t tiefe, bool erster) {
    const std::size_t n = tupel_.size();
    if (tiefe >= n) {
        // A complete tuple cannot move on; only an interval without dimensions
        // asks this, and it has exactly one (empty) tuple.
        if (!erster)
            return false;
        const IVorkommenFilter* filter = intervall_->getFilter();
        // The filter sees complete tuples only; a refusal sends the deepest step on to its next
        // value.
        return filter == nullptr || filter->akzeptiert(IterationState(tupel_, semantischerWert_));
    }
    if (!erster && tiefe + 1 < n && advance(tiefe + 1, false))
        return true;
    if (static_cast<int>(tiefe) == intervall_->getSemantischePosition())
        return semantischerSchritt(tiefe, erster);
    return numerischerSchritt(tiefe, erster);
}

bool IntervalIterator::numerischerSchritt(std::size_t dimension, bool erster) {
    const long bis = intervall_->getBis()[dimension];
    long wert;
    if (erster) {
        wert = intervall_->getVon()[dimension];
    } else {
        if (tupel_[dimension] >= bis)
            return false;
        wert = tupel_[dimension] + 1;
    }
    for (; wert <= bis; ++wert) {
        tupel_[dimension] = wert;
        if ((erster || praefixVorhanden(dimension)) && advance(dimension + 1, true))
            return true;
        // Leaves before the increment, which would overflow if bis were the largest long.
        if (wert == bis)
            break;
    }
    return false;
}

bool IntervalIterator::semantischerSchritt(std::size_t dimension, bool erster) {
    std::size_t start;
    if (erster) {
        // The candidates are fetched anew whenever this dimension starts, because the query
        // receives the tuple and its outer entries may have changed. A semantic filter replaces
        // the query and is then the sole candidate.
        kandidaten_.clear();
        const std::string& filter = intervall_->getSemantischerFilter();
        if (!filter.empty())
            kandidaten_.push_back(filter);
        else if (const IIterationsDaten* daten = intervall_->getDatenbestand())
            kandidaten_ = daten->semantischeWerte(intervall_->getKandidaten(), tupel_);
        ohneWiederholungen(kandidaten_);
        semantischerWert_.clear();
        kandidatPosition_ = kandidaten_.size();
        start = 0;
    } else {
        if (kandidatPosition_ >= kandidaten_.size())
            throw std::runtime_error("Current value not in iteration interval?!?");
        start = kandidatPosition_ + 1;
    }
    // The tuple carries the marker from von; the text is kept beside it in semantischerWert_.
    tupel_[dimension] = intervall_->getVon()[dimension];
    for (std::size_t i = start; i < kandidaten_.size(); ++i) {
        kandidatPosition_ = i;
        semantischerWert_ = kandidaten_[i];
        if (advance(dimension + 1, true))
            return true;
    }
    return false;
}

bool IntervalIterator::praefixVorhanden(std::size_t dimension) const {
    IDimensionTable* tabelle = intervall_->getDimensionTable();
    if (tabelle == nullptr)
        return true;
    // The prefix ends with the dimension just set. With the semantic position 2, the tuple [1, 4,
    // -6, 5] at dimension 3 becomes the prefix [1, 4, -4, 5] with depth 1; without a semantic
    // dimension the depth is the interval's table parameter.
    std::vector<long> praefix(tupel_.begin(), tupel_.begin() + static_cast<std::ptrdiff_t>(dimension) + 1);
    int tiefe = intervall_->getTabellenParameter();
    const int semantisch = intervall_->getSemantischePosition();
    if (semantisch >= 0) {
        tiefe = semantisch - 1;
        if (static_cast<std::size_t>(semantisch) <= dimension)
            praefix[static_cast<std::size_t>(semantisch)] = ReservierterIndex::SEMANTISCH;
    }
    return tabelle->containsPrefix(praefix, tiefe);
}

} // namespace vindelrules_39_0
