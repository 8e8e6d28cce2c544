#pragma once

#include <string>

namespace tarq::plugin2::iface {

// The host's knowledge of a manufacturer (factory 7); the caller owns it.
class IHersteller {
public:
    virtual ~IHersteller() = default;
    // Selects the manufacturer that hatEigenschaft answers for; copied.
    virtual void setHerstellerId(const std::string& herstellerId) = 0;
    // Whether the manufacturer has the host's property number eigenschaft.
    virtual bool hatEigenschaft(int eigenschaft) const = 0;
};

} // namespace tarq::plugin2::iface
