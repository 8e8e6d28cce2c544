#pragma once

#include "vindelrules/common/Pattern.h"

#include <cstddef>
#include <string>

namespace vindelrules_39_0 {

// Process-wide cache of patterns whose texts come from the metadata at run time:
// each text is compiled once, and to machine code as well (see Pattern::beschleunige),
// as the checks match them for every value. Entries are never removed or moved, so the answered
// pointer stays valid until the module is unloaded and may be used outside the
// cache's lock (matching only reads the compiled code).
class PatternCache {
public:
    // The compiled pattern of text (no option bits), compiled and stored on first
    // use; never null. A text that does not compile throws the runtime_error of
    // Pattern and is not stored.
    static const Pattern* get(const std::string& text);
    // Number of cached patterns.
    static std::size_t anzahl();
};

} // namespace vindelrules_39_0
