#pragma once

#include <string>

namespace vindelrules_39_0 {

class IIdentifier;
class IDatenIterator;

// The data of one declaration as the runtime reads it.
class IDaten {
public:
    virtual ~IDaten() = default;
    // The value text of the occurrence, empty when there is none.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;
    // A readable path text of the occurrence, used in messages and logs.
    virtual std::string getPfadName(const IIdentifier& identifier) const = 0;
    // A new iterator over all pairs; the caller deletes it.
    virtual IDatenIterator* createIterator() const = 0;
    // Read-only data sets ignore the call.
    virtual void addWert(const IIdentifier& identifier, std::string wert) {
        (void)identifier;
        (void)wert;
    }
};

} // namespace vindelrules_39_0
