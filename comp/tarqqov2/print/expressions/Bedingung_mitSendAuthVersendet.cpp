/*
 * Needs both facts from the global variables: the date only has to exist, its text is not looked
 * at, whereas the signed flag must be exactly "ja", the value BaseFixation2 stores for an
 * authenticated case.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_mitSendAuthVersendet.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global) || !findDataSetService(state, service)) {
        return false;
    }
    std::string signiert;
    return global->hasVariable("export.meta.datenuebermittlung.datum") &&
           global->getStringVariable("export.steuerfall.istSigniert", signiert) && signiert == "ja";
}

} // namespace tarq::print2
