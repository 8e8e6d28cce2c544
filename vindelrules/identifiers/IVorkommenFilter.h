#pragma once

namespace vindelrules_39_0 {

class IterationState;

// An occurrence filter of templates and intervals: accepts or rejects a
// complete index tuple. A result that rests on a filtered repeatable template
// counts as uncertain.
class IVorkommenFilter {
public:
    virtual ~IVorkommenFilter() = default;
    virtual bool akzeptiert(const IterationState& zustand) const = 0;
};

} // namespace vindelrules_39_0
