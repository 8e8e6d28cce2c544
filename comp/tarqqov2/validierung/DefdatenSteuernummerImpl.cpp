/*
 * Translates the rules runtime's questions about tax numbers into calls on the host's reference
 * data. Record and list answers are put into mutable members and returned by reference, so these
 * const queries do change the object, and threads must not share it without a lock. Yes/no and
 * country questions are passed through without being kept. A missing record throws before the
 * member is touched, which leaves the previous answer intact.
 */
#include "comp/tarqqov2/validierung/DefdatenSteuernummerImpl.h"

#include "hostiface/IDefdaten.h"

#include <stdexcept>
#include <utility>

namespace tarq::qov2 {

namespace {

// Callers dereference the answer right after their null test and rely on this function not
// returning.
[[noreturn]] void keineAntwort(const std::string& abfrage) {
    throw std::runtime_error("Die Referenzdaten des Hosts liefern auf " + abfrage + " kein Ergebnis.");
}

} // namespace

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten& defdaten_)
    : defdaten(defdaten_) {}

const vindelrules_39_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int praefix) const {
    const std::unique_ptr<plugin2::iface::Formatierung> antwort = defdaten.getFormatierung(praefix);
    if (!antwort) {
        keineAntwort("getFormatierung(" + std::to_string(praefix) + ")");
    }
    // Copied value by value, because the host's record is destroyed when this method returns and
    // the reference handed out must not point into it.
    formatierung.stellenBezirk = antwort->stellenBezirk;
    formatierung.stellenFinanzamt = antwort->stellenFinanzamt;
    formatierung.stellenPruefziffer = antwort->stellenPruefziffer;
    formatierung.stellenUnterscheidungsnummer = antwort->stellenUnterscheidungsnummer;
    formatierung.vorspann = antwort->vorspann;
    formatierung.trenner1 = antwort->trenner1;
    formatierung.trenner2 = antwort->trenner2;
    formatierung.trenner3 = antwort->trenner3;
    return formatierung;
}

bool DefdatenSteuernummerImpl::istFinanzamtGueltig(int finanzamt) const {
    return defdaten.istFinanzamtGueltig(finanzamt);
}

const vindelrules_39_0::IPruefziffernverfahrenDefinition&
DefdatenSteuernummerImpl::getPruefziffernverfahren(int praefix, int finanzamt, int bezirk) const {
    std::unique_ptr<plugin2::iface::Pruefziffernverfahren> antwort =
        defdaten.getPruefziffernverfahren(praefix, finanzamt, bezirk);
    if (!antwort) {
        keineAntwort("getPruefziffernverfahren(" + std::to_string(praefix) + ", " +
                     std::to_string(finanzamt) + ", " + std::to_string(bezirk) + ")");
    }
    verfahren.name = antwort->name;
    // The lists can be moved out, as the record belongs to this call and ends with it.
    verfahren.faktoren = std::move(antwort->faktoren);
    verfahren.summanden = std::move(antwort->summanden);
    return verfahren;
}

const vindelrules_39_0::IFinanzamtAdresse&
DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamt) const {
    // Fresh outputs: what the host does not write stays empty, not the last office's text.
    FinanzamtAdresseImpl neu;
    // The host's query also writes a second name line, for which the runtime's address has no
    // place; it is received and dropped.
    std::string zweiteNamenszeile;
    defdaten.getFinanzamtAdresse(std::to_string(finanzamt), neu.name, zweiteNamenszeile, neu.strasse, neu.plz,
                                 neu.ort, 0);
    // Assigned only after the host has answered: if its call throws, the last address stays whole.
    adresse = std::move(neu);
    return adresse;
}

std::string DefdatenSteuernummerImpl::getLandFuerPraefix(int praefix) const {
    return defdaten.getLandFuerPraefix(praefix);
}

const vindelrules_39_0::IDefdatenSteuernummer::Musterliste&
DefdatenSteuernummerImpl::getNegativmuster(int praefix) const {
    // A fresh list, so no entry of the previous prefix remains. An empty list is a valid answer
    // here and does not throw.
    plugin2::iface::Textpaarliste antwort;
    defdaten.getListe(antwort, praefix);
    liste = std::move(antwort);
    return liste;
}

bool DefdatenSteuernummerImpl::istBundeslandGueltig(const std::string& kuerzel) const {
    return defdaten.istBundeslandGueltig(kuerzel);
}

} // namespace tarq::qov2
