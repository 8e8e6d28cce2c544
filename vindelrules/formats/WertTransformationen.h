#pragma once

#include "vindelrules/formats/WertTransformation.h"

#include <string>

namespace vindelrules_39_0 {

// The process-wide transformation of values of a source field type (exact comparison): text,
// number, date, date range, yes, yes/no, enumeration or predefined type. The eight instances
// are created when the module is loaded and live until it is unloaded; callers never own them,
// and "Zahl" and "GeldBetragMitCent" share one. Any other type throws std::runtime_error "Der
// Feldtyp '<type>' wird nicht unterstuetzt.".
const WertTransformation* wertTransformationFuer(const std::string& feldtyp);

} // namespace vindelrules_39_0
