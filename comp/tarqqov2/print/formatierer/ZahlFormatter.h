#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// Numbers in the German display form: a decimal comma and a point between groups of three
// digits; areas given in square metres as hectares/ares/square metres; years unchanged.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

// Amounts print exactly like numbers; the classes keep the field formats apart.
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

} // namespace tarq::print2::businesslogic::formatter
