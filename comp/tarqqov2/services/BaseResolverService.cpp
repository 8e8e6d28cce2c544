/*
 * Searches the table in order and hands out the first matching schema still compressed.
 */
#include "comp/tarqqov2/services/BaseResolverService.h"

namespace tarq::qov2 {

bool BaseResolverService::resolveSchema(const std::string& name, const unsigned char** data, int* size,
                                        int* compressedSize) {
    *size = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
        if (name != tabelle[i].name) {
            continue;
        }
        // Locals take the sizes first, so a getter without data leaves the caller's
        // *compressedSize unchanged.
        int groesse = 0;
        int komprimiert = 0;
        const unsigned char* daten = tabelle[i].getter(&groesse, &komprimiert);
        if (daten == nullptr) {
            // Ends the search: a later entry of the same name is not tried.
            return false;
        }
        *data = daten;
        *size = groesse;
        *compressedSize = komprimiert;
        return true;
    }
    return false;
}

} // namespace tarq::qov2
