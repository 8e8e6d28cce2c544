#pragma once

#include "vindelrules/interfaces/IValidatorIntern.h"

namespace vindelrules_39_0 {

// The rule set of a check that only checks field formats: it has no rule.
class ValidatorInternDummy : public IValidatorIntern {
public:
    void vorbereiten(MainValidatorController& controller) override;
    void pruefeAlleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) override;
    void pruefeTeilvalidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                               const TeilvalidierungsAusloeser& ausloeser) override;
};

} // namespace vindelrules_39_0
