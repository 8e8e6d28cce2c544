#include "ust/steps/StepHilfen.h"

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "util/StringUtil.h"

namespace tarq::qov2 {

std::string getrimmt(const std::string& wert) {
    return util::trim(wert, util::whitespaceChars);
}

std::string zitiert(const std::string& name) {
    return "\"" + name + "\"";
}

void addFehlerByCode(Bearbeitungsergebnis& ergebnis, const QOVDaten& daten, int regelcode,
                     ProcessingContext& context) {
    ergebnis.addFehlerByCode(daten.getNutzdatenTicket(), regelcode, context);
}

} // namespace tarq::qov2
