/*
 * Fetches the TARQData data-set service from the format state by its registered name. The out
 * parameter is overwritten on every call, so a pointer from an earlier lookup does not survive a
 * failure.
 */
#include "comp/tarqqov2/print/datensatz/DataSetServiceSuche.h"

#include "comp/tarqqov2/logging/HostLogger.h"

#include <string>

namespace tarq::print2 {

bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service,
                        const char* folge) {
    const std::string& name = DataSetServiceTARQDataImpl::getDataSetServiceName();
    service = state != nullptr ? state->getServiceAs<DataSetServiceTARQDataImpl>(name)
                               : BaseIntrusivePtr<DataSetServiceTARQDataImpl>();
    if (!service) {
        qov2::logZeile(4, "Kann Service ", name, " zum Zugriff auf TARQData nicht auffinden - ", folge);
        return false;
    }
    return true;
}

} // namespace tarq::print2
