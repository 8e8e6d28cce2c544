#pragma once

#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// The default texts of formal errors: by formal error number (0 to 85) and by
// (formal error key, verifier error id) for the predefined field types. The
// texts still hold their placeholders ("$<fieldName>$", "<minLength>", ...)
// for the reporting format to fill in. Stateless; one process-wide object
// (defaultFehlerLookup()), usable from any thread.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    constexpr DefaultFehlerLookup() = default;
    ~DefaultFehlerLookup() override = default;

    // Id 0 gives the empty text for every key. A pair without a text throws
    // std::runtime_error "Unbekannte Kombination aus errorKey '<key>' und
    // fehlerId '<id>'" followed by a line feed.
    virtual std::string getFehlertextVordefiniert(std::string_view fehlerName, int fehlerId) const;

    // Number 0 gives the empty text; a number outside 0 to 85 throws
    // std::runtime_error "Unbekannte fehlerId '<nummer>'" followed by a line
    // feed.
    virtual std::string getFormalenFehlertext(int nummer) const;
};

// The process-wide default lookup; never owned by the caller.
const DefaultFehlerLookup& defaultFehlerLookup();

} // namespace vindelrules_39_0
