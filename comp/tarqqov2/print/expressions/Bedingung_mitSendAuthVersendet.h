#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The declaration was transmitted (a transmission date exists) and signed.
class Bedingung_mitSendAuthVersendet : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
