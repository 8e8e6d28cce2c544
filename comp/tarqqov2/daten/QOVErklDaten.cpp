/*
 * Keeps a declaration's Vorsatz fields as ordinary entries of the inherited value map, reached
 * through accessors that macros generate from one item table. Private Kennnummern and occurrences
 * with an unreadable Untersachbereich go into maps of their own, where the first entry for a key
 * stays. The wrapper at the end passes look-ups on to another block, after asking the metadata
 * whether the name is a container.
 */
#include "comp/tarqqov2/daten/QOVErklDaten.h"

#include <array>
#include <cstddef>

#include <boost/any.hpp>

#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

namespace tarq::qov2 {

using vindelrules_39_0::IIdentifier;

namespace {

constexpr const char* VORSATZ_PFAD = "/Vorsatzdat/Vorsatzdaten/";

// The Vorsatz items that are declaration fields, in the order of their table.
enum VorsatzFeld : std::size_t {
#define VORSATZ_FELD(name, element) VORSATZ_##name,
#include "comp/tarqqov2/daten/VorsatzFelder.def"
    // Enumerators count from 0, so this last one equals the number of items and sizes the key
    // array.
    VORSATZ_FELDER
};

// The keys of those items, made once with the shared texts of their paths: every declaration
// sets and reads them, and a key of its own would build and copy its path text each time.
// Immutable once made, so that every thread reads them.
const QOVIdentifier& vorsatzSchluessel(VorsatzFeld feld) {
    static const std::array<QOVIdentifier, VORSATZ_FELDER> schluessel = [] {
        // Filled from the same table as the enum, so position i here belongs to the enumerator
        // with value i.
        static constexpr const char* elemente[] = {
#define VORSATZ_FELD(name, element) element,
#include "comp/tarqqov2/daten/VorsatzFelder.def"
        };
        std::array<QOVIdentifier, VORSATZ_FELDER> alle;
        for (std::size_t i = 0; i < VORSATZ_FELDER; ++i) {
            // Has to compare equal to what vorsatzIdentifier builds, or values stored under one
            // key would not be found with the other.
            alle[i] = QOVIdentifier(QOVIdentifier::gemeinsamerPfad(VORSATZ_PFAD + std::string(elemente[i])),
                                    1, 1, vindelrules_39_0::ReservierterIndex::KEIN_USB);
        }
        return alle;
    }();
    return schluessel[feld];
}

} // namespace

QOVIdentifier vorsatzIdentifier(const std::string& element) {
    // With false the indices are {1, 1}; true would give one index per slash, {1, 1, 1} for
    // "/Vorsatzdat/Vorsatzdaten/StNr", which is a different key.
    return QOVIdentifier(VORSATZ_PFAD + element, false);
}

std::string QOVErklDaten::getPfadName(const IIdentifier& identifier) const {
    // Only the first and last index appear: {1, 2, 3} on ".../StNr" gives "StNr/1.3", with "@" and
    // the Usb appended when one is set.
    return toKurzText(identifier);
}

void QOVErklDaten::dump(tarq::plugin2::iface::IHostLogger* logger) const {
    if (logger != nullptr) {
        logger->log(2, "QOVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    }
    QOVDaten::dump(logger);
}

// getWert is virtual, so on a QOVErklDatenWrapper these getters read the wrapped block.
#define VORSATZ_FELD(name, element)                                                                          \
    std::string QOVErklDaten::get##name() const {                                                            \
        return getWert(vorsatzSchluessel(VORSATZ_##name));                                                   \
    }
#include "comp/tarqqov2/daten/VorsatzFelder.def"
// Goes through the virtual addWert, which replaces an earlier value; on a QOVErklDatenWrapper
// these setters therefore throw.
#define VORSATZ_FELD(name, element)                                                                          \
    void QOVErklDaten::set##name(const std::string& wert) {                                                  \
        addWert(vorsatzSchluessel(VORSATZ_##name), wert);                                                    \
    }
#include "comp/tarqqov2/daten/VorsatzFelder.def"

std::string QOVErklDaten::getPrivateKennnummer(const IIdentifier& identifier) const {
    // Most declarations carry none: no key to build for the look-up then.
    if (privateKennnummern_.empty()) {
        return std::string();
    }
    const auto kennnummer = privateKennnummern_.find(QOVIdentifier(identifier));
    return kennnummer == privateKennnummern_.end() ? std::string() : kennnummer->second;
}

void QOVErklDaten::addPrivateKennnummer(const IIdentifier& identifier, const std::string& kennnummer) {
    if (!privateKennnummern_.emplace(QOVIdentifier(identifier), kennnummer).second) {
        throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void QOVErklDaten::addUngueltigerUsb(const IIdentifier& identifier, const std::string& text) {
    // Building the key throws std::invalid_argument when the identifier has no indices.
    ungueltigeUsbs_.emplace(QOVIdentifier(identifier), text);
}

std::string QOVErklDatenWrapper::getWert(const IIdentifier& identifier) const {
    const boost::any container = meta_.getWertParams(
        vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_MetaContainer, {boost::any(identifier.getName())});
    // The pointer form of any_cast answers null for another content type instead of throwing, so
    // both an answer of another type and a null container fall through to the wrapped block.
    const auto* kontext = boost::any_cast<const vindelrules_39_0::IMetaContainer*>(&container);
    if (kontext != nullptr && *kontext != nullptr) {
        // Decided by the name alone: indices, Usb and any value stored in the wrapped block play
        // no part.
        return "x";
    }
    return gewrappt_.getWert(identifier);
}

void QOVErklDatenWrapper::addWert(const IIdentifier&, std::string) {
    // The inherited version would store into the wrapper's own map, which getWert never reads.
    throw std::runtime_error("Die Methode 'addWert()' wird vom QOVErklDatenWrapper nicht unterstuetzt");
}

} // namespace tarq::qov2
