#pragma once

#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

// One occurrence of a field as it crosses the runtime's boundary: the field's
// name or path, one index per repeatable level, and the Untersachbereich
// (ReservierterIndex::KEIN_USB when there is none).
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    // A heap copy; the caller owns it.
    virtual IIdentifier* clone() const = 0;
};

// Borrowed identifiers, ordered by address: the changed fields of a partial
// check and the referenced fields of a finding.
using IdentifierMenge = std::set<const IIdentifier*>;

} // namespace vindelrules_39_0
