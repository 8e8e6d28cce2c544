#pragma once

#include <map>
#include <string>

namespace vindelrules_39_0 {

// The characters that the debug record of a run writes as XML entities, each with its entity.
// Process-wide and never changed.
const std::map<char, std::string>& xmlEntitaeten();

// The text with every character of xmlEntitaeten replaced by its entity, byte by byte; all other
// bytes (line breaks, control characters, bytes above 0x7F) pass unchanged. An ampersand that
// already begins an entity is replaced as well.
std::string maskiereFuerXml(const std::string& text);

} // namespace vindelrules_39_0
