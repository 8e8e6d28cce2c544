#pragma once

#include "vindelrules/interfaces/IApplikationsBed.h"
#include "vindelrules/interfaces/IIdentifier.h"

#include <boost/any.hpp>

#include <string>

namespace vindelrules_39_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// The entry interface of a generated rule module.
class IVRValidator {
public:
    // The changed field occurrences of a partial check.
    using GeaenderteFelder = IdentifierMenge;

    virtual ~IVRValidator() = default;
    // Full check: formal check of every field, then the rules the mode allows.
    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                          const ValidierungsModus& modus, ILogger* logger) = 0;
    // Partial check of what the changed fields touch.
    virtual void check(IDaten* daten, const GeaenderteFelder& geaenderteFelder,
                       const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                       const ValidierungsModus& modus, ILogger* logger) = 0;
    // The module metadata; it lives as long as the validator.
    virtual const IMetaDatenartVZApp& getMeta() = 0;
    // One module property by key.
    virtual boost::any getInfo(const std::string& schluessel) const = 0;
};

} // namespace vindelrules_39_0
