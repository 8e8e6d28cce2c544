#pragma once

#include "hostprint/ObjectFactory.h"

namespace tarq::qov2 {

// Registers the module's print classes in the factory of one print call, each under its bare
// class name (the names the print template uses).
void registriereDruckklassen(tarq::print2::ObjectFactory& factory);

} // namespace tarq::qov2
