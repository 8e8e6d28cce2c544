#pragma once

#include <string>

namespace vindelrules_39_0 {

// A field text together with the date pattern it is written in ("dd.MM.yyyy", "dd.MM.", ...).
// A plain value; the date operations change it in place.
struct DatumMitFormat {
    std::string wert;
    std::string format;

    bool operator==(const DatumMitFormat&) const = default;
};

} // namespace vindelrules_39_0
