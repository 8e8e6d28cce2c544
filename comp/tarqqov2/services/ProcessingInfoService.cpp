/*
 * Answers the host's questions from a map of texts: a lookup copies the stored text out, and an
 * entry adds a key without touching the ones already there.
 */
#include "comp/tarqqov2/services/ProcessingInfoService.h"

#include "util/Convert.h"

namespace tarq::qov2 {

ProcessingInfoService::ProcessingInfoService(plugin2::iface::HostContext* context)
    : BasePluginService(context), properties{{KEY_IS_BETA_VERSION, util::toString(false)}} {}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) {
    const auto eintrag = properties.find(key);
    if (eintrag == properties.end()) {
        // On a miss the caller's value stays as it was, so only the returned bool tells whether it
        // holds an answer.
        return false;
    }
    value = eintrag->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    if (key == KEY_IS_BETA_VERSION) {
        return;
    }
    // emplace ignores a key that is present: after "a" with "1", entering "a" with "2" still reads
    // "1".
    properties.emplace(key, value);
}

} // namespace tarq::qov2
