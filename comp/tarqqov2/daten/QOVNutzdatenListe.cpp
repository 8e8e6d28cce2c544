/*
 * Collects the blocks of a request in the order they are added and logs them numbered from 1. The
 * dump without arguments only looks up the host's logger and passes it on, null included, to the
 * overload that does the writing.
 */
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"

#include "hostiface/HostFactories.h"
#include "util/Convert.h"

namespace tarq::qov2 {

// The block must not be null: at() and dump() dereference the stored pointers without a check.
void QOVNutzdatenListe::add(std::unique_ptr<QOVErklDaten> block) {
    bloecke_.push_back(std::move(block));
}

void QOVNutzdatenListe::dump() const {
    // The host logger, fetched anew on each call (none when the host offers no factory 8).
    using namespace tarq::plugin2::iface;
    const HostLoggerFactoryFunc factory = hostFactory<FACTORY_HOSTLOGGER>();
    dump(factory == nullptr ? nullptr : factory());
}

void QOVNutzdatenListe::dump(tarq::plugin2::iface::IHostLogger* logger) const {
    if (logger == nullptr) {
        return;
    }
    using tarq::util::toString;
    logger->log(2, "QOVNutzdatenListe  Nutzdatenliste mit " +
                       toString(static_cast<unsigned long long>(bloecke_.size())) + " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < bloecke_.size(); ++i) {
        logger->log(1, "QOVNutzdatenListe  - " + toString(static_cast<unsigned long long>(i + 1)) +
                           ". Nutzdatensatz:");
        bloecke_[i]->dump(logger);
    }
}

} // namespace tarq::qov2
