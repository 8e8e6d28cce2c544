/*
 * Hands out the module's two embedded schemas and names the location of the envelope schema. The
 * base service is given schemaTabelle, whose rows pair a file name with a getter. Both getters go
 * through schemaDaten, which looks the schema up by name. getSchemaLocation answers according to
 * the schema version it reads from the host context on each call.
 */
#include "ust/schema/SchemaResolverService.h"

#include "comp/tarqqov2/schema/EingebetteteSchemas.h"
#include "comp/tarqqov2/services/SchemaVersion.h"

#include <climits>

namespace tarq::ust {

namespace {

// The sizes travel as ints toward the host; a schema that does not fit is not handed out.
const unsigned char* schemaDaten(const char* name, int* size, int* compressedSize) {
    const qov2::EingebettetesSchema* schema = qov2::findeEingebettetesSchema(name);
    // An unknown name and an oversized schema end alike, with both sizes 0 and a null pointer.
    if (schema == nullptr || schema->groesse > INT_MAX || schema->komprimiertGroesse > INT_MAX) {
        *size = 0;
        *compressedSize = 0;
        return nullptr;
    }
    *size = static_cast<int>(schema->groesse);
    *compressedSize = static_cast<int>(schema->komprimiertGroesse);
    return schema->komprimiert;
}

} // namespace

const unsigned char* getExternSchemaData(int* size, int* compressedSize) {
    return schemaDaten("vindel11_eds_000002_extern.xsd", size, compressedSize);
}

const unsigned char* getEdsSchemaData(int* size, int* compressedSize) {
    return schemaDaten("eds_000002_11.xsd", size, compressedSize);
}

// Each name must match the one its getter looks up, and the number of rows must match
// SCHEMA_ANZAHL, which the base service receives with the table.
const qov2::SchemaEintrag schemaTabelle[SCHEMA_ANZAHL] = {
    {"vindel11_eds_000002_extern.xsd", getExternSchemaData},
    {"eds_000002_11.xsd", getEdsSchemaData},
};

SchemaResolverService::SchemaResolverService(plugin2::iface::HostContext* context)
    : BaseResolverService(context, schemaTabelle, SCHEMA_ANZAHL) {}

bool SchemaResolverService::getSchemaLocation(std::string& location) {
    if (qov2::getSchemaVersion(getHostContext()) != qov2::SCHEMAVERSION_11) {
        return false;
    }
    location = SCHEMA_LOCATION_11;
    return true;
}

} // namespace tarq::ust
