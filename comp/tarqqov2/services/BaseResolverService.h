#pragma once

#include "comp/tarqqov2/service/BasePluginService.h"
#include "hostiface/ISchemaResolverService.h"

#include <string>

namespace tarq::qov2 {

// One schema a module carries: its name and the getter that writes the inflated and the
// compressed size (bytes) and returns the start of its zlib stream in the module's constant
// data.
struct SchemaEintrag {
    const char* name;
    const unsigned char* (*getter)(int* size, int* compressedSize);
};

// The part of a schema resolver that every module shares: handing out the schemas of a table by
// name, still compressed. The locations and the schema id are the module's.
class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    // The table is the module's constant data and is not copied; the service owns the context.
    BaseResolverService(plugin2::iface::HostContext* context, const SchemaEintrag* tabelle_, unsigned anzahl_)
        : BasePluginService(context), tabelle(tabelle_), anzahl(anzahl_) {}

    // *size becomes 0 first. The first entry whose name equals name exactly gives *data, *size and
    // *compressedSize, and the answer true; without one, *data and *compressedSize stay as they
    // were and the answer is false. A getter that has no data counts as no match.
    bool resolveSchema(const std::string& name, const unsigned char** data, int* size,
                       int* compressedSize) override;
    std::string getSchemaId() override { return "NN"; }
    std::string getSchemaVariant() override { return std::string(); }

private:
    const SchemaEintrag* tabelle;
    unsigned anzahl;
};

} // namespace tarq::qov2
