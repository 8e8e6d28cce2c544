#pragma once

#include <string>

namespace tarq::plugin2::iface {

class HostContext;

// The XML schemas the host validates EDS declarations with. Created by the module's export; the host
// owns it and deletes it through this destructor.
class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    // On true, location holds the location of the envelope schema; on false it is left unchanged.
    virtual bool getSchemaLocation(std::string& location) = 0;
    // As getSchemaLocation, for a second schema.
    virtual bool getSecondarySchemaLocation(std::string& location) = 0;
    // On true, *data points to the schema's compressed bytes (the module's constant data, never freed)
    // and *size and *compressedSize hold its inflated and compressed byte counts.
    virtual bool resolveSchema(const std::string& name, const unsigned char** data, int* size,
                               int* compressedSize) = 0;
    virtual std::string getSchemaId() = 0;
    virtual std::string getSchemaVariant() = 0;
    // The service's own context; the service keeps owning it.
    virtual HostContext* getContext() const = 0;
    // The same object as getContext.
    virtual HostContext* getHostContext() const = 0;
};

} // namespace tarq::plugin2::iface
