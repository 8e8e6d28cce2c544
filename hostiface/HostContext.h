#pragma once

namespace tarq::plugin2::iface {

// The host's context of one service, handed to the service export. The service owns it and deletes
// it through this destructor; the module only passes it on to the host's factories.
class HostContext {
public:
    virtual ~HostContext() = 0;
};

inline HostContext::~HostContext() = default;

} // namespace tarq::plugin2::iface
