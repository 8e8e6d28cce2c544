#pragma once

// The host as the services see it: settings with the schema version (or no settings factory at
// all) and a logger that keeps its lines.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace servicehost {

// The schema-version setting; none: the setting is missing.
std::optional<int>& schemaVersion();
// Whether the host offers a settings factory.
bool& mitEinstellungen();
// The logged lines (level, text).
std::vector<std::pair<int, std::string>>& zeilen();
// Back to a host with settings, without the setting and without lines.
void leere();

} // namespace servicehost
