#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "comp/tarqqov2/steps/ProcessingSteps.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tarq::ust {

// The step tree of one VAT process call: the request checks, then for each block the header
// checks, the recipient office, the validation and the enrichments, and at the end the control
// data of the transfer ("UStDueEOP") or the recipient from the Empfaenger.
class UStProcessingSteps : public qov2::IProcessingStep {
public:
    // The procedure is the tax case's Datenart; the validator gives the module metadata.
    UStProcessingSteps(vindelrules_39_0::IVRValidator& validator, const std::string& verfahren);

    int process(plugin2::iface::IProcessingRequest* request, qov2::ProcessingContext& context,
                qov2::Bearbeitungsergebnis& ergebnis) override;
    int countSteps(const std::string& typName) const override { return schritte_.countSteps(typName); }

    const std::string& getName() const { return schritte_.getName(); }
    const std::string& getVerfahren() const { return verfahren_; }
    const vindelrules_39_0::IVRValidator& getValidator() const { return validator_; }

private:
    const vindelrules_39_0::IVRValidator& validator_;
    std::string verfahren_;
    qov2::ProcessingSteps schritte_;
};

// Step trees of one validator kept for reuse. A tree holds only what it was built with (the
// validator, its metadata, fixed fields and texts) and makes what a call needs inside the call,
// so a later call of the same procedure may run it again instead of building it anew. Calls at
// once each take a tree of their own. The validator must outlive the store.
class UStSchrittVorrat {
public:
    explicit UStSchrittVorrat(vindelrules_39_0::IVRValidator& validator) : validator_(validator) {}

    // A tree for the procedure: one given back earlier, or a new one.
    std::unique_ptr<UStProcessingSteps> nimm(const std::string& verfahren);
    // Keeps the tree for a later call of its procedure; beyond a few trees it is dropped.
    void gibZurueck(std::unique_ptr<UStProcessingSteps> schritte);

    const vindelrules_39_0::IVRValidator& getValidator() const { return validator_; }

private:
    static constexpr std::size_t HOECHSTENS = 8;

    vindelrules_39_0::IVRValidator& validator_;
    std::mutex sperre_;
    std::vector<std::unique_ptr<UStProcessingSteps>> frei_;
};

} // namespace tarq::ust
