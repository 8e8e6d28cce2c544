#pragma once

#include "vindelrules/messages/DefaultFehlerLookup.h"

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// The lookup a check uses: the reworded one when alternativeTexte is set
// (FormatPruefKontext::alternativeTexte), else the default one.
const DefaultFehlerLookup& fehlerLookup(bool alternativeTexte);

// The text of a formal error number (0: empty text; outside 0 to 85:
// std::runtime_error as in DefaultFehlerLookup::getFormalenFehlertext).
std::string formalerFehlertext(int id, bool alternativeTexte);

// The text of a predefined-type finding: (formal error key, verifier error
// id); failures as in DefaultFehlerLookup::getFehlertextVordefiniert.
std::string vordefinierterFehlertext(std::string_view key, int fehlerId, bool alternativeTexte);

} // namespace vindelrules_39_0
