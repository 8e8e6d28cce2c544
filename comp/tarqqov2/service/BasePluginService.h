#pragma once

#include "hostiface/HostContext.h"

namespace tarq::qov2 {

// The common base of the module's services: it implements the host service interface I's two
// context getters over the HostContext that the host handed to the service's export. The
// service owns that context and deletes it with itself.
template <typename I> class BasePluginService : public I {
public:
    explicit BasePluginService(plugin2::iface::HostContext* context) : hostContext(context) {}
    ~BasePluginService() override {
        delete hostContext;
        hostContext = nullptr;
    }
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::HostContext* getContext() const override { return hostContext; }
    // The context the module hands to every host factory.
    plugin2::iface::HostContext* getHostContext() const override { return hostContext; }

private:
    plugin2::iface::HostContext* hostContext;
};

} // namespace tarq::qov2
