#pragma once

#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"

#include <memory>

namespace vindelrules_39_0 {

// Builds the format of a field from the field table's format type code (FormatTyp) and the
// generated record it names: 0 Zahl, 1 String, 2 Datum, 3 DatumBereich, 4 Ja, 5 JaNein,
// 6 Vordefiniert, 7 Enumeration and 8 NichtAbgeschlosseneEnumeration (1, 7 and 8 all as
// FormatDefinitionString). A code outside 0 to 8 gives null. The record must be the alternative
// of FormatDefinitionDaten whose index is the code; null data or another alternative throws
// std::invalid_argument.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(int typ, const FormatDefinitionDaten* daten);

} // namespace vindelrules_39_0
