#pragma once

#include "vindelrules/messages/DefaultFehlerLookup.h"

namespace vindelrules_39_0 {

// The reworded texts used for source data kinds: its own wording for some
// formal error numbers and for the key "ungueltigeBundessteuernummer", the
// default text for everything else (failures as there). Stateless; one
// process-wide object (pilkFehlerLookup()).
class PilkFehlerLookup : public DefaultFehlerLookup {
public:
    constexpr PilkFehlerLookup() = default;
    ~PilkFehlerLookup() override = default;

    std::string getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const override;
    std::string getFormalenFehlertext(int nummer) const override;
};

// The process-wide reworded lookup; never owned by the caller.
const PilkFehlerLookup& pilkFehlerLookup();

} // namespace vindelrules_39_0
