#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// A field that can only be ticked: the template's text for a ticked field ("k_true_drucktext",
// global, "${wert}" standing for the value), else the value.
class JaFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

// A yes/no field: the value that counts as yes is the field element's "jaWert" (local); the
// texts are the global "k_true_drucktext" and "k_false_drucktext".
class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

} // namespace tarq::print2::businesslogic::formatter
