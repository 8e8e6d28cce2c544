#pragma once

#include <string>

namespace tarq::qov2 {

// What the host learns about the module's print template: its label, data kind and tax year,
// the file name it goes by and its size once inflated.
struct DruckvorlageInfo {
    std::string label;
    std::string datenart;
    std::string veranlagungszeitraum;
    std::string dateiname;
    int groesseEntpackt;
};

// The registration text of the template: file name, "*", label.
std::string getDruckvorlageInfo(const DruckvorlageInfo& info);

} // namespace tarq::qov2
