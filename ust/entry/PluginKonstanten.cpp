#include "ust/entry/PluginKonstanten.h"

#include "comp/tarqqov2/print/vorlage/EingebetteteDruckvorlage.h"

namespace tarq::ust {

const qov2::DruckvorlageInfo& druckvorlageInfo() {
    // The inflated size is the one the build measured when it compressed the template.
    static const qov2::DruckvorlageInfo info{"2.2", "50", "2020", "2020_50.xml",
                                             qov2::getDruckvorlageGroesse()};
    return info;
}

} // namespace tarq::ust
