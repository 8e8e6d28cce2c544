#pragma once

#include <string>
#include <vector>

namespace tarq::print2 {

// Splits text at every separator into parts (trimmed of blanks); empty parts are left out.
// parts is replaced.
void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                            std::vector<std::string>& parts);

} // namespace tarq::print2
