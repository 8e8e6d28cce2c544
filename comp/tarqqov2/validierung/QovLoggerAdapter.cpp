#include "comp/tarqqov2/validierung/QovLoggerAdapter.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IEinstellungen.h"

namespace tarq::qov2 {

namespace {

constexpr const char* PRAEFIX = "QOV  ";

plugin2::iface::EinstellungenFactoryFunc einstellungenFactory() {
    static const plugin2::iface::EinstellungenFactoryFunc factory =
        plugin2::iface::hostFactory<plugin2::iface::FACTORY_EINSTELLUNGEN>();
    return factory;
}

} // namespace

QovLoggerAdapter::QovLoggerAdapter(plugin2::iface::HostContext* hostContext) : einstellungen(nullptr) {
    if (const auto factory = einstellungenFactory()) {
        einstellungen = factory(hostContext);
    }
}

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

bool QovLoggerAdapter::isDebugEnabled() const {
    bool an = false;
    return einstellungen != nullptr &&
           einstellungen->getBool(plugin2::iface::EINSTELLUNG_RUNTIME_DEBUG, an) ==
               plugin2::iface::EINSTELLUNG_GEFUNDEN &&
           an;
}

} // namespace tarq::qov2
