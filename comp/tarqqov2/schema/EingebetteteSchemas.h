#pragma once

#include <cstddef>
#include <string>

namespace tarq::qov2 {

// One schema document the module carries, zlib-compressed at build time (ISO-8859-1 text).
struct EingebettetesSchema {
    const char* name;
    const unsigned char* komprimiert;
    std::size_t komprimiertGroesse;
    std::size_t groesse;
};

// The two schemas of the EDS form, "vindel11_eds_000002_extern.xsd" (envelope) and
// "eds_000002_11.xsd" (declaration); the table ends with a record whose name is null.
extern const EingebettetesSchema eingebetteteSchemas[];

// The schema of that name, null when the module carries none.
const EingebettetesSchema* findeEingebettetesSchema(const std::string& name);

} // namespace tarq::qov2
