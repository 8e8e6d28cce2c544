#pragma once

#include "vindelrules/interfaces/IApplikationsBed.h"

#include <memory>
#include <string>
#include <vector>

namespace tarq::plugin2::iface {
class ISteuerfall;
}

namespace tarq::qov2 {

class ProcessingContext;
class QOVDaten;
class QovErgebnisAdapter;

// The base of the module's application conditions: it keeps what a condition of one run may look
// at. A concrete condition implements istErfuellt. None of the four values is owned.
class QovApplikationsbedingung : public vindelrules_39_0::IApplikationsBed {
public:
    void init(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext* context,
              QovErgebnisAdapter* ergebnis);

    plugin2::iface::ISteuerfall* getSteuerfall() const { return steuerfall_; }
    QOVDaten* getDaten() const { return daten_; }
    ProcessingContext* getContext() const { return context_; }
    QovErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    plugin2::iface::ISteuerfall* steuerfall_ = nullptr;
    QOVDaten* daten_ = nullptr;
    ProcessingContext* context_ = nullptr;
    QovErgebnisAdapter* ergebnis_ = nullptr;
};

// The application conditions the validation step offers the rules runtime, by name. This module
// registers none, so the runtime always receives an empty map.
class ApplikationsBedingungsRegister {
public:
    // Enters the condition under the name (replacing an entry of that name) and keeps it.
    void add(const std::string& name, std::unique_ptr<QovApplikationsbedingung> bedingung);
    const vindelrules_39_0::ApplikationsBedingungen& getBedingungen() const { return bedingungen; }
    // Initialises every kept condition for one run, in the order they were added.
    void initAll(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext* context,
                 QovErgebnisAdapter* ergebnis);

private:
    vindelrules_39_0::ApplikationsBedingungen bedingungen;
    std::vector<std::unique_ptr<QovApplikationsbedingung>> eigene;
};

} // namespace tarq::qov2
