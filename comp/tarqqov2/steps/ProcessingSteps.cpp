/*
 * Runs a tree of processing steps over a request. Composites hand their arguments on to their
 * children, the loop turns one request into a call per data block, and the adapter narrows a block
 * to a declaration block. Result codes travel back up and are merged in each composite and in the
 * loop; a merged code that is not a continue code skips the remaining siblings or blocks, and the
 * level above then merges it in turn.
 */
#include "comp/tarqqov2/steps/ProcessingSteps.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/ergebnis/HostObjekte.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/IProgress.h"

namespace tarq::qov2 {

namespace {

constexpr int PHASE_BLOECKE = plugin2::iface::PHASE_PROCESSING_BLOCKS;

} // namespace

void logBeginn(const std::string& name) {
    logZeile(1, "Beginne Verarbeitung von ", name);
}

void logEnde(const std::string& name) {
    logZeile(1, "Beende Verarbeitung von ", name);
}

int ProcessingSteps::process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                             Bearbeitungsergebnis& ergebnis) {
    // The name's address is passed even for an empty name, so the begin and end lines are written
    // in that case too.
    return runChildren(&name_, request, context, ergebnis);
}

int NutzdatenProcessingSteps::process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                                      ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    return runChildren(name_.empty() ? nullptr : &name_, steuerfall, daten, context, ergebnis);
}

int ErklProcessingSteps::process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                                 ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    return runChildren(&name_, steuerfall, daten, context, ergebnis);
}

int ErklProcessingStepAdapter::process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten,
                                       ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    // The cast also gives null for a null block, which thus ends as an inconsistent state and does
    // not reach the step.
    if (auto* erkl = dynamic_cast<QOVErklDaten*>(daten)) {
        return step_->process(steuerfall, erkl, context, ergebnis);
    }
    logZeile(4, "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
    return Ergebniscode::INKONSISTENTER_ZUSTAND;
}

int ErklProcessingStepAdapter::countSteps(const std::string& typName) const {
    // Unlike a composite, the adapter counts itself: asked for its own type name around a single
    // step of another type, it answers 0 + 1 = 1. typeid(*this) in the base method still sees the
    // adapter.
    return step_->countSteps(typName) + INutzdatenProcessingStep::countSteps(typName);
}

int LoopNutzdaten::process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                           Bearbeitungsergebnis& ergebnis) {
    auto* liste = dynamic_cast<QOVNutzdatenListe*>(request->getNutzdaten());
    if (liste == nullptr) {
        logZeile(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return Ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    plugin2::iface::ISteuerfall* steuerfall = request->getSteuerfall();
    const int anzahl = static_cast<int>(liste->size());
    std::unique_ptr<plugin2::iface::IProgress> progress =
        erzeugeHostObjekt<plugin2::iface::FACTORY_PROGRESS>(context.getHostContext());
    int code = Ergebniscode::OK;
    for (int i = 0; i < anzahl; ++i) {
        // The report precedes the block, so it gives the number of blocks finished: for 3 blocks
        // 0, 1 and 2 of 3, then 3 of 3 after the loop.
        if (progress) {
            progress->report(PHASE_BLOECKE, i, anzahl);
        }
        code = mergeResultCode(
            code, step_->process(steuerfall, &liste->at(static_cast<std::size_t>(i)), context, ergebnis));
        if (!isContinueCode(code)) {
            break;
        }
    }
    // This report also follows an early stop. An empty list gives the single report 0 of 0 and the
    // code OK.
    if (progress) {
        progress->report(PHASE_BLOECKE, anzahl, anzahl);
    }
    return code;
}

int LoopNutzdaten::countSteps(const std::string& typName) const {
    return step_->countSteps(typName) + IProcessingStep::countSteps(typName);
}

} // namespace tarq::qov2
