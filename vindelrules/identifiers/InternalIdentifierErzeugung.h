#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <string>

namespace vindelrules_39_0 {

class IterationState;
class RtIdentifierTemplate;

// The one occurrence that a non-repeatable template names at the state: a bound
// -1 takes the state's index of that dimension (position 0 for the USB range,
// i + 1 for further range i), -6 becomes -4 with the state's semantic value.
// A further range that spans values throws invalid_argument; a dimension the
// state lacks throws runtime_error.
RtInternalIdentifier erzeugeInternalIdentifier(const RtIdentifierTemplate& vorlage,
                                               const IterationState& zustand);

// The occurrence of the named field at the state: the state's first index is the
// USB, the rest the indices; -6 among them becomes -4 and the state's semantic
// value becomes the spec unless one is given.
RtInternalIdentifier erzeugeInternalIdentifier(const std::string& name, const IterationState& zustand,
                                               const std::string& attribut, const SemanticIndexSpec& spec);
RtInternalIdentifier erzeugeInternalIdentifier(const std::string& name, const IterationState& zustand);

} // namespace vindelrules_39_0
