/*
 * Checks a date such as 29.02.24 by shape first and then by calendar, with every failure giving
 * the same error code. Day limits depend on the month, which falls into one of three groups:
 * February, 30 days or 31 days.
 */
#include "vindelrules/verifiers/DatumTTMMJJVerifier.h"

#include "vindelrules/common/Pattern.h"
#include "vindelrules/messages/IFeldtypVordefiniertFehlerIds.h"

namespace vindelrules_39_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const DatumTTMMJJVerifier& DatumTTMMJJVerifier::getInstance() {
    static const DatumTTMMJJVerifier instanz;
    return instanz;
}

namespace {

// The months of 30 days.
constexpr const char* monateMit30Tagen = "04,06,09,11";

} // namespace

int DatumTTMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern aufbau("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$", 0);
    if (!PatternMatcher(aufbau, wert).fullMatch()) {
        return Ids::DATUM_UNGUELTIG;
    }
    const std::string tagText = wert.substr(0, 2);
    const std::string monat = wert.substr(3, 2);
    const int tag = std::stoi(tagText);
    const int jahr = std::stoi(wert.substr(6, 2));
    if (tagText == "00") {
        return Ids::DATUM_UNGUELTIG;
    }
    const bool februar = monat == "02";
    // A first digit of 3 is too late for February; 29.02.23 fails because 23 % 4 is 3, while
    // 29.02.00 passes.
    if (februar && (tagText[0] > '2' || (tag == 29 && jahr % 4 != 0))) {
        return Ids::DATUM_UNGUELTIG;
    }
    const bool monatMit30Tagen = std::string(monateMit30Tagen).find(monat) != std::string::npos;
    if (monatMit30Tagen && tag >= 31) {
        return Ids::DATUM_UNGUELTIG;
    }
    if (!monatMit30Tagen && !februar && tag >= 32) {
        return Ids::DATUM_UNGUELTIG;
    }
    // Months 00 and 13 to 19 were treated as 31-day months up to here and are rejected now.
    if (monat == "00" || (monat[0] == '1' && monat[1] > '2')) {
        return Ids::DATUM_UNGUELTIG;
    }
    return Ids::KEIN_FEHLER;
}

} // namespace vindelrules_39_0
