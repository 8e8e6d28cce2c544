/*
 * Checks a procedure identifier by length, then format, then check digit, and returns the id of
 * the first test that fails.
 */
#include "vindelrules/verifiers/VerfahrenskennungVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const VerfahrenskennungVerifier& VerfahrenskennungVerifier::getInstance() {
    static const VerfahrenskennungVerifier instanz;
    return instanz;
}

int VerfahrenskennungVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("[1-9]{1}[0-9]{10}", 0);
    // Tested before the pattern, which also demands eleven digits, so that a wrong length gets its
    // own error.
    if (lengthInChars(wert) != 11) {
        return Ids::VERFAHRENSKENNUNG_LAENGE_UNGUELTIG;
    }
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::VERFAHRENSKENNUNG_FORMAT_UNGUELTIG;
    }
    // The pattern has ensured eleven ASCII digits, so index 10 is the check digit. MOD 11,10 gives
    // 3 for 1234567890, so 12345678903 passes.
    if (pruefhilfe::mod11_10(wert.substr(0, 10)) != wert[10] - '0') {
        return Ids::VERFAHRENSKENNUNG_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
