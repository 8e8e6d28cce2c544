#pragma once

#include <vector>

namespace tarq::plugin2::iface {

class HostContext;
class IPluginRegistry;
class IProcessingInfoService;
class ISchemaResolverService;
class ISelectListService;
class IVindelDataProcessingService;

// Service types, as registered and as tarq_plugin_get_types lists them.
inline constexpr int SERVICE_TYPE_SELECTLIST = 1;
inline constexpr int SERVICE_TYPE_DATAPROCESSING = 2;
inline constexpr int SERVICE_TYPE_PROCESSINGINFORMATION = 4;
inline constexpr int SERVICE_TYPE_SCHEMARESOLVER = 7;

// Symbol names of the module's exports (C linkage).
inline constexpr char EXPORT_PLUGIN2_INITIALIZE[] = "tarq_plugin2_initialize";
inline constexpr char EXPORT_DATAPROCESSING_SERVICE[] = "tarq_plugin_get_dataprocessing_service_ust";
inline constexpr char EXPORT_PROCESSINGINFORMATION_SERVICE[] =
    "tarq_plugin_get_processinginformation_service_ust";
inline constexpr char EXPORT_SCHEMA_RESOLVER_SERVICE[] = "tarq_plugin_get_schema_resolver_service_ust";
inline constexpr char EXPORT_SELECTLIST_SERVICE[] = "tarq_plugin_get_selectlistservice_ust";
inline constexpr char EXPORT_GET_TYPES[] = "tarq_plugin_get_types";

// The types of the exports, for a host that looks them up by name. Raw pointers, because the
// exports have C linkage.
// Registers the module's services; the registry stays the host's.
using PluginInitializeFunc = bool (*)(IPluginRegistry* registry);
// Each service export creates a new service that takes over context; the host owns the service and
// deletes it through its virtual destructor.
using DataProcessingServiceFunc = IVindelDataProcessingService* (*)(HostContext* context);
using ProcessingInformationServiceFunc = IProcessingInfoService* (*)(HostContext* context);
using SchemaResolverServiceFunc = ISchemaResolverService* (*)(HostContext* context);
using SelectListServiceFunc = ISelectListService* (*)(HostContext* context);
// Appends the module's service types to the host's list.
using GetTypesFunc = void (*)(std::vector<int>& types);

} // namespace tarq::plugin2::iface
