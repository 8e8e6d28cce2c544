#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// Prints the value as it is stored; the Kennzahl value is the value too.
class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

// The formatter of plain texts and of every field format without a formatter of its own.
class StringFormatter : public DefaultFormatter {};

} // namespace tarq::print2::businesslogic::formatter
