#pragma once

#include <string>

namespace tarq::qov2 {

// Writes one line to the host's logger (level 0 finest trace to 4 error); without a logger the
// line is dropped.
void logHost(int level, const std::string& text);

} // namespace tarq::qov2
