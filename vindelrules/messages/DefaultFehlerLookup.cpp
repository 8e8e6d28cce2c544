/*
 * Answers error texts from two constant tables that are filled at compile time from .def files.
 * Formal texts are indexed directly by number, which the compile-time check of the numbering
 * permits; verifier texts are searched by name and id. Requests outside the tables end in the
 * wirf... helpers.
 */
#include "vindelrules/messages/DefaultFehlerLookup.h"

#include "vindelrules/messages/FehlertextTabelle.h"

#include <array>

namespace vindelrules_39_0 {

namespace {

using namespace fehlertext_detail;

// Each row of the included file expands to one initialiser, so the order of rows there is the
// order of the array.
constexpr FormalerText formaleTexte[] = {
#define FORMALER_FEHLERTEXT(nummer, text) {nummer, text},
#include "vindelrules/messages/FormaleFehlertexte.def"
#undef FORMALER_FEHLERTEXT
};

// Must be raised together with an added last row, or the static_assert stops the build.
constexpr int HOECHSTE_NUMMER = 85;

// The number is the row's position, so the lookup can index the table.
constexpr bool lueckenlos() {
    int erwartet = 0;
    for (const FormalerText& zeile : formaleTexte)
        if (zeile.nummer != erwartet++)
            return false;
    // Rows 0, 1, 3 fail at the third, where 2 is expected; a complete table ends with 86.
    return erwartet == HOECHSTE_NUMMER + 1;
}
static_assert(lueckenlos(), "the formal error texts must run from 0 to 85 without gaps");

constexpr VerifierText verifierTexte[] = {
#define VERIFIER_FEHLERTEXT(key, fehlerId, text) {IFormaleFehlerConstants::key, fehlerId, text},
#include "vindelrules/messages/VerifierFehlertexte.def"
#undef VERIFIER_FEHLERTEXT
};

// Built before any other initialiser can run; no data to set up.
constinit const DefaultFehlerLookup defaultLookup;

} // namespace

std::string DefaultFehlerLookup::getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const {
    // Tested before the search, so this id gives an empty text whatever the name is.
    if (fehlerId == KEIN_FEHLER)
        return std::string();
    if (const VerifierText* zeile = findeVerifierText(verifierTexte, fehlerName, fehlerId))
        return std::string(zeile->text);
    wirfUnbekannteKombination(fehlerName, fehlerId);
}

std::string DefaultFehlerLookup::getFormalenFehlertext(int nummer) const {
    // Guards the array access below: 0 and 85 pass, -1 and 86 do not.
    if (nummer < 0 || nummer > HOECHSTE_NUMMER)
        wirfUnbekannteFehlerId(nummer);
    return std::string(formaleTexte[nummer].text);
}

const DefaultFehlerLookup& defaultFehlerLookup() {
    return defaultLookup;
}

} // namespace vindelrules_39_0
