/*
 * Checks a key with its "FK" prefix, form before check digit, with a separate error code for each.
 * The prefix takes no part in the calculation.
 */
#include "vindelrules/verifiers/FAMKASchluesselVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const FAMKASchluesselVerifier& FAMKASchluesselVerifier::getInstance() {
    static const FAMKASchluesselVerifier instanz;
    return instanz;
}

int FAMKASchluesselVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("FK[0-9]{9}", 0);
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::FAMKA_FORMAT_UNGUELTIG;
    }
    // Skips the two letters and takes eight digits; the check digit is then at index 10. It is
    // compared as text.
    const std::string pruefziffer = std::to_string(pruefhilfe::mod11_10(wert.substr(2, 8)));
    if (pruefziffer != wert.substr(10, 1)) {
        return Ids::FAMKA_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
