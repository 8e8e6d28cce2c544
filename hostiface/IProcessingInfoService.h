#pragma once

#include <string>

namespace tarq::plugin2::iface {

class HostContext;

// What the module's procedure allows, as key/value texts. Created by the module's export; the host
// owns it and deletes it through this destructor.
class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    // On true, value holds the key's value; on false it is left unchanged.
    virtual bool getProperty(const std::string& key, std::string& value) = 0;
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    // The service's own context; the service keeps owning it.
    virtual HostContext* getContext() const = 0;
    // The same object as getContext.
    virtual HostContext* getHostContext() const = 0;
};

} // namespace tarq::plugin2::iface
