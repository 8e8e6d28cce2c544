#pragma once

#include <string>

namespace vindelrules_39_0 {

class IIdentifier;

// Forward iterator over the (identifier, value) pairs of one IDaten. It starts
// on the first pair; getIdentifier and getWert may be called only while hasNext
// answers true.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Owned by the data object.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

} // namespace vindelrules_39_0
