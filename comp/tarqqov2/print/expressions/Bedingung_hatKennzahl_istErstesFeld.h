#pragma once

#include "comp/tarqqov2/print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

// The current item has a Kennzahl and is the first field with one that the print shows.
class Bedingung_hatKennzahl_istErstesFeld : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
};

} // namespace tarq::print2
