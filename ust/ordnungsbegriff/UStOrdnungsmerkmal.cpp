/*
 * Joins the trimmed receiver, a name code from abkuerzeName, two postcode digits and the
 * TeleNummer into one key. Name and postcode are looked up by field number through meta_, which
 * must therefore not be null, and neither may daten. The parts are read one after the other and
 * put together in the last step, so an empty part leaves a log line and does not stop the build.
 */
#include "ust/ordnungsbegriff/UStOrdnungsmerkmal.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "util/Convert.h"
#include "util/Random.h"
#include "util/StringUtil.h"

namespace tarq::ust {

namespace {

constexpr const char* FELD_NAME = "3000901";
constexpr const char* FELD_POSTLEITZAHL = "3001201";
constexpr std::size_t LAENGE_NAMENSKUERZEL = 4;
constexpr int ANZAHL_PLZ_ZIFFERN = 2;

// The last two digits of the postcode, in their order; a missing digit is drawn at random.
std::string postleitzahlZiffern(std::string plz) {
    util::Random random;
    std::string ziffern;
    for (int runde = 0; runde < ANZAHL_PLZ_ZIFFERN; ++runde) {
        // Searching from the back skips letters or blanks behind the last digit.
        const std::size_t letzte = plz.find_last_of("0123456789");
        if (letzte != std::string::npos) {
            ziffern.insert(ziffern.begin(), plz[letzte]);
            // Cuts off the digit and all that follows it, so the next round finds the one before:
            // "80331" gives 1, then 3 in front of it, hence "31".
            plz.erase(letzte);
        } else {
            // Appended and not put in front, so a lone real digit stays first. An empty postcode
            // gives two random digits, and the key can then differ between runs.
            ziffern += util::toString(random.nextInt(0, 10));
        }
    }
    return ziffern;
}

} // namespace

std::string UStOrdnungsmerkmal::erzeugeOrdnungsmerkmal(plugin2::iface::ISteuerfall*,
                                                       qov2::QOVErklDaten* daten, qov2::ProcessingContext&) {
    qov2::logZeile(2, "Neuaufnahme einer Erklaerungssteuer");
    // Trimmed as every other step reads the Empfaenger.
    const std::string empfaenger = util::trim(daten->getEmpfaenger(), util::whitespaceChars);
    if (empfaenger.empty()) {
        qov2::logZeile(4, "Ordnungsmerkmal: Kein Empfaenger angegeben");
    }
    const std::string name =
        daten->getWert(qov2::QOVIdentifier(qov2::getFeldPfadName(FELD_NAME, *meta_), false));
    if (name.empty()) {
        qov2::logZeile(4, "Ordnungsmerkmal: Name des Unternehmers nicht angegeben");
    }
    const std::string plz =
        daten->getWert(qov2::QOVIdentifier(qov2::getFeldPfadName(FELD_POSTLEITZAHL, *meta_), false));
    if (plz.empty()) {
        qov2::logZeile(4, "Ordnungsmerkmal: Postleitzahl nicht angegeben");
    }
    const std::string ziffern = postleitzahlZiffern(plz);
    const std::string& telenummer = daten->getTeleNummer();
    if (telenummer.empty()) {
        qov2::logZeile(4, "Ordnungsmerkmal: Telenummer wurde nicht generiert");
    }
    // The name code has four characters even for an empty name (XXXX). With two digits that leaves
    // seven of the 13 for receiver and TeleNummer together.
    return empfaenger + abkuerzeName(name, LAENGE_NAMENSKUERZEL) + ziffern + telenummer;
}

} // namespace tarq::ust
