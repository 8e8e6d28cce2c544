#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// One point of an iteration over field occurrences: the index tuple (position 0
// the USB, then form instance, row, ...; a semantic dimension holds -6) and the
// current semantic value (empty without a semantic dimension).
class IterationState {
public:
    IterationState() = default;
    explicit IterationState(std::vector<long> indizes, std::string semantischerWert = std::string());
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    virtual ~IterationState() = default;

    // The index at the position. A position outside the tuple throws
    // runtime_error, which a rule body reports as an evaluation error.
    long get(std::size_t position) const;
    std::size_t anzahl() const { return indizes_.size(); }
    const std::vector<long>& getIndizes() const { return indizes_; }
    const std::string& getSemantischerWert() const { return semantischerWert_; }
    // No indices and an empty semantic value.
    bool istLeer() const { return indizes_.empty() && semantischerWert_.empty(); }

    friend bool operator==(const IterationState& a, const IterationState& b) {
        return a.indizes_ == b.indizes_ && a.semantischerWert_ == b.semantischerWert_;
    }

private:
    std::vector<long> indizes_;
    std::string semantischerWert_;
};

} // namespace vindelrules_39_0
