/*
 * Keeps the parameters of a condition as a private copy and looks them up by name for the derived
 * class.
 */
#include "hostprint/FormatConditionalAssignmentPredicate.h"

namespace tarq::print2::formatting::finder {

FormatConditionalAssignmentPredicate::FormatConditionalAssignmentPredicate() = default;

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        return false;
    }
    // value is written only on success, so a caller can preset a default before asking.
    value = found->second;
    return true;
}

void FormatConditionalAssignmentPredicate::setParameters(
    const std::map<std::string, std::string>& parameters_) {
    parameters = parameters_;
}

} // namespace tarq::print2::formatting::finder
