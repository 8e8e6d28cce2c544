#pragma once

#include <map>
#include <string>

#include "hostprint/BaseObject.h"

// A condition of a conditional template ("bedingung auswerten=..."). The framework creates one
// per use through the object factory, hands it the element's other attributes as parameters and
// asks evaluate; the first alternative whose condition holds is drawn.

namespace tarq::print2 {

class FormatState;
class FormatTemplateInstanceAbstract;

namespace formatting::finder {

class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    FormatConditionalAssignmentPredicate();
    ~FormatConditionalAssignmentPredicate() override;

    // instance: the element of the running data being drawn (may be null).
    virtual bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) = 0;
    virtual bool getParameter(const std::string& name, std::string& value) const;
    virtual void setParameters(const std::map<std::string, std::string>& parameters);

protected:
    const std::map<std::string, std::string>& getParameters() const { return parameters; }

private:
    std::map<std::string, std::string> parameters;
};

} // namespace formatting::finder

using formatting::finder::FormatConditionalAssignmentPredicate;

} // namespace tarq::print2
