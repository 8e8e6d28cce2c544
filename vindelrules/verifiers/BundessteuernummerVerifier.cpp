#include "vindelrules/verifiers/BundessteuernummerVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/SteuernummerVerifier.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const BundessteuernummerVerifier& BundessteuernummerVerifier::getInstance() {
    static const BundessteuernummerVerifier instanz;
    return instanz;
}

int BundessteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Prefix 91 and the federal office 160. The pattern has no groups, so the
    // procedure is asked for with the tax office -1.
    static const Pattern bundesform("91160[0-9]{8}", 0);
    const int id = SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, bundesform, true);
    return id == Ids::KEIN_FEHLER ? Ids::KEIN_FEHLER : Ids::BUNDESSTEUERNUMMER_UNGUELTIG;
}

} // namespace vindelrules_39_0
