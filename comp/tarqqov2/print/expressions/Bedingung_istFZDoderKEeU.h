#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The document type is one of the tax office's own ("FZD", "FZDoMStB", "KEeU"); the
// parameter "negiert" = "ja" (any letter case) turns the result around.
class Bedingung_istFZDoderKEeU : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
