#pragma once

#include <map>
#include <string>

namespace vindelrules_39_0 {

class MainValidatorController;
class RtInternalIdentifier;
class ValidierungsModus;

// The trigger map of a partial check: field name to one merged occurrence
// pattern of that field.
using TeilvalidierungsAusloeser = std::map<std::string, RtInternalIdentifier>;

// The generated rule set that a validation run drives. A full run calls
// vorbereiten, then pruefeAlleRegeln; a partial run only pruefeTeilvalidierung.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    virtual void vorbereiten(MainValidatorController& controller) = 0;
    virtual void pruefeAlleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) = 0;
    virtual void pruefeTeilvalidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                       const TeilvalidierungsAusloeser& ausloeser) = 0;
};

} // namespace vindelrules_39_0
