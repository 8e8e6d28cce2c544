/*
 * Checks the stored field number before it looks at the current item: only a number that is
 * present and exactly 1 leads on to the Kennzahl test, and a missing number gives false.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istErstesFeld.h"

#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"

namespace tarq::print2 {

bool Bedingung_hatKennzahl_istErstesFeld::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global) || !findDataSetService(state, service)) {
        return false;
    }
    int nummer = 0;
    return global->getIntVariable(getContext_KEY_FELDMITKZ_NUMMER(), nummer) && nummer == 1 &&
           hatKennzahl(service->getAktuellesDatenelement().get());
}

} // namespace tarq::print2
