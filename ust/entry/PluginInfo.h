#pragma once

#include "vindelrules/interfaces/IVRValidator.h"

#include <map>
#include <string>

namespace tarq::ust {

// The plug-in information map handed to every registration: Label-, Branch-Information,
// Datenart, Veranlagungszeitraum or Version, and the runtime version, from the module's
// properties. An entry whose property is missing, of another type or empty is left out.
std::map<std::string, std::string> buildPluginInfo(const vindelrules_39_0::IVRValidator& validator);

} // namespace tarq::ust
