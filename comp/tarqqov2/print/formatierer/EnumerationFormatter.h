#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// An enumeration value: as stored, or its display text when the field element asks for it
// (a local variable "oberflaechenwertDrucken" of any value).
class EnumerationFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

} // namespace tarq::print2::businesslogic::formatter
