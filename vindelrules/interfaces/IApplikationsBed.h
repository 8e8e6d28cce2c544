#pragma once

#include "vindelrules/interfaces/IIdentifier.h"

#include <map>
#include <string>

namespace vindelrules_39_0 {

class IDaten;
class ILogger;

// A named application condition that a rule may require; the caller of a run
// implements it.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;
    // feld: the occurrence the rule reports on; geaenderteFelder: the changed
    // fields of a partial check (empty in a full check); formalFalsche: the
    // occurrences whose value the formal check refused.
    virtual bool istErfuellt(const IDaten* daten, const IIdentifier& feld,
                             const IdentifierMenge& geaenderteFelder, const IdentifierMenge& formalFalsche,
                             ILogger* logger) const = 0;
};

// The conditions of a run by name; the pointers are borrowed.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

} // namespace vindelrules_39_0
