/*
 * Tests length, form, country code and check digit in that order and returns the id of the first
 * failure. The set of country codes is filled once, when the single instance is built.
 */
#include "vindelrules/verifiers/RegistrierungsnummerVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/PruefHilfen.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const RegistrierungsnummerVerifier& RegistrierungsnummerVerifier::getInstance() {
    static const RegistrierungsnummerVerifier instanz;
    return instanz;
}

// In the included list LAENDERCODES(...) expands to its arguments and a comma, so several uses
// join into one initializer list.
RegistrierungsnummerVerifier::RegistrierungsnummerVerifier()
    : laendercodes_{
#define LAENDERCODES(...) __VA_ARGS__,
#include "vindelrules/verifiers/Registrierungsnummer.def"
#undef LAENDERCODES
      } {
}

int RegistrierungsnummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("EU[0-9]{9}", 0);
    if (lengthInChars(wert) != 11) {
        return Ids::REGISTRIERUNGSNUMMER_LAENGE_UNGUELTIG;
    }
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::REGISTRIERUNGSNUMMER_FORMAT_UNGUELTIG;
    }
    if (laendercodes_.count(wert.substr(2, 3)) == 0) {
        return Ids::REGISTRIERUNGSNUMMER_LAND_UNGUELTIG;
    }
    static constexpr int gewichte[] = {8, 7, 6, 5, 4, 3, 2, 1};
    // Start position 3 skips "EU", and the eight weights end just before the check digit.
    // EU276123454 has the sum 136, remainder 4, which equals its last digit.
    int rest = pruefhilfe::gewichteteSumme(wert, gewichte, 3) % 11;
    // Remainder 10 gives the check digit 1.
    if (rest == 10) {
        rest = 1;
    }
    if (rest != pruefhilfe::ziffer(wert, 11)) {
        return Ids::REGISTRIERUNGSNUMMER_PRUEFZIFFER_FALSCH;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
