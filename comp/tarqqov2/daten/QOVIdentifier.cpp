#include "comp/tarqqov2/daten/QOVIdentifier.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

#include <boost/any.hpp>

#include "util/Convert.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

namespace tarq::qov2 {

using vindelrules_39_0::IIdentifier;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

namespace {

void pruefeIndizes(const std::vector<int>& indices) {
    if (indices.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

// The common pairs: form instances 1 to GEMEINSAME_LFDNR, rows 1 to GEMEINSAME_INDICES.
constexpr int GEMEINSAME_LFDNR = 8;
constexpr int GEMEINSAME_INDICES = 128;
// Filled on first use of a pair; whoever loses a race to fill a slot deletes its own vector. The
// vectors go with the table when the process ends or the module is unloaded, so none is left
// behind unreachable.
struct GemeinsamePaare {
    std::atomic<const std::vector<int>*> plaetze[GEMEINSAME_LFDNR][GEMEINSAME_INDICES]{};
    GemeinsamePaare() = default;
    GemeinsamePaare(const GemeinsamePaare&) = delete;
    GemeinsamePaare& operator=(const GemeinsamePaare&) = delete;
    ~GemeinsamePaare() {
        for (auto& zeile : plaetze) {
            for (auto& platz : zeile) {
                delete platz.load(std::memory_order_acquire);
            }
        }
    }
};
GemeinsamePaare gemeinsamePaare;

// The texts of gemeinsamerPfad with their ranks; a map's elements keep their place while it grows.
struct GemeinsamePfade {
    std::mutex sperre;
    std::map<std::string, std::uint64_t, std::less<>> texte;
};
GemeinsamePfade gemeinsamePfade;

// The distance between the ranks of texts that come in ascending order, as the paths of a
// module's fields mostly do: room for as many texts between any two of them as 32 halvings
// allow.
constexpr std::uint64_t RANG_ABSTAND = std::uint64_t{1} << 32;
constexpr std::uint64_t KEIN_RANG = 0;

// A rank for the new text at `neu` strictly between those of the nearest ranked texts below and
// above it (the ones without a rank are passed over), or KEIN_RANG when none is free. Ranks are
// above 0 and below the largest number, which stand for "no such neighbour".
std::uint64_t rangFuer(const std::map<std::string, std::uint64_t, std::less<>>& texte,
                       std::map<std::string, std::uint64_t, std::less<>>::const_iterator neu) {
    std::uint64_t unten = 0;
    for (auto it = neu; it != texte.begin();) {
        --it;
        if (it->second != KEIN_RANG) {
            unten = it->second;
            break;
        }
    }
    std::uint64_t oben = std::numeric_limits<std::uint64_t>::max();
    for (auto it = std::next(neu); it != texte.end(); ++it) {
        if (it->second != KEIN_RANG) {
            oben = it->second;
            break;
        }
    }
    const std::uint64_t luecke = oben - unten;
    if (luecke < 2) {
        return KEIN_RANG;
    }
    const bool ohneUnten = unten == 0;
    const bool ohneOben = oben == std::numeric_limits<std::uint64_t>::max();
    if (ohneOben && !ohneUnten) {
        return unten + std::min(RANG_ABSTAND, luecke / 2);
    }
    if (ohneUnten && !ohneOben) {
        return oben - std::min(RANG_ABSTAND, luecke / 2);
    }
    return unten + luecke / 2;
}
// Where each thread remembers the texts it asked for: so many groups of so many places, and the
// multiplier that spreads the texts' addresses over the groups (2^64 divided by the golden ratio).
constexpr int GEMERKTE_GRUPPEN_BITS = 8;
constexpr std::size_t GEMERKTE_GRUPPEN = std::size_t{1} << GEMERKTE_GRUPPEN_BITS;
constexpr std::size_t PLAETZE_JE_GRUPPE = 4;
constexpr std::uint64_t STREUFAKTOR = 0x9E3779B97F4A7C15u;

std::string usbText(int usb) {
    return tarq::util::toString(usb == QOVIdentifier::EXPLIZIT_KEIN_USB ? KEIN_USB : usb);
}

} // namespace

const std::vector<int>* QOVIdentifier::gemeinsamesPaar(int lfdNr, int index) {
    if (lfdNr < 1 || lfdNr > GEMEINSAME_LFDNR || index < 1 || index > GEMEINSAME_INDICES) {
        return nullptr;
    }
    std::atomic<const std::vector<int>*>& platz =
        gemeinsamePaare.plaetze[static_cast<std::size_t>(lfdNr - 1)][static_cast<std::size_t>(index - 1)];
    const std::vector<int>* paar = platz.load(std::memory_order_acquire);
    if (paar != nullptr) {
        return paar;
    }
    const auto* neu = new std::vector<int>{lfdNr, index};
    if (platz.compare_exchange_strong(paar, neu, std::memory_order_acq_rel, std::memory_order_acquire)) {
        return neu;
    }
    delete neu;
    return paar;
}

const std::vector<int>* QOVIdentifier::gemeinsamesPaar(const std::vector<int>& indices) {
    return indices.size() == 2 ? gemeinsamesPaar(indices[0], indices[1]) : nullptr;
}

QOVIdentifier::GemeinsamerPfad QOVIdentifier::gemeinsamerPfad(const std::string& pfad) {
    // Remembered by the address of the text asked with, in one of a few places picked by that
    // address (spread, as the texts of a table lie at like distances). An answer is taken only for
    // an equal text, so a text that has changed or been freed and its storage reused is asked for
    // anew.
    struct Erinnerung {
        const std::string* gefragt = nullptr;
        GemeinsamerPfad gemeinsam;
    };
    thread_local Erinnerung erinnerungen[GEMERKTE_GRUPPEN][PLAETZE_JE_GRUPPE];
    Erinnerung* const gruppe =
        erinnerungen[(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&pfad)) * STREUFAKTOR) >>
                     (64 - GEMERKTE_GRUPPEN_BITS)];
    for (std::size_t i = 0; i < PLAETZE_JE_GRUPPE; ++i) {
        if (gruppe[i].gefragt == &pfad && *gruppe[i].gemeinsam.text == pfad) {
            return gruppe[i].gemeinsam;
        }
    }
    GemeinsamerPfad gemeinsam;
    {
        const std::lock_guard<std::mutex> sperre(gemeinsamePfade.sperre);
        const auto [eintrag, neu] = gemeinsamePfade.texte.try_emplace(pfad, KEIN_RANG);
        if (neu) {
            eintrag->second = rangFuer(gemeinsamePfade.texte, eintrag);
        }
        gemeinsam = GemeinsamerPfad{&eintrag->first, eintrag->second};
    }
    // The newest first; the longest unasked one of a full group goes.
    for (std::size_t i = PLAETZE_JE_GRUPPE - 1; i > 0; --i) {
        gruppe[i] = gruppe[i - 1];
    }
    gruppe[0] = Erinnerung{&pfad, gemeinsam};
    return gemeinsam;
}

void QOVIdentifier::setzeIndices(std::vector<int> indices) {
    const std::vector<int>* const paar = gemeinsamesPaar(indices);
    if (paar != nullptr) {
        eigeneIndices_.clear();
        indices_ = paar;
    } else {
        eigeneIndices_ = std::move(indices);
        indices_ = &eigeneIndices_;
    }
}

QOVIdentifier::QOVIdentifier() : pfad_(&path_), indices_(gemeinsamesPaar(1, 1)), usb_(KEIN_USB) {}

QOVIdentifier::QOVIdentifier(std::string path, std::vector<int> indices)
    : QOVIdentifier(std::move(path), std::move(indices), KEIN_USB) {}

QOVIdentifier::QOVIdentifier(std::string path, std::vector<int> indices, int usb)
    : path_(std::move(path)), pfad_(&path_), indices_(&eigeneIndices_), usb_(usb) {
    pruefeIndizes(indices);
    setzeIndices(std::move(indices));
}

QOVIdentifier::QOVIdentifier(std::string path, int lfdNr, int index, int usb)
    : path_(std::move(path)), pfad_(&path_), indices_(gemeinsamesPaar(lfdNr, index)), usb_(usb) {
    if (indices_ == nullptr) {
        eigeneIndices_ = {lfdNr, index};
        indices_ = &eigeneIndices_;
    }
}

QOVIdentifier::QOVIdentifier(GemeinsamerPfad gemeinsamerPfad, int lfdNr, int index, int usb)
    : pfad_(gemeinsamerPfad.text), rang_(gemeinsamerPfad.rang), indices_(gemeinsamesPaar(lfdNr, index)),
      usb_(usb) {
    if (indices_ == nullptr) {
        eigeneIndices_ = {lfdNr, index};
        indices_ = &eigeneIndices_;
    }
}

QOVIdentifier::QOVIdentifier(std::string path, bool indexPerLevel)
    : path_(std::move(path)), pfad_(&path_), indices_(gemeinsamesPaar(1, 1)), usb_(KEIN_USB) {
    if (indexPerLevel) {
        setzeIndices(
            std::vector<int>(static_cast<std::size_t>(std::count(path_.begin(), path_.end(), '/')), 1));
    }
}

QOVIdentifier::QOVIdentifier(const IIdentifier& other)
    : path_(other.getName()), pfad_(&path_), indices_(&eigeneIndices_), usb_(other.getUsb()) {
    const std::vector<int>& indices = other.getIndices();
    pruefeIndizes(indices);
    const std::vector<int>* const paar = gemeinsamesPaar(indices);
    if (paar != nullptr) {
        indices_ = paar;
    } else {
        eigeneIndices_ = indices;
    }
}

IIdentifier* QOVIdentifier::clone() const {
    return new QOVIdentifier(*this);
}

const std::string& QOVIdentifier::getDefaultUsbName() const {
    static const std::string defaultUsbName = "DEFAULT";
    return defaultUsbName;
}

bool operator<(const IIdentifier& left, const IIdentifier& right) {
    const int pfad = left.getName().compare(right.getName());
    if (pfad != 0) {
        return pfad < 0;
    }
    if (left.getUsb() != right.getUsb()) {
        return left.getUsb() < right.getUsb();
    }
    return left.getIndices() < right.getIndices();
}

bool operator==(const QOVIdentifier& left, const QOVIdentifier& right) {
    // Two different shared texts are different texts.
    const bool verschiedeneGeteilte = left.rang_ != 0 && right.rang_ != 0 && left.pfad_ != right.pfad_;
    return !verschiedeneGeteilte && left.getName() == right.getName() && left.getUsb() == right.getUsb() &&
           left.getIndices() == right.getIndices();
}

bool operator!=(const QOVIdentifier& left, const QOVIdentifier& right) {
    return !(left == right);
}

std::string getLetztesSegment(const IIdentifier& identifier) {
    const std::string& path = identifier.getName();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string getErstesSegment(const IIdentifier& identifier) {
    const std::string& path = identifier.getName();
    const std::size_t slash = path.find('/', 1);
    return slash == std::string::npos ? std::string() : path.substr(1, slash - 1);
}

std::string toKurzText(const IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    std::string text = getLetztesSegment(identifier) + "/" + tarq::util::toString(indices.front()) + "." +
                       tarq::util::toString(indices.back());
    if (identifier.getUsb() != KEIN_USB) {
        text += "@" + usbText(identifier.getUsb());
    }
    return text;
}

std::string toPfadText(const IIdentifier& identifier) {
    const std::string& path = identifier.getName();
    const std::vector<int>& indices = identifier.getIndices();
    std::string text;
    std::size_t benutzt = 0;
    std::size_t a = path.find('/');
    while (a != std::string::npos) {
        const std::size_t b = path.find('/', a + 1);
        text += path.substr(a, b == std::string::npos ? std::string::npos : b - a);
        text += "[";
        if (b == std::string::npos) {
            text += tarq::util::toString(indices.back());
        } else if (benutzt + 1 < indices.size()) {
            text += tarq::util::toString(indices[benutzt++]);
        } else {
            text += "*";
        }
        text += "]";
        a = b;
    }
    return text;
}

std::string getFeldPfadName(const std::string& feldName, const vindelrules_39_0::IMetaDatenartVZApp& meta) {
    using Schluessel = vindelrules_39_0::MetaDatenartVZAppSchluessel;
    using FeldSchluessel = vindelrules_39_0::MetaFeldSchluessel;
    // The record kept with the metadata answers what the keyed lookups below would.
    const vindelrules_39_0::MetaFeldEintrag* eintrag = meta.getMetaFeldEintrag(feldName);
    if (eintrag != nullptr && eintrag->pfadName != nullptr) {
        return *eintrag->pfadName;
    }
    const std::string zitiert = "\"" + feldName + "\"";
    boost::any antwort;
    try {
        antwort = meta.getWertParams(Schluessel::KEY_MetaFeld, {boost::any(feldName)});
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + zitiert +
                                 " vor: " + e.what());
    }
    try {
        const auto* feld = boost::any_cast<const vindelrules_39_0::IMetaFeld*>(antwort);
        if (feld == nullptr) {
            throw std::runtime_error("Meta-Informationen zum Feld " + zitiert +
                                     " koennen nicht geladen werden");
        }
        return boost::any_cast<std::string>(feld->getWert(FeldSchluessel::KEY_PfadName));
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld " + zitiert +
                                 " liegen nicht im richtigen Format vor: " + e.what());
    }
}

} // namespace tarq::qov2
