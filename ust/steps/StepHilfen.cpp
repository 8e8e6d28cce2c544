#include "ust/steps/StepHilfen.h"

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "util/StringUtil.h"

namespace tarq::qov2 {

// The four characters are ASCII, and no byte of a longer UTF-8 character (nor of a malformed
// one) is below 0x80: cutting bytes cuts exactly what trimming the characters would.
std::string getrimmt(const std::string& wert) {
    const std::size_t anfang = wert.find_first_not_of(util::whitespaceChars);
    if (anfang == std::string::npos) {
        return std::string();
    }
    return wert.substr(anfang, wert.find_last_not_of(util::whitespaceChars) + 1 - anfang);
}

std::string zitiert(const std::string& name) {
    return "\"" + name + "\"";
}

void addFehlerByCode(Bearbeitungsergebnis& ergebnis, const QOVDaten& daten, int regelcode,
                     ProcessingContext& context) {
    ergebnis.addFehlerByCode(daten.getNutzdatenTicket(), regelcode, context);
}

} // namespace tarq::qov2
