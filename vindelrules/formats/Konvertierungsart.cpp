/*
 * Translates between the names and the numbers of the conversion kinds by a linear search through
 * one table. The table is generated from Konvertierungsarten.def, as are the constants in the
 * header, so an entry there reaches both.
 */
#include "vindelrules/formats/Konvertierungsart.h"

#include <boost/algorithm/string/predicate.hpp>

#include <array>
#include <locale>
#include <stdexcept>
#include <string_view>

namespace vindelrules_39_0 {

namespace {

struct Eintrag {
    std::string_view name;
    int wert;
};

constexpr std::array konvertierungsarten = {
#define KONVERTIERUNGSART(name, wert) Eintrag{#name, wert},
#include "vindelrules/formats/Konvertierungsarten.def"
#undef KONVERTIERUNGSART
};

} // namespace

int parseKonvertierungsart(const std::string& text) {
    if (text.empty())
        return Konvertierungsart::NONE;
    // A default-constructed locale copies the global one as it is now; it is taken once and serves
    // the whole search.
    const std::locale global;
    for (const Eintrag& eintrag : konvertierungsarten)
        if (boost::algorithm::iequals(text, eintrag.name, global))
            return eintrag.wert;
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

std::string konvertierungsartName(int art) {
    for (const Eintrag& eintrag : konvertierungsarten)
        if (eintrag.wert == art)
            return std::string(eintrag.name);
    throw std::runtime_error("Unbekannte KovnertierungsArt.");
}

} // namespace vindelrules_39_0
