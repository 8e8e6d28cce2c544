#pragma once

#include "vindelrules/messages/DefaultFehlerLookup.h"

namespace vindelrules_39_0 {

// The default texts of verifier errors without their lead: a text beginning
// with "Feld" keeps only what follows its first ":", without the white space
// at its start. Used where the text is appended to a message of its own.
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const override;
};

} // namespace vindelrules_39_0
