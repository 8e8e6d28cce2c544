/*
 * Builds the step tree of a VAT call and keeps used trees for later calls. A tree runs the request
 * checks, then its block steps for the Nutzdaten, then the steps that set the recipient of the
 * transfer. UStSchrittVorrat lends a tree to one caller at a time: nimm takes it out of the store
 * or builds one, gibZurueck puts it back.
 */
#include "ust/steps/UStProcessingSteps.h"

#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "hostiface/ISteuerfall.h"
#include "ust/ordnungsbegriff/UStOrdnungsmerkmal.h"
#include "ust/steps/Anreicherungen.h"
#include "ust/steps/RequestChecks.h"
#include "ust/steps/ValidierungsSchritt.h"
#include "ust/steps/VorsatzChecks.h"
#include "vindelrules/interfaces/IVRValidator.h"

#include <memory>
#include <mutex>
#include <utility>

namespace tarq::ust {

namespace {

using namespace qov2;

constexpr const char* VERFAHREN_DUE_EOP = "UStDueEOP";

QOVIdentifier feldIdentifier(const char* feldname, const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    return QOVIdentifier(getFeldPfadName(feldname, meta), false);
}

// The order of the addStep calls is the order of the chain: the header checks come before the
// validation, the Bundesfinanzamtsnummer is enriched ahead of it, and the last enrichments follow
// it.
std::unique_ptr<INutzdatenProcessingStep> blockSchritte(vindelrules_39_0::IVRValidator& validator) {
    const vindelrules_39_0::IMetaDatenartVZApp& meta = validator.getMeta();
    auto block = std::make_unique<NutzdatenProcessingSteps>();
    block->addStep(std::make_unique<CheckAuthentification>(feldIdentifier("3000013", meta)));
    block->addStep(std::make_unique<CheckVorsatz>());
    block->addStep(std::make_unique<CheckNotParsableUntersachbereiche>());
    // Declaration steps take a QOVErklDaten, so a list of them enters the block's list through an
    // adapter.
    auto vorsatz = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks für die USt");
    vorsatz->addStep(std::make_unique<CheckErklEmpfaenger>());
    block->addStep(std::make_unique<ErklProcessingStepAdapter>(std::move(vorsatz)));
    block->addStep(std::make_unique<CheckEingefuegtKennzeichen>(&meta));
    block->addStep(std::make_unique<AnreichernContent>(&QOVDaten::getEmpfaenger,
                                                       feldIdentifier("Bundesfinanzamtsnummer", meta)));
    if (std::unique_ptr<INutzdatenProcessingStep> validierung = erzeugeValidierungsschritt(validator)) {
        block->addStep(std::move(validierung));
    }
    auto anreicherungen = std::make_unique<ErklProcessingSteps>("Anreicherungen für die USt");
    anreicherungen->addStep(std::make_unique<AnreichernTeleNummer>(false));
    anreicherungen->addStep(
        std::make_unique<AnreichernOrdnungsbegriff>(std::make_unique<UStOrdnungsmerkmal>(&meta), false));
    anreicherungen->addStep(std::make_unique<AnreichernESt1A>(&meta));
    block->addStep(std::make_unique<ErklProcessingStepAdapter>(std::move(anreicherungen)));
    return block;
}

} // namespace

// The tree keeps a pointer to the validator's metadata, so the validator must outlive it.
UStProcessingSteps::UStProcessingSteps(vindelrules_39_0::IVRValidator& validator,
                                       const std::string& verfahren)
    : validator_(validator), verfahren_(verfahren), schritte_(verfahren + "-Verarbeitung") {
    schritte_.addStep(std::make_unique<NoSammeldatenAllowed>());
    schritte_.addStep(std::make_unique<CheckNutzdatenTickets>());
    schritte_.addStep(std::make_unique<CheckPrintWriteAccess>());
    schritte_.addStep(std::make_unique<LoopNutzdaten>(blockSchritte(validator)));
    // Only the exact text "UStDueEOP" gets the fixed values "L" and "OP"; any other procedure gets
    // AnreichernEmpfaenger instead.
    if (verfahren == VERFAHREN_DUE_EOP) {
        schritte_.addStep(
            std::make_unique<AnreichernControlData>(&plugin2::iface::ISteuerfall::setEmpfaengerId, "L"));
        schritte_.addStep(
            std::make_unique<AnreichernControlData>(&plugin2::iface::ISteuerfall::setEmpfaenger, "OP"));
    } else {
        schritte_.addStep(std::make_unique<AnreichernEmpfaenger>());
    }
}

int UStProcessingSteps::process(plugin2::iface::IProcessingRequest* request, qov2::ProcessingContext& context,
                                qov2::Bearbeitungsergebnis& ergebnis) {
    return schritte_.process(request, context, ergebnis);
}

std::unique_ptr<UStProcessingSteps> UStSchrittVorrat::nimm(const std::string& verfahren) {
    {
        // The lock covers the search only; a new tree is built after its release, so building does
        // not hold up other calls.
        const std::lock_guard<std::mutex> gesperrt(sperre_);
        for (auto it = frei_.begin(); it != frei_.end(); ++it) {
            if ((*it)->getVerfahren() == verfahren) {
                // Taken out of the list under the lock, so no second caller can get the same tree.
                std::unique_ptr<UStProcessingSteps> schritte = std::move(*it);
                frei_.erase(it);
                return schritte;
            }
        }
    }
    return std::make_unique<UStProcessingSteps>(validator_, verfahren);
}

void UStSchrittVorrat::gibZurueck(std::unique_ptr<UStProcessingSteps> schritte) {
    // Validators are compared by address. A tree of another validator could otherwise be handed
    // out by nimm, which compares the procedure alone.
    if (schritte == nullptr || &schritte->getValidator() != &validator_) {
        return;
    }
    const std::lock_guard<std::mutex> gesperrt(sperre_);
    // With 8 trees waiting, a ninth is not stored and is destroyed with the parameter.
    if (frei_.size() < HOECHSTENS) {
        frei_.push_back(std::move(schritte));
    }
}

} // namespace tarq::ust
