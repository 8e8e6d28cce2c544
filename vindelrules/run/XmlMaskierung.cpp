/*
 * Replaces characters by their entities through a lookup table that is built once, on first use,
 * from the entries of a .def file.
 */
#include "vindelrules/run/XmlMaskierung.h"

namespace vindelrules_39_0 {

const std::map<char, std::string>& xmlEntitaeten() {
    static const std::map<char, std::string> entitaeten{
#define XML_ENTITAET(zeichen, entitaet) {zeichen, entitaet},
#include "vindelrules/run/XmlEntitaeten.def"
#undef XML_ENTITAET
    };
    return entitaeten;
}

std::string maskiereFuerXml(const std::string& text) {
    const std::map<char, std::string>& entitaeten = xmlEntitaeten();
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char zeichen : text) {
        const auto it = entitaeten.find(zeichen);
        // One pass over the input, so the ampersand of an entity just written is not replaced
        // again.
        if (it == entitaeten.end())
            ergebnis += zeichen;
        else
            ergebnis += it->second;
    }
    return ergebnis;
}

} // namespace vindelrules_39_0
