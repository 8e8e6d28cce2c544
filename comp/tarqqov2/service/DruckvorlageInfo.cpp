/*
 * Builds the registration text: "a.xml" and "B" give "a.xml*B".
 */
#include "comp/tarqqov2/service/DruckvorlageInfo.h"

namespace tarq::qov2 {

std::string getDruckvorlageInfo(const DruckvorlageInfo& info) {
    return info.dateiname + "*" + info.label;
}

} // namespace tarq::qov2
