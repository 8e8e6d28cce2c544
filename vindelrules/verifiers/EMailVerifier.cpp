/*
 * Decides by a single full match, with one error code for whatever is wrong.
 */
#include "vindelrules/verifiers/EMailVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const EMailVerifier& EMailVerifier::getInstance() {
    static const EMailVerifier instanz;
    return instanz;
}

int EMailVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Local part, "@" and a domain of labels of at most 63 characters.
    static const Pattern adresse(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*",
        0);
    // The dotted group may be absent, so a domain of one label such as localhost passes; a label
    // beginning or ending with a hyphen does not.
    return PatternMatcher(adresse, wert).fullMatch() ? Ids::KEIN_FEHLER : Ids::EMAIL_UNGUELTIG;
}

} // namespace vindelrules_39_0
