#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "comp/tarqqov2/steps/ProcessingSteps.h"

#include <string>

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

private:
    qov2::ProcessingSteps schritte_;
};

} // namespace tarq::ust
