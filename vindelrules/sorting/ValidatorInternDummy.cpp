/*
 * The three bodies are empty, so a check given this rule set can call them and gets no finding
 * from any rule.
 */
#include "vindelrules/sorting/ValidatorInternDummy.h"

namespace vindelrules_39_0 {

void ValidatorInternDummy::vorbereiten(MainValidatorController&) {}

void ValidatorInternDummy::pruefeAlleRegeln(MainValidatorController&, const ValidierungsModus&) {}

void ValidatorInternDummy::pruefeTeilvalidierung(MainValidatorController&, const ValidierungsModus&,
                                                 const TeilvalidierungsAusloeser&) {}

} // namespace vindelrules_39_0
