/*
 * Maps delivered USB numbers to one consecutive internal series and back. merkeUsbIndexWert fills
 * the tables from field values; interneNummer reads them and adds what it does not find, while
 * externeNummer and nummernText translate back. Two maps hold the pairs for the whole run, and two
 * more hold delivered numbers per key from schluessel. Index values have to be recorded before the
 * first lookup of their USB, otherwise interneNummer gives it a fresh number and notes that the
 * value is missing.
 */
#include "vindelrules/run/UsbNummerierung.h"

#include "vindelrules/common/GanzzahlText.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

// These two reserved values name no actual USB and pass through both directions unchanged.
bool istNeutral(int usb) {
    return usb == ReservierterIndex::NICHT_ANGEGEBEN || usb == ReservierterIndex::KEIN_USB;
}

} // namespace

UsbNummerierung::UsbNummerierung(const IMetaDataValidierung* metaDaten)
    : mitUsbIndexFeldern_(metaDaten != nullptr && !metaDaten->getUSBIndexFeldNamen().empty()),
      metaDaten_(metaDaten) {}

bool UsbNummerierung::liegtInUsb(const std::string& name) const {
    return metaDaten_->getMaxUSB(name) != ReservierterIndex::KEIN_USB;
}

// Builds the scope in which a delivered number is unique: the first path part and, with USB index
// fields, "$" plus the first index. Lookups ask for at least 1, so an occurrence with index 0 or
// no index finds what was recorded for instance 1.
std::string UsbNummerierung::schluessel(const RtInternalIdentifier& vorkommen,
                                        bool ersterIndexMindestensEins) const {
    std::string text = ersterPfadTeil(metaDaten_->getPfadName(vorkommen.getName()));
    if (mitUsbIndexFeldern_) {
        int ersterIndex = vorkommen.getIndizes().empty() ? 0 : vorkommen.getIndizes().front();
        if (ersterIndexMindestensEins && ersterIndex == 0)
            ersterIndex = 1;
        text += '$';
        text += std::to_string(ersterIndex);
    }
    return text;
}

// Enters a USB under its external number. If the value 7 arrives first, at delivered USB 3, it
// gets internal number 1: the run-wide maps pair 1 with 7, the maps of the key pair 1 with 3. The
// same value under another key reuses internal number 1.
void UsbNummerierung::registriere(const std::string& schluessel, int geliefert, int nummer) {
    int intern;
    const auto it = internVonExtern_.find(nummer);
    if (it == internVonExtern_.end()) {
        intern = ++zaehler_;
        internVonExtern_[nummer] = intern;
        externVonIntern_[intern] = nummer;
    } else {
        intern = it->second;
    }
    intern_[schluessel][intern] = geliefert;
    geliefert_[schluessel][geliefert] = intern;
}

void UsbNummerierung::merkeUsbIndexWert(const RtInternalIdentifier& vorkommen, const std::string& wert) {
    if (!liegtInUsb(vorkommen.getName()))
        return;
    const int usb = vorkommen.getUsb();
    // Without index fields the delivered number is its own external number, and any field in a USB
    // is enough to register it.
    if (!mitUsbIndexFeldern_) {
        registriere(schluessel(vorkommen, false), usb, usb);
        return;
    }
    // The module may list its USB index fields by unique name or by path.
    const std::vector<std::string>& indexFelder = metaDaten_->getUSBIndexFeldNamen();
    const std::string& pfad = metaDaten_->getPfadName(vorkommen.getName());
    if (std::find(indexFelder.begin(), indexFelder.end(), vorkommen.getName()) == indexFelder.end() &&
        std::find(indexFelder.begin(), indexFelder.end(), pfad) == indexFelder.end())
        return;
    int nummer;
    try {
        // The conversion error is rethrown as a ValidatorException so that the caller learns which
        // field and value caused it.
        nummer = leseGanzzahl(wert);
    } catch (const boost::bad_lexical_cast&) {
        throw ValidatorException(metaDaten_->getAnwendung(), metaDaten_->getVersion(),
                                 metaDaten_->getDatenart(),
                                 "Der Wert '" + wert + "' des USB-Indexfeldes '" + pfad +
                                     "' ist keine ganze Zahl im zulaessigen Bereich.");
    }
    const std::string text = schluessel(vorkommen, false);
    // If the value is already registered under this key, the first delivered USB keeps it;
    // registering again would redirect the way back to the later one.
    const auto vergeben = internVonExtern_.find(nummer);
    if (vergeben != internVonExtern_.end()) {
        const auto unterSchluessel = intern_.find(text);
        if (unterSchluessel != intern_.end() && unterSchluessel->second.count(vergeben->second) != 0)
            return;
    }
    registriere(text, usb, nummer);
}

