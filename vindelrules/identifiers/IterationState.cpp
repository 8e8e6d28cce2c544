/*
 * Stores an index tuple together with its semantic value and gives checked access to single
 * indices.
 */
#include "vindelrules/identifiers/IterationState.h"

#include <stdexcept>
#include <utility>

namespace vindelrules_39_0 {

IterationState::IterationState(std::vector<long> indizes, std::string semantischerWert)
    : indizes_(std::move(indizes)), semantischerWert_(std::move(semantischerWert)) {}

long IterationState::get(std::size_t position) const {
    // Callers resolving a bound rely on this exception when the state has fewer dimensions than
    // their template or identifier.
    if (position >= indizes_.size())
        throw std::runtime_error("Zugriff auf Index " + std::to_string(position) +
                                 " eines Iterationszustands mit " + std::to_string(indizes_.size()) +
                                 " Indizes");
    return indizes_[position];
}

} // namespace vindelrules_39_0
