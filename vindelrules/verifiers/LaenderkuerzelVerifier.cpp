/*
 * Asks the host's reference data about a state code and turns the answer into an error id.
 */
#include "vindelrules/verifiers/LaenderkuerzelVerifier.h"

#include "vindelrules/interfaces/IDefdatenSteuernummer.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const LaenderkuerzelVerifier& LaenderkuerzelVerifier::getInstance() {
    static const LaenderkuerzelVerifier instanz;
    return instanz;
}

int LaenderkuerzelVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Without reference data the value passes; the null test has to stand first, since the query
    // goes through the pointer.
    if (defdaten == nullptr || defdaten->istBundeslandGueltig(wert)) {
        return Ids::KEIN_FEHLER;
    }
    return Ids::LAENDERKUERZEL_UNGUELTIG;
}

} // namespace vindelrules_39_0
