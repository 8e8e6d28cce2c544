/*
 * Provides the host's logger and brackets a scope with an entry and an exit line.
 */
#include "comp/tarqqov2/logging/HostLogger.h"

#include "hostiface/HostFactories.h"

#include <string>

namespace tarq::qov2 {

plugin2::iface::IHostLogger* getLogger() {
    static const plugin2::iface::HostLoggerFactoryFunc factory =
        plugin2::iface::hostFactory<plugin2::iface::FACTORY_HOSTLOGGER>();
    return factory == nullptr ? nullptr : factory();
}

// Delegating fetches the logger a single time, so both lines of the scope go to the same logger
// even if the host replaces it in between.
TraceScope::TraceScope(int level_, const char* name_) : TraceScope(getLogger(), level_, name_) {}

TraceScope::TraceScope(plugin2::iface::IHostLogger* logger_, int level_, const char* name_)
    : logger(logger_), level(level_), name(name_) {
    if (logger != nullptr) {
        logger->log(level, std::string("{{ Einstieg >>") + name + "<<");
    }
}

TraceScope::~TraceScope() {
    try {
        if (logger != nullptr) {
            logger->log(level, std::string("}} Ausstieg >>") + name + "<<");
        }
    } catch (...) {
        // A scope's exit line must never turn an unwinding into a termination.
    }
}

} // namespace tarq::qov2
