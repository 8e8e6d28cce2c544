/*
 * Passes a line of text to the host's logger, asking for the factory and the logger afresh on
 * every call.
 */
#include "comp/tarqqov2/ergebnis/HostLog.h"

#include "hostiface/HostFactories.h"

namespace tarq::qov2 {

void logHost(int level, const std::string& text) {
    if (const plugin2::iface::HostLoggerFactoryFunc factory =
            plugin2::iface::hostFactory<plugin2::iface::FACTORY_HOSTLOGGER>()) {
        if (plugin2::iface::IHostLogger* logger = factory()) {
            logger->log(level, text);
        }
    }
}

} // namespace tarq::qov2
