/*
 * Checks a key given as digits alone: the form first, then the last digit against the ISO 7064 MOD
 * 11,10 value of the eight before it. Each stage has its own error code.
 */
#include "vindelrules/verifiers/FAMKASchluesselNumerischVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const FAMKASchluesselNumerischVerifier& FAMKASchluesselNumerischVerifier::getInstance() {
    static const FAMKASchluesselNumerischVerifier instanz;
    return instanz;
}

int FAMKASchluesselNumerischVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("[0-9]{9}", 0);
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::FAMKA_NUMERISCH_FORMAT_UNGUELTIG;
    }
    // The full match guarantees nine digits, so index 8 exists and holds the check digit.
    if (pruefhilfe::mod11_10(wert.substr(0, 8)) != wert[8] - '0') {
        return Ids::FAMKA_NUMERISCH_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
