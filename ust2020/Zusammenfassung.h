#pragma once

#include <string>

namespace tarq::ust2020 {

// The readable summary of a result document "TarqBearbeiteVorgang": the counts of errors and
// hints and one line per finding. An empty document gives "no result document"; one that
// cannot be read gives a line saying so. Xerces-C must be initialised.
std::string zusammenfassung(const std::string& ergebnisXml);

// The exit status for a module result code: 0 success or hints only, 1 errors found, 2 else.
int exitStatus(int code);

} // namespace tarq::ust2020
