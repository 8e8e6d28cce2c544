#pragma once

#include "comp/tarqqov2/print/formatierer/Formatter.h"

namespace tarq::print2::businesslogic::formatter {

// Dates by their date format: a month or a day and month completed with the tax year, a
// year-month-day date turned into day.month.year.
class DatumFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

// A date range "TT.MM.JJJJ-TT.MM.JJJJ": printed unchanged; for the three period fields of the
// declaration its Kennzahl value is the part of the range within the tax year (TTMMTTMM).
class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};

} // namespace tarq::print2::businesslogic::formatter
