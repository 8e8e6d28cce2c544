#pragma once

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "comp/tarqqov2/steps/ProcessingSteps.h"
#include "ust/steps/EingefuegtIndex.h"
#include "ust/steps/StepHilfen.h"

#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

// The checks of a block's NutzdatenHeader and of the declaration's Vorsatz. A check reports
// either error records together with "errors found", which lets the chain go on, or a stopping
// code without a record.
namespace tarq::qov2 {

// Field 3000013 must hold a value exactly when the transmission is authenticated.
class CheckAuthentification : public INutzdatenProcessingStep {
public:
    explicit CheckAuthentification(QOVIdentifier feld) : feld_(std::move(feld)) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    QOVIdentifier feld_;
};

// The general checks of the Vorsatz items, run on declaration blocks only.
class CheckVorsatz : public INutzdatenProcessingStep {
public:
    CheckVorsatz();
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    int countSteps(const std::string& typName) const override;

private:
    ErklProcessingSteps schritte_;
};

// Records of the fields whose Untersachbereich the reader could not read.
class CheckNotParsableUntersachbereiche : public INutzdatenProcessingStep {
public:
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

// The Empfaenger of the NutzdatenHeader: present, not of kind "L", agreeing with the tax number,
// a known tax office.
class CheckErklEmpfaenger : public IErklProcessingStep {
public:
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

// Stops a block that delivers fields which only the tax administration may insert.
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const vindelrules_39_0::IMetaDatenartVZApp* meta)
        : meta_(meta), index_(meta) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    class Durchlauf;

    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
    // Built with the step; only read by the checks.
    EingefuegtIndex index_;
};

} // namespace tarq::qov2
