/*
 * Tests for the Kennzahl first and asks about the Sachbereich only if there is one;
 * istSachbereichswechsel then fetches the service and the current item again by itself.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istSachbereichswechsel.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState* state,
                                                            FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!findDataSetService(state, service)) {
        return false;
    }
    return hatKennzahl(service->getAktuellesDatenelement().get()) && istSachbereichswechsel(state);
}

} // namespace tarq::print2
