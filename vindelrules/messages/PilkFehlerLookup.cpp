/*
 * Looks a text up in its own tables first and hands every miss to the base class, which supplies
 * the default text or throws. Both tables are compile-time arrays generated from .def files by the
 * macros around each include.
 */
#include "vindelrules/messages/PilkFehlerLookup.h"

#include "vindelrules/messages/FehlertextTabelle.h"

namespace vindelrules_39_0 {

namespace {

using namespace fehlertext_detail;

constexpr FormalerText pilkTexte[] = {
#define PILK_FEHLERTEXT(nummer, text) {nummer, text},
#include "vindelrules/messages/PilkFehlertexte.def"
#undef PILK_FEHLERTEXT
};

constexpr VerifierText pilkVerifierTexte[] = {
#define PILK_VERIFIER_FEHLERTEXT(key, fehlerId, text) {IFormaleFehlerConstants::key, fehlerId, text},
#include "vindelrules/messages/PilkVerifierFehlertexte.def"
#undef PILK_VERIFIER_FEHLERTEXT
};

// constinit rules out initialisation at run time, so load-time initialisers elsewhere can use the
// object in any order.
constinit const PilkFehlerLookup pilkLookup;

} // namespace

std::string PilkFehlerLookup::getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const {
    // Id 0 must bypass the table, since a JEDER_CODE row of the key would match it and return an
    // error text for a valid value.
    if (fehlerId != KEIN_FEHLER)
        if (const VerifierText* zeile = findeVerifierText(pilkVerifierTexte, fehlerName, fehlerId))
            return std::string(zeile->text);
    return DefaultFehlerLookup::getFehlertextVordefiniert(fehlerName, fehlerId);
}

std::string PilkFehlerLookup::getFormalenFehlertext(int nummer) const {
    if (const FormalerText* zeile = findeFormalenText(pilkTexte, nummer))
        return std::string(zeile->text);
    return DefaultFehlerLookup::getFormalenFehlertext(nummer);
}

const PilkFehlerLookup& pilkFehlerLookup() {
    return pilkLookup;
}

} // namespace vindelrules_39_0
