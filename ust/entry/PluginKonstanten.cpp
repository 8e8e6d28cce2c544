#include "ust/entry/PluginKonstanten.h"

namespace tarq::ust {

const qov2::DruckvorlageInfo& druckvorlageInfo() {
    static const qov2::DruckvorlageInfo info{"2.2", "50", "2020", "2020_50.xml", 245278};
    return info;
}

} // namespace tarq::ust
