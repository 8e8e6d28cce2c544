/*
 * Shortens the inherited error text, so that "Feld 12: Wert falsch" becomes "Wert falsch".
 */
#include "vindelrules/verifiers/UtilFehlerLookup.h"

namespace vindelrules_39_0 {

std::string UtilFehlerLookup::getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getFehlertextVordefiniert(fehlerName, fehlerId);
    // Searching backwards from position 0 tests only the start of the text.
    if (text.rfind("Feld", 0) != 0) {
        return text;
    }
    const std::size_t doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos) {
        return text;
    }
    const std::size_t anfang = text.find_first_not_of(" \t\r\n\f\v", doppelpunkt + 1);
    // If only white space or nothing follows the colon, the result is empty.
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

} // namespace vindelrules_39_0
