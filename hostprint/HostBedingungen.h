#pragma once

#include "hostprint/FormatConditionalAssignmentPredicate.h"

// The framework's own conditions. They read the variables visible where the template is drawn:
// the innermost context's store (which sees the enclosing ones and the global store), or the
// global store outside the running data. "negiert" = "ja" (any letter case) turns a result
// around where a condition accepts it.

namespace tarq::print2 {

// Always true: the last alternative of every conditional template.
class Bedingung_istWahr : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

// "varname" is a variable that exists (with any value).
class Bedingung_istGesetzt : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

// The text of "varname" equals "varstringwert" (an absent variable equals nothing); "negiert".
class Bedingung_variablenWert : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

// "wert1" "operation" "wert2" as decimal numbers after "${...}" substitution; operation one of
// "gleich", "ungleich", "groesser", "groessergleich", "kleiner", "kleinergleich". A value that
// is not a number, or another operation, makes it false.
class Bedingung_arithmetisch : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
