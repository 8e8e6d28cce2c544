#pragma once

#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatState.h"

namespace tarq::print2 {

// The print's data-set service (empty when the state is null or offers none). Without one it logs
// at level 4 "Kann Service <name> zum Zugriff auf TARQData nicht auffinden - <folge>", folge
// saying what the caller does instead, and answers false.
bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service,
                        const char* folge);

} // namespace tarq::print2
