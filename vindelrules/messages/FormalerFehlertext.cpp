/*
 * Picks one of two process-wide lookups by a flag and passes the request to it through a virtual
 * call, so callers never deal with the lookup classes themselves.
 */
#include "vindelrules/messages/FormalerFehlertext.h"

#include "vindelrules/messages/PilkFehlerLookup.h"

namespace vindelrules_39_0 {

const DefaultFehlerLookup& fehlerLookup(bool alternativeTexte) {
    if (alternativeTexte)
        return pilkFehlerLookup();
    return defaultFehlerLookup();
}

std::string formalerFehlertext(int id, bool alternativeTexte) {
    return fehlerLookup(alternativeTexte).getFormalenFehlertext(id);
}

std::string vordefinierterFehlertext(std::string_view key, int fehlerId, bool alternativeTexte) {
    return fehlerLookup(alternativeTexte).getFehlertextVordefiniert(key, fehlerId);
}

} // namespace vindelrules_39_0
