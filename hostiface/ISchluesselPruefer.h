#pragma once

#include <string>

namespace tarq::plugin2::iface {

// The host's check of a public key for the return transmission (factory 6); the caller owns it.
class ISchluesselPruefer {
public:
    virtual ~ISchluesselPruefer() = default;
    // schluessel holds the key's bytes (Base64 already decoded); 0 = accepted, else the host's code.
    virtual int pruefe(const std::string& schluessel) = 0;
};

} // namespace tarq::plugin2::iface
