/*
 * Answers whether occurrences may be evaluated and hold a value, and narrows index spaces to what
 * the data holds. With merging on, an answer for the occurrence given last to merkeFest comes from
 * its entry in gemerkt_, which is filled from the store on the first question; any other
 * occurrence goes straight to the store. bereiteTeilpruefungVor builds the dimension mask that the
 * partial-check narrowing reads, so it must run before that narrowing. A non-empty mask is also
 * what marks the run as a partial check.
 */
#include "vindelrules/run/RuntimeController.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/InternalIdentifierErzeugung.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RunDataStore.h"
#include "vindelrules/run/VorkommenFolge.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vindelrules_39_0 {

namespace {

const char* const GRUND_USB_INDEX_FEHLT =
    "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.";

// Entry p of the list is above 1; a position beyond the list is no such entry.
bool mehrfachAn(const std::vector<long>& maxIndices, std::size_t p) {
    return p < maxIndices.size() && maxIndices[p] > 1;
}

} // namespace

// Without a mode the date is not-a-date-time, so it must not be taken for a real day.
RuntimeController::RuntimeController(IErgebnis* ergebnis, RunDataStore* daten, ValidationLogger* logger,
                                     const ValidierungsModus* modus, const IMetaDataValidierung* metaDaten)
    : ergebnis(ergebnis), daten(daten), logger(logger), modus(modus), metaDaten(metaDaten),
      aktuellesDatum(modus != nullptr ? modus->aktuellesDatumFuerTest : boost::posix_time::ptime()) {}

RuntimeController::~RuntimeController() = default;

bool RuntimeController::istAuswertbar(const RtInternalIdentifier& vorkommen, bool streng) const {
    GemerktesVorkommen* const eintrag = gemerkt(vorkommen);
    // The metadata is asked for unique field names only in a strict test, as streng stands first
    // in the condition.
    if (eintrag == nullptr)
        return daten->istAuswertbarSemantisch(vorkommen, streng && !feldnamenEindeutig());
    return istAuswertbar(*eintrag, vorkommen, streng);
}

// The answers with and without groups are kept in separate slots, because one does not settle the
// other.
bool RuntimeController::frageAuswertbar(GemerktesVorkommen& eintrag, const RtInternalIdentifier& vorkommen,
                                        bool mitGruppen) const {
    const bool auswertbar = daten->istAuswertbarSemantisch(vorkommen, mitGruppen);
    eintrag.auswertbar[mitGruppen ? 1 : 0] = auswertbar ? 1 : 0;
    return auswertbar;
}

const std::string* RuntimeController::auswertbarerWert(const RtInternalIdentifier& vorkommen) const {
    GemerktesVorkommen* const eintrag = gemerkt(vorkommen);
    if (eintrag == nullptr)
        return daten->istAuswertbarSemantisch(vorkommen, false) ? &daten->getWert(vorkommen) : nullptr;
    // Evaluability comes before the value: null means not evaluable, while an evaluable occurrence
    // without a value gives the empty text when answered from its entry.
    if (!istAuswertbar(*eintrag, vorkommen, false))
        return nullptr;
    // The store's texts stay where they are while it does not change.
    if (eintrag->wert == nullptr)
        frageBelegung(*eintrag, vorkommen);
    return eintrag->wert;
}

void RuntimeController::frageBelegung(GemerktesVorkommen& eintrag,
                                      const RtInternalIdentifier& vorkommen) const {
    // One lookup answers both hatWert and getWert; an occurrence without a value reads as the
    // empty text, as getWert gives it.
    static const std::string leer;
    const std::string* wert = daten->belegterWert(vorkommen);
    eintrag.belegt = wert != nullptr ? 1 : 0;
    // The pointer is never null after this, so null can go on meaning that the value was not asked
    // for yet. The empty text is static because the entry outlives this call.
    eintrag.wert = wert != nullptr ? wert : &leer;
}

// Forgetting happens when switching on as well, so a new span starts without answers from an
// earlier state of the store.
void RuntimeController::setzeVorkommenMerken(bool an) {
    vergissVorkommen();
    vorkommenMerken_ = an;
}

// All three go together: zuletztGemerkt_ points into gemerkt_, and the entries point at
// occurrences that the holders keep alive.
void RuntimeController::vergissVorkommen() const {
    gemerkt_.clear();
    gemerktHalter_.clear();
    zuletztGemerkt_ = nullptr;
}

