#pragma once

namespace tarq::plugin2::iface {
class HostContext;
class IDefdaten;
class IFehlertextLookup;
} // namespace tarq::plugin2::iface

namespace tarq::qov2 {

// The host objects of one process call, handed by reference to every processing step. None is
// owned; all outlive the call.
class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::HostContext* hostContext, plugin2::iface::IDefdaten* defdaten,
                      plugin2::iface::IFehlertextLookup* fehlertextLookup)
        : hostContext_(hostContext), defdaten_(defdaten), fehlertextLookup_(fehlertextLookup) {}

    plugin2::iface::HostContext* getHostContext() const { return hostContext_; }
    plugin2::iface::IDefdaten* getDefdaten() const { return defdaten_; }
    plugin2::iface::IFehlertextLookup* getFehlertextLookup() const { return fehlertextLookup_; }

private:
    plugin2::iface::HostContext* hostContext_;
    plugin2::iface::IDefdaten* defdaten_;
    plugin2::iface::IFehlertextLookup* fehlertextLookup_;
};

} // namespace tarq::qov2
