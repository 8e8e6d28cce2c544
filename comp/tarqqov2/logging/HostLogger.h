#pragma once

#include "hostiface/IHostLogger.h"

#include <locale>
#include <sstream>
#include <string>

namespace tarq::qov2 {

// The host's logger, fetched anew on every call (the host may replace it), or null when the
// host offers none. The factory is looked up once per process.
plugin2::iface::IHostLogger* getLogger();

// Writes one log line at the level: the parts are put together in the classic "C" locale
// (numbers without digit grouping). Without a host logger nothing is composed or written.
template <typename... Teile> void logZeile(int level, const Teile&... teile) {
    plugin2::iface::IHostLogger* logger = getLogger();
    if (logger == nullptr) {
        return;
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.exceptions(std::ios::failbit | std::ios::badbit);
    (text << ... << teile);
    logger->log(level, text.str());
}

// Writes "{{ Einstieg >>name<<" when built and "}} Ausstieg >>name<<" when left, also when left
// by an exception, both at the caller's level. The name must outlive the scope.
class TraceScope {
public:
    TraceScope(int level, const char* name);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    plugin2::iface::IHostLogger* logger;
    int level;
    const char* name;
};

} // namespace tarq::qov2
