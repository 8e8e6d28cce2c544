/*
 * Checks the nine digits in stages, from length through form to the check digit, and reports a
 * separate error code for each. The check digit test is left to the validator registered under
 * "DE".
 */
#include "vindelrules/verifiers/DeutscheUStIdNrVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/UstIdNrValidatorRegister.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstance() {
    static const DeutscheUStIdNrVerifier instanz;
    return instanz;
}

int DeutscheUStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("[1-9]{1}[0-9]{8}", 0);
    // Length comes before the pattern, so ten digits report the length error, not the format
    // error.
    if (lengthInChars(wert) != 9) {
        return Ids::DEUTSCHE_USTIDNR_LAENGE_UNGUELTIG;
    }
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::DEUTSCHE_USTIDNR_FORMAT_UNGUELTIG;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegister::getInstance().getValidator("DE");
    // Without a registered validator the number counts as invalid.
    if (validator == nullptr || !validator->validate(wert)) {
        return Ids::DEUTSCHE_USTIDNR_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
