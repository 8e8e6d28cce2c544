#pragma once

#include <map>
#include <string>

namespace tarq::plugin2::iface {

// Key/value texts that a plug-in registers with each of its services, ordered by key.
using PluginInfo = std::map<std::string, std::string>;

// The host's registry, handed to tarq_plugin2_initialize; it stays the host's.
class IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;
    // The three version texts of the plug-in; true when the host took them.
    virtual bool setPluginVersions(const std::string& productVersion, const std::string& fileVersion,
                                   const std::string& libraryVersion) = 0;
    // Registers the export that creates a service of the type; the host copies the texts and the map.
    virtual bool registerService(int serviceType, const std::string& exportName,
                                 const std::string& pluginName, const PluginInfo& info) = 0;
};

} // namespace tarq::plugin2::iface
