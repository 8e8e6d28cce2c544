#pragma once

namespace tarq::plugin2::iface {

// The blocks of one request as the host keeps them. The module creates the list; once handed to
// IProcessingRequest::setNutzdaten the request owns and deletes it.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;
    // Writes the list to the host logger.
    virtual void dump() const = 0;
};

} // namespace tarq::plugin2::iface
