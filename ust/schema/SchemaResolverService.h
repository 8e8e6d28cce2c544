#pragma once

#include "comp/tarqqov2/services/BaseResolverService.h"

#include <string>

namespace tarq::ust {

// The two schemas of the EDS form as the module carries them: each getter writes the inflated
// and the compressed size and returns the start of the zlib stream (ISO-8859-1 text once
// inflated).
const unsigned char* getExternSchemaData(int* size, int* compressedSize);
const unsigned char* getEdsSchemaData(int* size, int* compressedSize);

// The module's schema table: the envelope schema, then the declaration schema.
extern const qov2::SchemaEintrag schemaTabelle[];
inline constexpr unsigned SCHEMA_ANZAHL = 2;

// Where the host finds the envelope schema of the configured schema version, and the schemas
// themselves, still compressed.
class SchemaResolverService : public qov2::BaseResolverService {
public:
    static constexpr const char* SCHEMA_LOCATION_11 = "./vindel11_eds_000002_extern.xsd";
    static constexpr const char* SCHEMA_ID = "000002";

    // The service owns the context.
    explicit SchemaResolverService(plugin2::iface::HostContext* context);

    // With the schema version 11 the location of the envelope schema; with any other version
    // false, and location stays as it was.
    bool getSchemaLocation(std::string& location) override;
    // There is no second schema location.
    bool getSecondarySchemaLocation(std::string&) override { return false; }
    std::string getSchemaId() override { return SCHEMA_ID; }
};

} // namespace tarq::ust
