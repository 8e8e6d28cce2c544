/*
 * Passes the rules runtime's texts on to the host log and reads the debug switch once, when the
 * adapter is built. The logging methods write without testing the switch, so a caller that wants
 * quiet output has to ask isDebugEnabled or isTraceEnabled first.
 */
#include "comp/tarqqov2/validierung/QovLoggerAdapter.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IEinstellungen.h"

namespace tarq::qov2 {

namespace {

constexpr const char* PRAEFIX = "QOV  ";

// The host is asked for the factory on the first call only; the static keeps the answer, null
// included, and its initialisation is thread-safe.
plugin2::iface::EinstellungenFactoryFunc einstellungenFactory() {
    static const plugin2::iface::EinstellungenFactoryFunc factory =
        plugin2::iface::hostFactory<plugin2::iface::FACTORY_EINSTELLUNGEN>();
    return factory;
}

bool liesDebugSchalter(plugin2::iface::HostContext* hostContext) {
    const auto factory = einstellungenFactory();
    const plugin2::iface::IEinstellungen* einstellungen = factory != nullptr ? factory(hostContext) : nullptr;
    bool an = false;
    // The order matters: getBool fills an, which is looked at only after the setting was found.
    return einstellungen != nullptr &&
           einstellungen->getBool(plugin2::iface::EINSTELLUNG_RUNTIME_DEBUG, an) ==
               plugin2::iface::EINSTELLUNG_GEFUNDEN &&
           an;
}

} // namespace

QovLoggerAdapter::QovLoggerAdapter(plugin2::iface::HostContext* hostContext)
    : debugAn(liesDebugSchalter(hostContext)) {}

void QovLoggerAdapter::debug(const std::string& text) {
    logZeile(1, PRAEFIX, text);
}

void QovLoggerAdapter::info(const std::string& text) {
    logZeile(1, PRAEFIX, text);
}

void QovLoggerAdapter::trace(const std::string& text) {
    logZeile(0, PRAEFIX, text);
}

void QovLoggerAdapter::warn(const std::string& text) {
    logZeile(3, PRAEFIX, text);
}

void QovLoggerAdapter::error(const std::string& text) {
    logZeile(4, PRAEFIX, text);
}

void QovLoggerAdapter::fatal(const std::string& text) {
    logZeile(4, PRAEFIX, text);
}

} // namespace tarq::qov2
