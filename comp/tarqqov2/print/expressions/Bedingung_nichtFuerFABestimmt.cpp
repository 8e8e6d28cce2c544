/*
 * Runs through a chain of tests in which the first that applies settles the answer. Server
 * operation and the type "FZD" give false before the print mode is asked, and the signed flag
 * counts only for a live print or one without a stored mode.
 */
#include "comp/tarqqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostprint/FormatState.h"
#include "hostprint/PrintNames.h"

namespace tarq::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, FormatTemplateInstanceAbstract*) {
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global) || !findDataSetService(state, service)) {
        return false;
    }
    std::string modus;
    // An absent or "unbekannt" mode is logged and does not end the chain; the tests below still
    // decide.
    if (!global->getStringVariable("export.tarqprint.betriebsmodus", modus) || modus == "unbekannt") {
        qov2::logZeile(4,
                       "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird "
                       "davon ausgegangen, dass fuer FA bestimmt ist");
    } else if (modus == "server") {
        return false;
    }
    std::string typ;
    if (global->getStringVariable("export.dokument.typ", typ) && typ == "FZD") {
        return false;
    }
    int druckModus = 0;
    // Any stored mode other than live gives true, debug included, whatever the signed flag says.
    if (global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), druckModus) &&
        druckModus != PRINT_MODE_LIVE) {
        return true;
    }
    std::string signiert;
    if (global->getStringVariable("export.steuerfall.istSigniert", signiert)) {
        return signiert == "ja";
    }
    qov2::logZeile(4,
                   "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es "
                   "wird davon ausgegangen, dass fuer FA bestimmt ist");
    return false;
}

} // namespace tarq::print2
