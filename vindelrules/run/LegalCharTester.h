#pragma once

#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <string>

namespace vindelrules_39_0 {

// Decides whether a field value consists only of the characters the data kind allows. One
// tester serves one validation run; the set belongs to the run's metadata provider and must
// outlive the tester. Copies share the set.
class LegalCharTester {
public:
    // Throws std::invalid_argument for a null set.
    explicit LegalCharTester(const ErlaubteZeichenMenge* erlaubt);
    virtual ~LegalCharTester() = default;

    // True when every character of the value (UTF-8, decoded into 16-bit code points) is in the
    // set; the empty value is allowed. A value that is not decodable (broken bytes, four-byte
    // characters) is never allowed.
    bool pruefeZeichen(const std::string& wert) const;

private:
    const ErlaubteZeichenMenge* erlaubt;
};

} // namespace vindelrules_39_0
