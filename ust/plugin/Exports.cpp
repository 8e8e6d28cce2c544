// The module's six C exports, the only symbols it makes visible to the host.

#include "hostiface/PluginExports.h"
#include "ust/entry/Registrierung.h"

// C linkage keeps the names unmangled for lookup by name, and default visibility exports them even
// when the build hides other symbols.
#define TARQ_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = tarq::plugin2::iface;

TARQ_EXPORT bool tarq_plugin2_initialize(iface::IPluginRegistry* registry) {
    // Without a registry nothing is registered, yet the answer is still true.
    return registry == nullptr || tarq::ust::initialisiere(*registry);
}

// The new service takes over the context, so each call of the four getters needs a context of its
// own.
TARQ_EXPORT iface::IVindelDataProcessingService*
tarq_plugin_get_dataprocessing_service_ust(iface::HostContext* context) {
    return tarq::ust::erzeugeDataProcessingService(context);
}

TARQ_EXPORT iface::IProcessingInfoService*
tarq_plugin_get_processinginformation_service_ust(iface::HostContext* context) {
    return tarq::ust::erzeugeProcessingInfoService(context);
}

TARQ_EXPORT iface::ISchemaResolverService*
tarq_plugin_get_schema_resolver_service_ust(iface::HostContext* context) {
    return tarq::ust::erzeugeSchemaResolverService(context);
}

TARQ_EXPORT iface::ISelectListService* tarq_plugin_get_selectlistservice_ust(iface::HostContext* context) {
    return tarq::ust::erzeugeSelectListService(context);
}

// Entries already in the host's vector stay as they are.
TARQ_EXPORT void tarq_plugin_get_types(std::vector<int>& typen) {
    tarq::ust::ergaenzeTypen(typen);
}
