#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {
class MainValidatorController;
class RuntimeController;
} // namespace vindelrules_39_0

namespace tarq_50_2020 {

class R_tarq_50_2020;

// A rule body: a member function of the rule set.
using Regelrumpf = void (R_tarq_50_2020::*)(vindelrules_39_0::RuntimeController&, const std::vector<long>&);

// The body of the rule.
Regelrumpf regelrumpf(RegelId id);

// Runs one rule as the rule sequences and the partial-check switches run every rule: takes a start
// time, calls the body with the form index and hands the rule id, the form index's first entry and
// the start time to the controller's timing trace.
void fuehreRegelAus(R_tarq_50_2020& regeln, vindelrules_39_0::MainValidatorController& controller, RegelId id,
                    const std::vector<long>& formIndex);

// The runtime error of a rule kind the module does not run: "Regelart <art> wird nicht unterstuetzt.".
[[noreturn]] void regelartNichtUnterstuetzt(int regelart);

} // namespace tarq_50_2020
