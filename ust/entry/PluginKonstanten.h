#pragma once

#include "comp/tarqqov2/service/DruckvorlageInfo.h"
#include "hostiface/PluginExports.h"

namespace tarq::ust {

// The name under which the module registers its services, and the export names it registers
// (the symbol names of its C exports, as the host interfaces name them).
inline constexpr const char* PLUGIN_NAME = "USt_2020";
inline constexpr const char* EXPORT_DATAPROCESSING = plugin2::iface::EXPORT_DATAPROCESSING_SERVICE;
inline constexpr const char* EXPORT_PROCESSINGINFORMATION =
    plugin2::iface::EXPORT_PROCESSINGINFORMATION_SERVICE;
inline constexpr const char* EXPORT_SCHEMA_RESOLVER = plugin2::iface::EXPORT_SCHEMA_RESOLVER_SERVICE;
inline constexpr const char* EXPORT_SELECTLIST = plugin2::iface::EXPORT_SELECTLIST_SERVICE;

// The versions reported to the registry (the library version comes from the utility library).
inline constexpr const char* PRODUKT_VERSION = "33, 2, 2, 0";
inline constexpr const char* DATEI_VERSION = "2020, 10, 25, 4";

// Keys and values of the plug-in information map.
inline constexpr const char* KEY_LABEL_INFORMATION = "Label-Information";
inline constexpr const char* KEY_BRANCH_INFORMATION = "Branch-Information";
inline constexpr const char* KEY_DATENART = "Datenart";
inline constexpr const char* KEY_VERANLAGUNGSZEITRAUM = "Veranlagungszeitraum";
inline constexpr const char* KEY_VERSION = "Version";
inline constexpr const char* KEY_QOV_RUNTIME_VERSION = "QOV Runtime-Version";
inline constexpr const char* QOV_RUNTIME_VERSION = "39_0";
inline constexpr const char* KEY_DRUCKVORLAGE_INFORMATION = "Druckvorlage-Information";

// The process-wide record of the print template.
const qov2::DruckvorlageInfo& druckvorlageInfo();

} // namespace tarq::ust
