/*
 * Reads one integer setting through a factory obtained from the host and maps it to a namespace
 * text; a lookup that fails at one of its stages ends in the same default.
 */
#include "comp/tarqqov2/services/SchemaVersion.h"

#include "hostiface/HostFactories.h"
#include "hostiface/IEinstellungen.h"

namespace tarq::qov2 {

namespace iface = plugin2::iface;

int getSchemaVersion(iface::HostContext* context) {
    const auto factory = iface::hostFactory<iface::FACTORY_EINSTELLUNGEN>();
    if (factory == nullptr) {
        return SCHEMAVERSION_STANDARD;
    }
    const iface::IEinstellungen* einstellungen = factory(context);
    int version = SCHEMAVERSION_STANDARD;
    // The null test must come first, as getInt goes through the pointer. version is returned only
    // for a found setting, so what a failed call leaves in it is dropped.
    if (einstellungen == nullptr ||
        einstellungen->getInt(iface::EINSTELLUNG_SCHEMAVERSION, version) != iface::EINSTELLUNG_GEFUNDEN) {
        return SCHEMAVERSION_STANDARD;
    }
    return version;
}

const char* getSchemaNamespace(iface::HostContext* context) {
    // Without a setting the version is 8, which gives the text for unsupported versions.
    return getSchemaVersion(context) == SCHEMAVERSION_11 ? SCHEMA_NAMESPACE_11
                                                         : SCHEMA_NAMESPACE_NICHT_UNTERSTUETZT;
}

} // namespace tarq::qov2
