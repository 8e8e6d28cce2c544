/*
 * Extends the handling of a field's start by a running count, kept in the print's global variables
 * so that it outlasts the single call.
 */
#include "ust/print/UStGenericIteratorAttendant.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"

namespace tarq::ust {

void UStGenericIteratorAttendant::beginFeld(print2::FormatState* state,
                                            print2::FormatTemplateInstanceAbstract* instance,
                                            print2::DataField* field) {
    print2::BaseIntrusivePtr<print2::FormatStateVariables> global;
    if (!getScopeVariables(state, print2::FormatState::SCOPE_GLOBAL, global)) {
        return;
    }
    // Runs before the count goes up, so the base handling still meets the number without this
    // field.
    BasicIteratorAttendant::beginFeld(state, instance, field);
    if (field == nullptr || !field->hatKennzahl()) {
        return;
    }
    const std::string& name = print2::getContext_KEY_FELDMITKZ_NUMMER();
    // Starts at 0, so the first field with a Kennzahl sets the count to 1 when none is stored yet.
    int nummer = 0;
    global->getIntVariable(name, nummer);
    qov2::logZeile(1, "Setze ", name, " auf : ", nummer + 1);
    global->setIntVariable(name, nummer + 1);
}

} // namespace tarq::ust
