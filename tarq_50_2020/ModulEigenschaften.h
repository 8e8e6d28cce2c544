#pragma once

#include <boost/any.hpp>

#include <string>

namespace tarq_50_2020 {

// The module's fixed properties by key, as the validator's getInfo answers them, without
// building the metadata. A key outside the property table raises std::runtime_error
// "Der Schlüssel wird nicht unterstützt!".
boost::any modulEigenschaft(const std::string& schluessel);

} // namespace tarq_50_2020
