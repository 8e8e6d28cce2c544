#pragma once

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IFormatDefinition;

// What the formal check and the run data store read of one field for every delivered value,
// gathered once from the keyed lookups of a metadata provider for a name that names a field
// (by path or by unique name). Every member holds what the keyed lookup named beside it answers,
// so a reader of the record answers exactly what a reader of the lookups would.
struct FeldFakten {
    // For the formal check.
    std::string uniqueName;              // getUniqueName(name)
    const std::vector<long>* maxIndices; // getFeldMaxIndices(uniqueName)
    int maxUsb;                          // getMaxUSB(uniqueName)
    const IFormatDefinition* format;     // getFormatDefinition(uniqueName), may be null
    bool ohneWertpruefung;               // a String format whose "NoValueValidation" is true
    bool enumeration;                    // the format's "Feldtyp" is "Enumeration"

    // For the run data store's booking of an accepted value.
    bool eindeutig;           // istFeldEindeutig(uniqueName)
    bool indexFeld;           // istIndexFeld(uniqueName)
    std::string pfadName;     // getPfadName(uniqueName)
    std::string topContainer; // the first segment of pfadName, without slashes
};

} // namespace vindelrules_39_0
