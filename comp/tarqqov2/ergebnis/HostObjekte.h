#pragma once

#include "hostiface/HostFactories.h"

namespace tarq::qov2 {

// The object of one of the host's factories 3, 4, 6 or 7 for the calling service's context; null
// when the host offers no such factory or the factory gives none. The caller owns it.
template <unsigned Id> auto erzeugeHostObjekt(plugin2::iface::HostContext* hostContext) {
    using Ergebnis = decltype(plugin2::iface::hostFactory<Id>()(hostContext));
    const auto factory = plugin2::iface::hostFactory<Id>();
    return factory != nullptr ? factory(hostContext) : Ergebnis();
}

} // namespace tarq::qov2
