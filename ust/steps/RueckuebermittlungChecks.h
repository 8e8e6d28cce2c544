#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"

// The checks of the Vorsatz's return-transmission data: whether a tax assessment is to be sent
// back electronically, over which channel, encrypted with which key.
namespace tarq::qov2 {

// The form of the items and their agreement with each other and with the tax case. Every
// failed rule adds its record; the check goes on with the next rule.
class CheckRueckuebermittlung : public IErklProcessingStep {
public:
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

// The key itself: a public key (Base64) that the host's key check must accept, or a short
// manufacturer id that the host's manufacturer object must know. A refused key stops the chain.
class CheckSchluesselRueckuebermittlung : public IErklProcessingStep {
public:
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

} // namespace tarq::qov2
