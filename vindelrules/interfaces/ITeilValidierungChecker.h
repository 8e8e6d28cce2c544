#pragma once

#include <vector>

namespace vindelrules_39_0 {

class MainValidatorController;

// The rule set's per-field dispatcher of a partial check.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;
    // Runs the rules that the field with this internal number triggers;
    // formIndex: the changed occurrence's indices without the USB.
    virtual void check(MainValidatorController& controller, int interneNummer,
                       const std::vector<long>& formIndex) = 0;
};

} // namespace vindelrules_39_0