void RuntimeController::trageFestEin(const RtIdentifierTemplate& vorlage) const {
    const std::uint32_t nummer = vorlage.getFestNummer();
    // zuletztGemerkt_ keeps its former entry here. That does no harm, because gemerkt compares
    // addresses and answers null for this occurrence, so the store is asked.
    if (nummer >= GEMERKTE_NUMMERN)
        return;
    // Clearing keeps the capacity, so this reservation is made only once per controller.
    if (gemerkt_.capacity() == 0) {
        gemerkt_.reserve(ERSTE_TABELLENGROESSE);
        gemerktHalter_.reserve(ERSTE_TABELLENGROESSE / 2);
    }
    // Number 700 makes a table of 701 entries, and those not seen yet keep a null occurrence.
    // Growing may move the entries, which is why zuletztGemerkt_ is set anew at the end.
    if (nummer >= gemerkt_.size())
        gemerkt_.resize(std::size_t{nummer} + 1);
    // The holder first: an entry must never outlive the hold on its address.
    gemerktHalter_.push_back(vorlage.getFestesVorkommenGeteilt());
    GemerktesVorkommen& eintrag = gemerkt_[nummer];
    eintrag.vorkommen = vorlage.getFestesVorkommen();
    zuletztGemerkt_ = &eintrag;
}

bool RuntimeController::feldnamenEindeutig() const {
    // A property of the module's metadata, which no run changes: asked at the first strict test.
    if (!feldnamenEindeutig_)
        feldnamenEindeutig_ = metaDaten->sindFeldnamenEindeutig();
    return *feldnamenEindeutig_;
}

BedingungsErgebnis RuntimeController::belegungsStatus(const RtInternalIdentifier& vorkommen,
                                                      bool streng) const {
    GemerktesVorkommen* const eintrag = gemerkt(vorkommen);
    if (eintrag == nullptr) {
        if (!daten->istAuswertbarSemantisch(vorkommen, streng && !feldnamenEindeutig()))
            return NICHT_AUSWERTBAR;
        return daten->hatWert(vorkommen) ? BELEGT : LEER;
    }
    if (!istAuswertbar(*eintrag, vorkommen, streng))
        return NICHT_AUSWERTBAR;
    // Below zero means not asked. The value may already have been fetched by auswertbarerWert,
    // which fills belegt in the same lookup.
    if (eintrag->belegt < 0)
        frageBelegung(*eintrag, vorkommen);
    return eintrag->belegt == 1 ? BELEGT : LEER;
}

RtInternalIdentifier RuntimeController::erzeugeInternalIdentifier(const IterationState& zustand,
                                                                  const RtIdentifierTemplate& vorlage) const {
    return vindelrules_39_0::erzeugeInternalIdentifier(vorlage, zustand);
}

// For "/A/B/C" the next slash is at position 2, so one character from position 1 gives "A"; "/A"
// has no second slash and gives "A" too. A lone "/" or a path without a leading slash comes back
// whole.
std::string RuntimeController::topContainerVon(const std::string& name) const {
    const std::string& pfad = !name.empty() && name.front() == '/' ? name : metaDaten->getPfadName(name);
    if (pfad.size() < 2 || pfad.front() != '/')
        return pfad;
    const std::size_t ende = pfad.find('/', 1);
    return pfad.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
}

bool RuntimeController::begrenzeAufDaten(TemplateIndexSpace& raum, bool teilpruefung) const {
    // Under the mask the USB is treated like the other dimensions, so the narrowing starts at
    // dimension 0.
    if (teilpruefung)
        return raum.restrictToData(*daten, teilpruefungsMaske, 0);
    const std::size_t n = raum.dimensionCount();
    if (n == 0)
        return false;
    // Both cuts have to be carried out, so their results are gathered in a flag; joining them with
    // a logical or would skip the second after a successful first.
    bool geschnitten = false;
    // The USB range only when it is open: finding the top container asks the metadata.
    if (raum.firstSpansRange() &&
        raum.restrictUpper(0, daten->getMaxUsbVon({topContainerVon(raum.getName())})))
        geschnitten = true;
    // The other dimensions without a mask; a field's only dimension is its USB, not a row.
    const TemplateIndexSpace::Zeile zeile =
        n > 1 ? TemplateIndexSpace::Zeile::BEGRENZEN : TemplateIndexSpace::Zeile::OFFEN;
    // Starts at dimension 1, because the USB has already been limited by the largest one of its
    // own top container.
    if (raum.restrictToData(*daten, DimensionMaske(), 1, zeile))
        geschnitten = true;
    return geschnitten;
}

