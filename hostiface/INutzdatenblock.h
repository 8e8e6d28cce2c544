#pragma once

#include <string>

namespace tarq::plugin2::iface {

// One Nutzdatenblock of a request as the host sees it. The block belongs to its block list; the host
// never deletes it.
class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    // Stays valid as long as the block.
    virtual const std::string& getNutzdatenTicket() const = 0;
};

} // namespace tarq::plugin2::iface
