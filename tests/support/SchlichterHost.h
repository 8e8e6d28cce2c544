#pragma once

// A plain host for the tests of single components: settings with the schema version (or no
// settings factory at all), a progress object that records its reports, and a logger that keeps
// its lines. The test program links tests/support/SchlichterHost.cpp, which answers the host's
// factories.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace schlichterhost {

// One progress report: phase, done, total.
using Bericht = std::tuple<int, int, int>;

// The schema-version setting; none: the setting is missing.
std::optional<int>& schemaVersion();
// Whether the host offers a settings factory.
bool& mitEinstellungen();
// Reports of every progress object the factory made.
std::vector<Bericht>& berichte();
// The logged lines (level, text).
std::vector<std::pair<int, std::string>>& zeilen();
// Back to a host with settings, without the setting, without reports and without lines.
void leere();

} // namespace schlichterhost