RuntimeController::Eingrenzt RuntimeController::grenzeEin(VorkommenFolge& folge,
                                                          Eingrenzung eingrenzung) const {
    Eingrenzt eingegrenzt;
    // Left before the space is asked for, so the result says neither cut nor refused.
    if (!folge.istWiederholbar())
        return eingegrenzt;
    TemplateIndexSpace& raum = folge.raum();
    switch (eingrenzung) {
    case Eingrenzung::KEINE:
        break;
    case Eingrenzung::DATEN:
        eingegrenzt.geschnitten = begrenzeAufDaten(raum, false);
        break;
    case Eingrenzung::TEILPRUEFUNG:
        eingegrenzt.geschnitten = begrenzeAufDaten(raum, true);
        break;
    case Eingrenzung::WERTEMENGE:
        // An open USB range in a partial check is walked only if the store has a row mark for the
        // field under the mask. Otherwise the walk is refused and the space stays as it was.
        if (raum.firstSpansRange() && istTeilpruefung() &&
            !daten->getZeilenMarke(raum.getName(), teilpruefungsMaske)) {
            eingegrenzt.abgelehnt = true;
            break;
        }
        eingegrenzt.geschnitten =
            raum.restrictToData(*daten, teilpruefungsMaske, 0, TemplateIndexSpace::Zeile::OFFEN);
        break;
    }
    return eingegrenzt;
}

const IFormatDefinition* RuntimeController::formatVon(const std::string& name) const {
    return metaDaten->getFormatDefinition(name);
}

bool RuntimeController::istZahlFeld(const std::string& name) const {
    return BedingungsOperatorHelper::istZahlFormat(formatVon(name));
}

bool RuntimeController::pruefeUsbIndexFelder() {
    if (!daten->fehltUsbIndexWert())
        return true;
    regelNichtAusgewertet(GRUND_USB_INDEX_FEHLT);
    return false;
}

// The mask holds the USB at 0, the indices from 1 and the row in its last slot. Every slot starts
// true, and a single relevant occurrence with a definite, non-zero value in a repeatable dimension
// clears it for good.
void RuntimeController::bereiteTeilpruefungVor() {
    const RunDataStore::VorkommenMenge& relevante = daten->getRelevanteFelder();
    std::size_t n = 2;
    for (const RtInternalIdentifier& vorkommen : relevante) {
        const bool eindeutig = metaDaten->istFeldEindeutig(vorkommen.getName());
        // For a unique field the last index is the row; other names need an extra slot for it.
        // Three indices thus give n = 3 and four slots, or n = 4 and five slots.
        n = std::max(n, vorkommen.getIndizes().size() + (eindeutig ? 0 : 1));
    }
    DimensionMaske maske(n + 1, true);
    for (const RtInternalIdentifier& vorkommen : relevante) {
        const std::string& name = vorkommen.getName();
        const auto& indizes = vorkommen.getIndizes();
        const bool eindeutig = metaDaten->istFeldEindeutig(name);
        const bool feld = metaDaten->istFeld(name);
        if (feld) {
            const std::vector<long>& maxIndices = metaDaten->getFeldMaxIndices(name);
            const std::size_t k = eindeutig && !indizes.empty() ? indizes.size() - 1 : indizes.size();
            // Mask slot a belongs to index a - 1. For a unique field with indices 2, 0, 5 and
            // maxima above 1, k is 2: slot 1 is cleared, slot 2 stays true because of the 0, and
            // the 5 clears the row slot below.
            for (std::size_t a = 1; a <= k; ++a)
                if (maske[a] && mehrfachAn(maxIndices, a - 1) && indizes[a - 1] != 0)
                    maske[a] = false;
        }
        if (eindeutig && metaDaten->getMaxZeile(name) > 1 && !indizes.empty() && indizes.back() != 0)
            maske.back() = false;
        // A USB of 0 names no particular one and leaves the slot set, as does a field that the
        // metadata gives no USB.
        if (vorkommen.getUsb() != 0 && metaDaten->getMaxUSB(name) != ReservierterIndex::KEIN_USB)
            maske[0] = false;
    }
    teilpruefungsMaske = std::move(maske);
    // Kept answers were given by the store in its former mode, so they are dropped before it
    // switches.
    vergissVorkommen();
    daten->setTeilpruefung();
}

int RuntimeController::getMaxZeile() const {
    return daten->getMaxZeile();
}

int RuntimeController::getMaxUsb() const {
    return daten->getMaxUsb();
}

int RuntimeController::getMaxIndex(int position) const {
    return daten->getMaxIndex(position);
}

ValidationLogger::Startzeit RuntimeController::getStartzeit() const {
    // With tracing off the logger would answer keineStartzeit as well: asked once per rule run,
    // the level alone decides without the call for the mark.
    if (logger == nullptr || !logger->isTraceEnabled())
        return ValidationLogger::Startzeit(boost::posix_time::not_a_date_time);
    ValidationLogger::Startzeit start;
    logger->getStartzeit(start);
    return start;
}

void RuntimeController::protokolliereRegeldauer(std::string_view regelId, int formularInstanz,
                                                const ValidationLogger::Startzeit& start) const {
    // A missing logger counts as tracing switched off, as in getStartzeit, so callers need no test
    // of their own.
    if (logger != nullptr && logger->isTraceEnabled())
        logger->protokolliereRegeldauer(std::string(regelId), formularInstanz, start);
}

} // namespace vindelrules_39_0
