#pragma once

#include <cstddef>
#include <vector>

namespace vindelrules_39_0 {

// Collects the elements of a vector whose size is known in advance, as rule
// bodies build interval bounds (VectorBuilder<long>) and template lists
// (VectorBuilder<RtIdentifierTemplate>).
template <typename T> class VectorBuilder {
public:
    explicit VectorBuilder(std::size_t anzahl) { elemente_.reserve(anzahl); }
    virtual ~VectorBuilder() = default;

    VectorBuilder& add(const T& element) {
        elemente_.push_back(element);
        return *this;
    }
    // A copy of the collected elements.
    std::vector<T> getVector() const { return elemente_; }

private:
    std::vector<T> elemente_;
};

} // namespace vindelrules_39_0
