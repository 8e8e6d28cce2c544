#pragma once

#include "hostiface/HostContext.h"

namespace tarq::qov2 {

// The schema version when the host's settings give none.
inline constexpr int SCHEMAVERSION_STANDARD = 8;
// The only version with a schema location and a namespace of its own.
inline constexpr int SCHEMAVERSION_11 = 11;

// The namespace of the version-11 schemas, and the text that stands for every other version.
inline constexpr const char* SCHEMA_NAMESPACE_11 = "http://www.example.org/vindelxml/schema/v11";
inline constexpr const char* SCHEMA_NAMESPACE_NICHT_UNTERSTUETZT = "Nicht unterstuetzt";

// The schema-version setting of the host (settings factory, called with the context), or
// SCHEMAVERSION_STANDARD when there is no factory, no settings object or no such setting.
int getSchemaVersion(plugin2::iface::HostContext* context);

// The namespace of that version: SCHEMA_NAMESPACE_11 for version 11, else
// SCHEMA_NAMESPACE_NICHT_UNTERSTUETZT.
const char* getSchemaNamespace(plugin2::iface::HostContext* context);

} // namespace tarq::qov2
