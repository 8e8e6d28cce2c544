/*
 * Combines two tests on the current item, the cheap one first: istSachbereichswechsel, which needs
 * the global variables too, runs only for an item whose Mzi is 1.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state,
                                                         FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!findDataSetService(state, service)) {
        return false;
    }
    return hatMZI_1(service->getAktuellesDatenelement().get()) && istSachbereichswechsel(state);
}

} // namespace tarq::print2
