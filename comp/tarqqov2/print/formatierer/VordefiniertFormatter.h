#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// Fields of a predefined type (tax number, IBAN, short dates, ...): a tax number in the display
// form of the reference data, short dates with their digits as Kennzahl value, the rest as
// stored.
class VordefiniertFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

} // namespace tarq::print2::businesslogic::formatter
