#pragma once

#include <string>

namespace tarq::plugin2::iface {

class IPrintIdentifier;

// Forward iterator over the (occurrence, value) pairs of one block in identifier order. It starts on
// the first pair; getIdentifier and getWert may be called only while hasNext answers true. The
// signatures equal those of the rules runtime's data iterator, so one class implements both; its
// getIdentifier returns its own identifier type, which is covariant with both.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Owned by the block.
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace tarq::plugin2::iface
