#pragma once

#include <string>

namespace tarq::plugin2::iface {
class ISteuerfall;
}

namespace tarq::qov2 {

class ProcessingContext;
class QOVErklDaten;

// Builds the order key that a new filing carries in place of the tax number.
class IOrdnungsbegriff {
public:
    virtual ~IOrdnungsbegriff() = default;
    // The key; its length is the caller's to check.
    virtual std::string erzeugeOrdnungsmerkmal(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                                               ProcessingContext& context) = 0;
};

} // namespace tarq::qov2
