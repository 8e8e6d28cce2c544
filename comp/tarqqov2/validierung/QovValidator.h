#pragma once

#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "comp/tarqqov2/validierung/QovApplikationsbedingung.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
class IVRValidator;
} // namespace vindelrules_39_0

namespace tarq::qov2 {

class QOVIdentifier;

// The identifiers a first-page check hands to the validator; they belong to the step.
using ErsteSeiteFelder = std::vector<std::unique_ptr<QOVIdentifier>>;

// The step that runs the rule module over one block: it prepares the mode of the run from the
// tax case and the host settings, wraps the host's objects for the rules runtime, calls the full
// check (or the first-page check) and answers Ergebniscode::FEHLER_GEFUNDEN when errors were
// found, Ergebniscode::NUR_HINWEISE when only hints were, else Ergebniscode::OK. The findings reach the
// result through QovErgebnisAdapter.
//
// The validator is shared and only read: every call builds its run objects afresh, so several
// requests may run their steps at once.
class QovValidator : public INutzdatenProcessingStep {
public:
    // The validator is borrowed and must outlive the step. With checkEmptyContexts, contexts that
    // the block names without any field are reported as errors "kontextLeer" and the rules see
    // every named context as present.
    QovValidator(vindelrules_39_0::IVRValidator& validator, bool checkEmptyContexts);

    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

    void addApplikationsbedingung(const std::string& name,
                                  std::unique_ptr<QovApplikationsbedingung> bedingung);

private:
    ApplikationsBedingungsRegister bedingungen;
    vindelrules_39_0::IVRValidator* validator;
    bool checkEmptyContexts;
};

// Adds to felder the fields of the context (a form or group) and of its nested contexts whose
// metadata marks them as first-page fields, each with indices {0, 0} and no Untersachbereich.
// Empty entries and a context the metadata does not know are logged at level 4 and skipped.
void collectErsteSeiteFelder(const std::string& kontext, const vindelrules_39_0::IMetaDatenartVZApp& meta,
                             ErsteSeiteFelder& felder);

// The test date of the settings: eight date digits followed by six digits of the time of day
// (YYYYMMDDhhmmss), read as the ISO basic form once a "T" is put between them. Throws
// std::exception with the cause for any other text.
boost::posix_time::ptime leseTestdatum(const std::string& wert);

} // namespace tarq::qov2
