#pragma once

#include "hostiface/HostContext.h"
#include "hostiface/IPluginRegistry.h"
#include "hostiface/IProcessingInfoService.h"
#include "hostiface/ISchemaResolverService.h"
#include "hostiface/ISelectListService.h"
#include "hostiface/IVindelDataProcessingService.h"

#include <vector>

namespace tarq::ust {

// What the module's C exports do.

// Reports the versions and registers the services 1, 4, 7 and then 2, the last with the
// template information added to the map. Always true.
bool initialisiere(plugin2::iface::IPluginRegistry& registry);

// A new data-processing service over the process-wide validator; it owns the context.
plugin2::iface::IVindelDataProcessingService*
erzeugeDataProcessingService(plugin2::iface::HostContext* context);

// A new processing-information service with the module's answers (Verarbeitungsinformationen.def);
// it owns the context.
plugin2::iface::IProcessingInfoService* erzeugeProcessingInfoService(plugin2::iface::HostContext* context);

// A new schema resolver over the module's two schemas; it owns the context.
plugin2::iface::ISchemaResolverService* erzeugeSchemaResolverService(plugin2::iface::HostContext* context);

// A new select-list service over the process-wide validator; it owns the context.
plugin2::iface::ISelectListService* erzeugeSelectListService(plugin2::iface::HostContext* context);

// Appends the data-processing type to the host's list.
void ergaenzeTypen(std::vector<int>& typen);

} // namespace tarq::ust
