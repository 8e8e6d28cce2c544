/*
 * Checks a federal tax office number by its format and then by asking the host data whether the
 * office exists.
 */
#include "vindelrules/verifiers/BundesfinanzamtsnummerVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

#include <string>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const BundesfinanzamtsnummerVerifier& BundesfinanzamtsnummerVerifier::getInstance() {
    static const BundesfinanzamtsnummerVerifier instanz;
    return instanz;
}

int BundesfinanzamtsnummerVerifier::verify(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    static const Pattern aufbau("[0-9]{4}", 0);
    // Without host data even the format goes unchecked and the value is accepted.
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::BUFA_FORMAT_UNGUELTIG;
    }
    // The pattern guarantees four digits, so stoi can neither throw nor overflow; leading zeros
    // are dropped, "0042" is looked up as 42.
    if (!defdaten->istFinanzamtGueltig(std::stoi(wert))) {
        return Ids::BUFA_UNBEKANNT;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
