#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The current item has a Kennzahl and stays in the Sachbereich of the last field.
class Bedingung_hatKennzahl_keinSachbereichswechsel : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
