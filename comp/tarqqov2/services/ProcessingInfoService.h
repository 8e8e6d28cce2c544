#pragma once

#include "comp/tarqqov2/service/BasePluginService.h"
#include "hostiface/IProcessingInfoService.h"

#include <map>
#include <string>

namespace tarq::qov2 {

// What the module's procedure allows, as a table of key/value texts that the module's export
// fills once. A key keeps its first value for the life of the service, and "isBetaVersion"
// stays "false": the host may add questions but cannot change an answer.
class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    static constexpr const char* KEY_IS_BETA_VERSION = "isBetaVersion";

    // The service owns the context; the table starts with "isBetaVersion" "false".
    explicit ProcessingInfoService(plugin2::iface::HostContext* context);

    bool getProperty(const std::string& key, std::string& value) override;
    // Enters the pair unless the key is "isBetaVersion" or is present already.
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties;
};

} // namespace tarq::qov2
