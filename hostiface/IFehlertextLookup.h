#pragma once

#include <string>

namespace tarq::plugin2::iface {

// The host's message texts of rule codes, handed to process; it stays the host's.
class IFehlertextLookup {
public:
    virtual ~IFehlertextLookup() = default;
    virtual std::string getFehlertext(int code) const = 0;
};

} // namespace tarq::plugin2::iface
