/*
 * Finds a carried schema by exact, case-sensitive name, walking the table up to its null-named end
 * record.
 */
#include "comp/tarqqov2/schema/EingebetteteSchemas.h"

namespace tarq::qov2 {

const EingebettetesSchema* findeEingebettetesSchema(const std::string& name) {
    for (const EingebettetesSchema* schema = eingebetteteSchemas; schema->name != nullptr; ++schema) {
        if (name == schema->name) {
            return schema;
        }
    }
    return nullptr;
}

} // namespace tarq::qov2
