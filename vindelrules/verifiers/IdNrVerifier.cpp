/*
 * Runs a chain of checks on an eleven-digit number and returns the id of the first that fails:
 * length, digits only, spread of the first ten digits, check digit, leading 0. The order matters,
 * because the later steps index the string and subtract '0' without testing the characters again.
 */
#include "vindelrules/verifiers/IdNrVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"
#include "vindelrules/verifiers/PruefHilfen.h"

#include <array>

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const IdNrVerifier& IdNrVerifier::getInstance() {
    static const IdNrVerifier instanz;
    return instanz;
}

namespace {

// In the first ten digits exactly one digit value repeats, two or three times,
// and never three times in a row.
bool ziffernverteilungGueltig(const std::string& wert) {
    std::array<int, 10> anzahl{};
    for (std::size_t i = 0; i < 10; ++i) {
        ++anzahl[static_cast<std::size_t>(wert[i] - '0')];
    }
    int mehrfach = -1;
    for (int z = 0; z < 10; ++z) {
        const int n = anzahl[static_cast<std::size_t>(z)];
        if (n > 1) {
            // A second repeated value or a fourth occurrence ends the check: 1123456789 gets
            // through here, 1122345678 does not.
            if (mehrfach >= 0 || n > 3) {
                return false;
            }
            mehrfach = z;
        }
    }
    // No repeat at all, as in 1234567890, is refused too.
    if (mehrfach < 0) {
        return false;
    }
    const char c = static_cast<char>('0' + mehrfach);
    return wert.substr(0, 10).find(std::string(3, c)) == std::string::npos;
}

} // namespace

int IdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("[0-9]{11}", 0);
    if (lengthInChars(wert) != 11) {
        return Ids::IDNR_LAENGE_UNGUELTIG;
    }
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::IDNR_KEINE_ZIFFERNFOLGE;
    }
    if (!ziffernverteilungGueltig(wert)) {
        return Ids::IDNR_ZIFFERNVERTEILUNG_UNGUELTIG;
    }
    if (pruefhilfe::mod11_10(wert.substr(0, 10)) != wert[10] - '0') {
        return Ids::IDNR_PRUEFZIFFER_FALSCH;
    }
    // Numbers beginning with 0 are issued for tests only.
    if (wert[0] == '0') {
        // Tested last, so a number starting with 0 gets this id only when its check digit is
        // right.
        return Ids::IDNR_TESTNUMMER;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
