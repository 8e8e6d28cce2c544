/*
 * Passes the service's current item to hatMZI_1, which covers a missing item; without a service
 * the answer is false as well.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1.h"

#include "hostprint/FormatState.h"

namespace tarq::print2 {

bool Bedingung_hatMZI_1::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!findDataSetService(state, service)) {
        return false;
    }
    return hatMZI_1(service->getAktuellesDatenelement().get());
}

} // namespace tarq::print2
