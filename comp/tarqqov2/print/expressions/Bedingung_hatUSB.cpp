#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

namespace {

// The position that the exception for an item of the wrong kind reports; fixed, so that the
// host's log names the same place whatever the layout of this file.
const char* const quelle = "print\\expressions\\Bedingung_hatUSB";
constexpr int zeile = 56;

} // namespace

bool Bedingung_hatUSB::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!findDataSetService(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        return false;
    }
    if (hatDokumentTypFZDoderKEeU(*global)) {
        return false;
    }
    const DataItemDataField* item = alsDataItem(service->getAktuellesDatenelement(), quelle, zeile);
    return hatUSB(item, state);
}

} // namespace tarq::print2
