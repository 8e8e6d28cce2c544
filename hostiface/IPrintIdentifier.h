#pragma once

#include <string>
#include <vector>

namespace tarq::plugin2::iface {

// One field occurrence as the print framework sees it. The signatures of getName, getIndices and
// getUsb equal those of the rules runtime's identifier, so one class implements both with one set
// of overrides. The interface has no destructor entry: identifiers are always borrowed (owned by the
// data block), so nobody deletes through it, and the protected destructor makes that a compile error.
class IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    // The Untersachbereich, -2 when there is none.
    virtual int getUsb() const = 0;
    // The name the framework shows for an occurrence without Untersachbereich.
    virtual const std::string& getDefaultUsbName() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

} // namespace tarq::plugin2::iface
