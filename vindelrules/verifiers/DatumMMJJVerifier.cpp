/*
 * Checks a month and two-digit year such as 12.24 in two stages: a pattern fixes the shape, then a
 * look at the month digits narrows it to 01 to 12.
 */
#include "vindelrules/verifiers/DatumMMJJVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const DatumMMJJVerifier& DatumMMJJVerifier::getInstance() {
    static const DatumMMJJVerifier instanz;
    return instanz;
}

int DatumMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("^[0-1][0-9]\\.[0-9]{2}$", 0);
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::DATUM_UNGUELTIG;
    }
    const std::string monat = wert.substr(0, 2);
    // The pattern still lets 00 and 13 to 19 through; 13.24 fails here because '3' is above '2'.
    if (monat == "00" || (monat[0] == '1' && monat[1] > '2')) {
        return Ids::DATUM_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
