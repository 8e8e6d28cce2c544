#pragma once

namespace vindelrules_39_0 {
class MainValidatorController;
class RuntimeController;
} // namespace vindelrules_39_0

namespace tarq_50_2020 {

// The run's main controller behind the controller a rule body receives. Bodies take the
// RuntimeController that both the rule sequences and the partial-check switches hand them; naming
// the rule and reporting findings live on the MainValidatorController the run built. Any other
// controller is a wiring fault of the caller and throws invalid_argument (never runtime_error,
// which a body would turn into an evaluation finding).
vindelrules_39_0::MainValidatorController& hauptController(vindelrules_39_0::RuntimeController& ctx);

} // namespace tarq_50_2020
