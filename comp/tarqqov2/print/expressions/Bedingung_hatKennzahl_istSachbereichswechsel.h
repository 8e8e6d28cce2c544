#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The current item has a Kennzahl and opens a new Sachbereich.
class Bedingung_hatKennzahl_istSachbereichswechsel : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