int UsbNummerierung::interneNummer(const RtInternalIdentifier& vorkommen) {
    const int usb = vorkommen.getUsb();
    // A group has no USB maximum of its own, but the enclosing groups that the formal check
    // stores beside a field carry that field's delivered USB: they are renumbered alike.
    if (istNeutral(usb) ||
        (!liegtInUsb(vorkommen.getName()) && !metaDaten_->istContainer(vorkommen.getName())))
        return usb;
    const std::string text = schluessel(vorkommen, true);
    std::map<int, int>& geliefertHier = geliefert_[text];
    int intern;
    bool gefunden = false;
    // With index fields a delivered number means something only within its key, so it is looked up
    // there; otherwise one table serves the whole run.
    if (mitUsbIndexFeldern_) {
        const auto it = geliefertHier.find(usb);
        gefunden = it != geliefertHier.end();
        intern = gefunden ? it->second : 0;
    } else {
        const auto it = internVonExtern_.find(usb);
        gefunden = it != internVonExtern_.end();
        intern = gefunden ? it->second : 0;
    }
    if (!gefunden) {
        intern = ++zaehler_;
        if (mitUsbIndexFeldern_) {
            // No external number is entered for this one, so nummernText returns "0" for it.
            usbIndexWertFehlt_ = true;
        } else {
            externVonIntern_[intern] = usb;
            internVonExtern_[usb] = intern;
        }
    }
    // A number known from another container may be new under this key. Recording it here keeps
    // both directions of the key's tables in step.
    if (geliefertHier.count(usb) == 0) {
        intern_[text][intern] = usb;
        geliefertHier[usb] = intern;
    }
    return intern;
}

// With index fields this returns the delivered number under the key, not the index value: in the
// case of value 7 at USB 3 it gives 3, whereas nummernText gives "7".
int UsbNummerierung::externeNummer(const RtInternalIdentifier& vorkommen) const {
    const int intern = vorkommen.getUsb();
    if (istNeutral(intern))
        return intern;
    if (mitUsbIndexFeldern_) {
        const auto unterSchluessel = intern_.find(schluessel(vorkommen, true));
        if (unterSchluessel == intern_.end())
            return 1;
        const auto it = unterSchluessel->second.find(intern);
        return it == unterSchluessel->second.end() ? 1 : it->second;
    }
    const auto it = externVonIntern_.find(intern);
    return it == externVonIntern_.end() ? 1 : it->second;
}

std::string UsbNummerierung::nummernText(int intern) const {
    const auto it = externVonIntern_.find(intern);
    return it == externVonIntern_.end() ? std::string("0") : std::to_string(it->second);
}

// Set elements are const and ordered by content, so each one is copied before its USB changes.
// interneNummer may assign new numbers on the way, so the order of the input decides which USB
// gets the lower one. Existing elements of the output set stay.
void UsbNummerierung::ersetzeDurchInterneNummern(const std::set<RtInternalIdentifier>& ein,
                                                 std::set<RtInternalIdentifier>& aus) {
    for (const RtInternalIdentifier& vorkommen : ein) {
        RtInternalIdentifier kopie = vorkommen;
        kopie.setUsb(interneNummer(vorkommen));
        aus.insert(std::move(kopie));
    }
}

} // namespace vindelrules_39_0
