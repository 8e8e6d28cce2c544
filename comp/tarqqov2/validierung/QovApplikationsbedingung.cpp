/*
 * Keeps named conditions for the rules runtime and gives them the objects of the current run; the
 * map holds borrowed pointers, while the vector owns the conditions.
 */
#include "comp/tarqqov2/validierung/QovApplikationsbedingung.h"

namespace tarq::qov2 {

void QovApplikationsbedingung::init(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                                    ProcessingContext* context, QovErgebnisAdapter* ergebnis) {
    steuerfall_ = steuerfall;
    daten_ = daten;
    context_ = context;
    ergebnis_ = ergebnis;
}

void ApplikationsBedingungsRegister::add(const std::string& name,
                                         std::unique_ptr<QovApplikationsbedingung> bedingung) {
    // get() must come before the move, which leaves bedingung null. A condition replaced under its
    // name stays owned, so initAll still reaches it.
    bedingungen[name] = bedingung.get();
    eigene.push_back(std::move(bedingung));
}

void ApplikationsBedingungsRegister::initAll(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                                             ProcessingContext* context, QovErgebnisAdapter* ergebnis) {
    for (const auto& bedingung : eigene) {
        bedingung->init(steuerfall, daten, context, ergebnis);
    }
}

} // namespace tarq::qov2
