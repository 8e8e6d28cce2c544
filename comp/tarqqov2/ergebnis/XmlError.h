#pragma once

#include <stdexcept>
#include <string>

namespace tarq::qov2 {

// An incoming result document that cannot be read.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tarq::qov2
