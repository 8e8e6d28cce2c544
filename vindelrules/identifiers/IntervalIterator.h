#pragma once

#include "vindelrules/identifiers/IterationState.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IterationInterval;

// Walks the tuples of an interval depth-first in lexicographic order (the last
// dimension varies fastest). With a prefix table attached, a dimension that moves
// on from its current value skips values whose prefix holds no data; a dimension
// that starts over takes its first value unchecked. The semantic dimension walks
// its candidate texts, each once. The interval must outlive the iterator.
//
//   IntervalIterator it(intervall);
//   while (it.hasNext()) { IterationState zustand = it.next(); ... }
class IntervalIterator {
public:
    explicit IntervalIterator(const IterationInterval& intervall);
    IntervalIterator(const IntervalIterator&) = default;
    IntervalIterator(IntervalIterator&& anderer) noexcept;
    IntervalIterator& operator=(const IntervalIterator&) = default;
    IntervalIterator& operator=(IntervalIterator&& anderer) noexcept;
    virtual ~IntervalIterator() = default;

    bool hasNext() const { return hatNaechstes_; }
    // The current tuple and semantic value; runtime_error "NoSuchElement" when
    // nothing is left.
    IterationState next();

    // Points the iterator at another interval of the same shape (a copy of the
    // one it walks), keeping its position.
    void setInterval(const IterationInterval& intervall) { intervall_ = &intervall; }
    const IterationInterval& getInterval() const { return *intervall_; }

private:
    bool advance(std::size_t tiefe, bool erster);
    bool numerischerSchritt(std::size_t dimension, bool erster);
    bool semantischerSchritt(std::size_t dimension, bool erster);
    bool praefixVorhanden(std::size_t dimension) const;

    const IterationInterval* intervall_;
    bool hatNaechstes_ = false;
    std::vector<std::string> kandidaten_;
    std::vector<long> tupel_;
    std::string semantischerWert_;
    // Position of semantischerWert_ among kandidaten_; kandidaten_.size() before the first.
    std::size_t kandidatPosition_ = 0;
};

} // namespace vindelrules_39_0
