/*
 * Carries a field's Sachbereich into the global scope once the field has ended, using the store
 * lookup inherited from BasicIteratorAttendant.
 */
#include "comp/tarqqov2/print/attendants/ErklIteratorAttendant.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"

namespace tarq::print2 {

void ErklIteratorAttendant::endFeld(FormatState* state, FormatTemplateInstanceAbstract*, DataField* field) {
    // A field without a Sachbereich does not write the variable, so the one from an earlier field
    // stays in force.
    if (field == nullptr || !field->hatSachbereich()) {
        return;
    }
    const std::string& sachbereich = field->getSachbereich();
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getScopeVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return;
    }
    global->setStringVariable(getContext_KEY_LETZTER_SB(), sachbereich);
    qov2::logZeile(1, "Setze >", getContext_KEY_LETZTER_SB(), "< auf >", sachbereich, "<");
}

} // namespace tarq::print2
