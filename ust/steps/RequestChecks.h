#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"

// The checks of the request as a whole, before any block is touched. They log; they write no
// record.
namespace tarq::qov2 {

// A VAT request carries exactly one Nutzdatenblock.
class NoSammeldatenAllowed : public IProcessingStep {
public:
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

// No Nutzdatenticket occurs twice.
class CheckNutzdatenTickets : public IProcessingStep {
public:
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

// When printing is requested, every block's PDF file can be written: an existing file is opened
// exclusively for writing and closed again, a missing one is created and removed again.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

} // namespace tarq::qov2
