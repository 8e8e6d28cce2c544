#pragma once

#include <string>

namespace tarq::qov2 {

class Bearbeitungsergebnis;
class ProcessingContext;
class QOVDaten;

// A text of a declaration as the steps compare and judge it: " \t\r\n" cut from both ends.
std::string getrimmt(const std::string& wert);
// The name between two double-quote characters, as log lines name a field or item.
std::string zitiert(const std::string& name);
// An error record with the block's ticket, the rule code and the host's text of the code.
void addFehlerByCode(Bearbeitungsergebnis& ergebnis, const QOVDaten& daten, int regelcode,
                     ProcessingContext& context);

} // namespace tarq::qov2
