#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The current item is in the first row of a row group, opens a new Sachbereich and has an
// Untersachbereich that the document type prints.
class Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
