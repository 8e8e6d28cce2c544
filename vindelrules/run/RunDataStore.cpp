/*
 * Gathers what one validation run knows about its data and answers value, row and evaluability
 * questions from it. Storing a value goes through bucheWert, which feeds the index field table
 * and, through bucheEin, the maxima, container register and dimension table, before the pair
 * reaches werte_. Reads first turn a semantic index into a row number (loeseSemantischAuf), then
 * look up the positional occurrence. Since resolving uses rows booked earlier, values must be
 * stored before they are queried. Occurrences are kept under internal USB numbers;
 * externerIdentifier leads back to the delivered ones.
 */
#include "vindelrules/run/RunDataStore.h"

#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/IndexVektoren.h"
#include "vindelrules/identifiers/TextStreuwert.h"
#include "vindelrules/interfaces/FeldFakten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"

#include <boost/any.hpp>

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

// Gives indizes.size() when wert does not occur, so a caller must compare the result with the size
// before using it as a position.
std::size_t erstePosition(const IndexFolge& indizes, int wert) {
    return static_cast<std::size_t>(std::find(indizes.begin(), indizes.end(), wert) - indizes.begin());
}

bool enthaelt(const IndexFolge& indizes, int wert) {
    return std::find(indizes.begin(), indizes.end(), wert) != indizes.end();
}

// The name is listed and its set holds the occurrence or a pattern matching it.
bool istRelevantIn(const RunDataStore::VorkommenKarte& karte, const RtInternalIdentifier& vorkommen) {
    const auto eintrag = karte.find(vorkommen.getName());
    if (eintrag == karte.end())
        return false;
    const RunDataStore::VorkommenMenge& menge = eintrag->second;
    // The exact lookup in the ordered set comes first because the pattern test below has to walk
    // through the whole set of this name.
    if (menge.count(vorkommen) != 0)
        return true;
    // The stored entry is the pattern and the occurrence asked about is the one matched against
    // it, not the other way round.
    return std::any_of(menge.begin(), menge.end(),
                       [&](const RtInternalIdentifier& muster) { return muster.passtAufMuster(vorkommen); });
}

// The pointer form of any_cast gives null instead of throwing, so an entry that is absent as a
// string or holds another type yields the empty text.
std::string formatText(const IFormatDefinition& format, const std::string& schluessel) {
    const boost::any& wert = format.getWert(schluessel);
    if (const std::string* text = boost::any_cast<std::string>(&wert))
        return *text;
    return std::string();
}

} // namespace

std::string pfadSchnitt(const std::string& pfad, int i) {
    // The search begins at the second character, which leaves a leading "/" uncounted. For /A/B/C
    // and i = 1 the slashes found are at 2 and 4, so the first four characters, /A/B, remain; i =
    // 2 finds no third one and returns the whole path.
    std::size_t position = 0;
    for (int gefunden = 0; gefunden <= i; ++gefunden) {
        position = pfad.find('/', position + 1);
        if (position == std::string::npos)
            return pfad;
    }
    return pfad.substr(0, position);
}

// maxIndex_(1, 1) makes one element with the value 1, so the first index position has a maximum of
// 1 before anything is stored. Braces would make two elements.
RunDataStore::RunDataStore(const IMetaDataValidierung* metaDaten, const ValidierungsModus* modus,
                           const DarstellungsInformation* darstellung)
    : metaDaten_(metaDaten), modus_(modus), darstellung_(darstellung), usbNummerierung_(metaDaten),
      semantikRegister_(metaDaten), maxIndex_(1, 1) {}

IApplikationsBed* RunDataStore::findeApplikationsBedingung(const std::string& name) const {
    const auto it = bedingungen_.find(name);
    return it == bedingungen_.end() ? nullptr : it->second;
}

void RunDataStore::merkeUnbekanntesFeld(const IIdentifier& geliefert) {
    unbekannteFelder_.emplace(geliefert.getName(), RtExternalIdentifier(geliefert));
}

void RunDataStore::merkeFormalFalsch(const IIdentifier& geliefert) {
    formalFalsche_.insert(RtExternalIdentifier(geliefert));
}

// The pointers lead to elements of a std::set, which later insertions do not move, so they hold as
// long as the store lives.
void RunDataStore::getFormalFalsche(IdentifierMenge& aus) const {
    for (const RtExternalIdentifier& identifier : formalFalsche_)
        aus.insert(&identifier);
}

void RunDataStore::uebernehmeFormalFalsche() {
    for (const RtExternalIdentifier& geliefert : formalFalsche_) {
        // Built with the delivered USB number first, because interneNummer reads the occurrence to
        // find the internal one; marking has to wait until that number is set, or later queries
        // with internal numbers would miss the mark.
        RtInternalIdentifier vorkommen(metaDaten_->getUniqueName(geliefert.getName()), geliefert.getIndices(),
                                       geliefert.getUsb());
        vorkommen.setUsb(interneNummer(vorkommen));
        // The two steps are called separately instead of through markiereOhneWert, which would
        // also insert into formalFalsche_, the set this loop is walking.
        markiereFalsch(vorkommen);
        merkeIndexFeldOhneWert(vorkommen);
    }
}

// Puts the occurrence itself into falschMarkiert_ and its enclosing groups into falschGruppen_, so
// that a query can choose whether an error inside a group counts against the group.
void RunDataStore::markiereFalsch(const RtInternalIdentifier& vorkommen) {
    falschMarkiert_.insert(vorkommen);
    std::optional<RtInternalIdentifier> gruppe =
        vorkommen.elternIdentifier(metaDaten_->getPfadName(vorkommen.getName()));
    // Climbs until there is no parent or the group is already marked. Stopping at a marked group
    // loses nothing: the call that inserted it went on to its ancestors. A group's name is its own
    // path, so no metadata is asked from here on.
    while (gruppe && falschGruppen_.insert(*gruppe).second) {
        const std::string pfad = gruppe->getName();
        gruppe = gruppe->elternIdentifier(pfad);
    }
}

void RunDataStore::markiereOhneWert(const RtInternalIdentifier& vorkommen) {
    markiereFalsch(vorkommen);
    formalFalsche_.insert(externerIdentifier(vorkommen));
    merkeIndexFeldOhneWert(vorkommen);
}

// Also reached from bucheWert, so index fields that do have a value are registered here as well;
// names that are no index field are ignored.
void RunDataStore::merkeIndexFeldOhneWert(const RtInternalIdentifier& vorkommen) {
    if (metaDaten_->istIndexFeld(vorkommen.getName()))
        semantikRegister_.registriereIndexFeld(vorkommen);
}

// Both branches do the same bookkeeping; with fakten the answers come from the struct and the
// lookups by name are saved. A change to one branch has to be made in the other too.
void RunDataStore::bucheWert(const RtInternalIdentifier& vorkommen, const std::string& internerWert,
                             const FeldFakten* fakten) {
    if (fakten != nullptr) {
        semantikRegister_.wertGesetzt(vorkommen, internerWert, fakten->indexFeld, fakten->pfadName);
        if (fakten->indexFeld)
            semantikRegister_.registriereIndexFeld(vorkommen);
        bucheEin(vorkommen, fakten->eindeutig, fakten->maxUsb != ReservierterIndex::KEIN_USB,
                 fakten->topContainer);
        return;
    }
    semantikRegister_.wertGesetzt(vorkommen, internerWert);
    merkeIndexFeldOhneWert(vorkommen);
    const std::string& name = vorkommen.getName();
    const bool eindeutig = !vorkommen.getIndizes().empty() && metaDaten_->istFeldEindeutig(name);
    const bool mitUsb = metaDaten_->getMaxUSB(name) != ReservierterIndex::KEIN_USB;
    bucheEin(vorkommen, eindeutig, mitUsb, topContainerVon(name));
}

void RunDataStore::speichereWert(const RtInternalIdentifier& vorkommen, const std::string& anzeigeWert,
                                 const std::string& internerWert) {
    // The bookkeeping runs even when the occurrence already has a pair and the new one is not
    // kept.
    bucheWert(vorkommen, internerWert, nullptr);
    werte_.fuegeEin(RtInternalIdentifier(vorkommen), std::string(anzeigeWert), std::string(internerWert));
}

void RunDataStore::speichereAngelegtenWert(WertNummer nummer, const FeldFakten* fakten) {
    RtInternalIdentifier& vorkommen = werte_.angelegtesVorkommen(nummer);
    // The internal number must be in place before bucheWert, which files the maximum USB and the
    // container instances under it. Call this once per number: a second call would send the
    // already internal USB through the renumbering again.
    vorkommen.setUsb(interneNummer(vorkommen));
    bucheWert(vorkommen, werte_.angelegtesPaar(nummer).second, fakten);
    werte_.nimmAuf(nummer);
}

void RunDataStore::bucheEin(const RtInternalIdentifier& vorkommen, bool eindeutig, bool mitUsb,
                            const std::string& topContainer) {
    // Splits the indices into row and outer positions. With (1, 3, 7) and eindeutig set, 7 goes
    // into maxZeile_ and maxIndex_ grows from (1) to (1, 3). Without eindeutig all three count for
    // maxIndex_ and maxZeile_ stays as it is. Without indices neither changes.
    const auto& indizes = vorkommen.getIndizes();
    std::size_t weitere = indizes.size();
    if (weitere > 0 && eindeutig) {
        maxZeile_ = std::max(maxZeile_, indizes.back());
        --weitere;
    }
    // New positions start at 1, so a smaller or reserved negative index never pulls a maximum
    // below 1.
    if (maxIndex_.size() < weitere)
        maxIndex_.resize(weitere, 1);
    for (std::size_t i = 0; i < weitere; ++i)
        maxIndex_[i] = std::max(maxIndex_[i], indizes[i]);
    maxUsb_ = std::max(maxUsb_, vorkommen.getUsb());
    if (mitUsb)
        hatUsbFelder_ = true;
    // Skips the two map lookups when container and USB match the previous booking. The sizes are
    // compared before gleicheZeichen because it is given one length for both texts.
    if (letzteInstanzen_ == nullptr || letzteUsb_ != vorkommen.getUsb() ||
        letzterContainer_.size() != topContainer.size() ||
        !gleicheZeichen(letzterContainer_.data(), topContainer.data(), topContainer.size())) {
        // The pointer stays valid because std::map does not move its elements and nothing is
        // erased. The entry arises even for an occurrence without indices, so such a container
        // exists but counts 0 instances.
        letzteInstanzen_ = &containerRegister_[topContainer][vorkommen.getUsb()];
        letzterContainer_ = topContainer;
        letzteUsb_ = vorkommen.getUsb();
        // Without this reset, a new container whose first index equals the previous one's would
        // skip the insertion below and keep an empty set.
        mitLetzterInstanz_ = false;
    }
    if (!indizes.empty() && !(mitLetzterInstanz_ && letzteInstanz_ == indizes.front())) {
        letzteInstanzen_->insert(indizes.front());
        mitLetzterInstanz_ = true;
        letzteInstanz_ = indizes.front();
    }
    dimensionen_.addIdentifier(vorkommen);
}

std::string RunDataStore::topContainerVon(const std::string& name) const {
    return ersterPfadTeil(metaDaten_->getPfadName(name));
}

void RunDataStore::ergaenzeIndexFelder() {
    for (const RtInternalIdentifier& vorkommen : semantikRegister_.zuFuellendeIndexFelder()) {
        // The choice depends on geaenderteFelder_, not on teilpruefung_: with changed fields
        // given, the missing index field is marked instead of filled.
        if (!geaenderteFelder_.empty()) {
            markiereOhneWert(vorkommen);
            continue;
        }
        const IFormatDefinition* format = metaDaten_->getFormatDefinition(vorkommen.getName());
        if (format == nullptr)
            continue;
        const std::string standardWert = formatText(*format, "SValue");
        const IDefdatenSteuernummer* defdaten = modus_ != nullptr ? modus_->defdatenSteuernummer : nullptr;
        // Without a DarstellungsInformation there is nothing to convert for, so the internal
        // standard value also serves as display value.
        const std::string anzeige = darstellung_ != nullptr
                                        ? format->konvertiere(standardWert, darstellung_, true, defdaten)
                                        : standardWert;
        // speichereWert does not renumber, so the occurrence has to carry its internal USB number
        // already.
        speichereWert(vorkommen, anzeige, standardWert);
    }
}

RtExternalIdentifier RunDataStore::externerIdentifier(const RtInternalIdentifier& vorkommen) const {
    // An occurrence without a semantic index is its own resolution: named without a copy.
    if (vorkommen.getSemanticIndex().istKeiner())
        return externerIdentifierAufgeloest(vorkommen);
    return externerIdentifierAufgeloest(loeseSemantischAuf(vorkommen));
}

RtExternalIdentifier
RunDataStore::externerIdentifierAufgeloest(const RtInternalIdentifier& aufgeloest) const {
    // Expects resolved indices: a semantic placeholder would be passed on as a plain number.
    return RtExternalIdentifier(metaDaten_->getPfadName(aufgeloest.getName()),
                                std::vector<int>(aufgeloest.getIndizes()),
                                usbNummerierung_.externeNummer(aufgeloest));
}

void RunDataStore::merkeRelevant(const RtInternalIdentifier& vorkommen) {
    relevanzKarte_[vorkommen.getName()].insert(vorkommen);
}

// The occurrence itself is not marked, just the groups around it. For /A/B/C/x there are 4
// slashes, so ebene runs from 0 to 2 and marks /A, /A/B and /A/B/C with one, two and three leading
// indices, or with the first index alone when nurErsterIndex is set. A path with fewer than two
// slashes marks nothing.
void RunDataStore::merkeRelevantMitGruppen(const RtInternalIdentifier& vorkommen, bool nurErsterIndex) {
    const std::string& pfad = metaDaten_->getPfadName(vorkommen.getName());
    const int schraegstriche = static_cast<int>(std::count(pfad.begin(), pfad.end(), '/'));
    const auto& indizes = vorkommen.getIndizes();
    for (int ebene = 0; ebene <= schraegstriche - 2; ++ebene) {
        std::vector<int> gruppenIndizes =
            nurErsterIndex ? subVectorOderLeer(indizes, 0, 1) : subVectorOderLeer(indizes, 0, ebene + 1);
        merkeRelevant(
            RtInternalIdentifier(pfadSchnitt(pfad, ebene), std::move(gruppenIndizes), vorkommen.getUsb()));
    }
}

bool RunDataStore::getZeilenMarke(const std::string& name, const DimensionMaske& teilpruefungsMaske) const {
    if (teilpruefungsMaske.empty())
        return true;
    // find instead of operator[] keeps a query from adding an entry; a name without a mark gives
    // false.
    const auto it = zeilenMarken_.find(name);
    return it != zeilenMarken_.end() && it->second;
}

bool RunDataStore::istFalschMarkiert(const RtInternalIdentifier& vorkommen, bool mitGruppen) const {
    return falschMarkiert_.count(vorkommen) != 0 || (mitGruppen && falschGruppen_.count(vorkommen) != 0);
}

// A wrong mark outweighs relevance. In a full check everything unmarked is evaluable; in a partial
// check the occurrence must also be listed as relevant. With streng, enclosing-group marks count
// too, and a relevant name starting with "/" (a group path) must be in gruppenHuelle_ as well.
bool RunDataStore::istAuswertbar(const RtInternalIdentifier& vorkommen, bool streng) const {
    if (istFalschMarkiert(vorkommen, streng))
        return false;
    if (!teilpruefung_)
        return true;
    const bool relevant = istRelevantIn(relevanzKarte_, vorkommen);
    if (streng && relevant && !vorkommen.getName().empty() && vorkommen.getName().front() == '/')
        return istRelevantIn(gruppenHuelle_, vorkommen);
    return relevant;
}

// Checks in turn whatever the answer depends on: the field supplying the index value, the index
// field of the group, and finally the occurrence at the row found. One that is not evaluable
// settles the result.
bool RunDataStore::istAuswertbarSemantisch(const RtInternalIdentifier& vorkommen, bool streng) const {
    if (vorkommen.ohneSemanticIndex())
        return istAuswertbar(vorkommen, streng);
    const SemanticIndexSpec& spec = vorkommen.getSemanticIndex();
    if (spec.istIdentifier() && spec.getIdentifier() != nullptr &&
        !istAuswertbar(*spec.getIdentifier(), streng))
        return false;
    const RtInternalIdentifier gruppe = loeseSemantischAuf(gruppenIndexFeld(vorkommen));
    if (!istAuswertbar(gruppe, streng))
        return false;
    const RtInternalIdentifier positional = loeseSemantischAuf(vorkommen);
    // The index value names no row. That alone does not make the occurrence unevaluable: it is
    // refused if the table knows the index field's occurrence, or if a partial check does not
    // cover the group.
    if (enthaelt(positional.getIndizes(), ReservierterIndex::UNBESTIMMT)) {
        if (semantikRegister_.kenntVorkommen(gruppe))
            return false;
        if (teilpruefung_ && gruppe.getIndizes().size() >= 2) {
            // The second to last index is the row position, as gruppenIndexFeld appends a final 1.
            // Indices (1, UNBESTIMMT, 1) become (1, 0, 1), and the USB is dropped, before
            // relevance is asked.
            RtInternalIdentifier muster = gruppe.mitIndex(gruppe.getIndizes().size() - 2, 0);
            muster.setUsb(ReservierterIndex::KEIN_USB);
            if (!istRelevantIn(relevanzKarte_, muster))
                return false;
        }
    }
    return istAuswertbar(positional, streng);
}

// The first branch avoids copying the occurrence, which loeseSemantischAuf would do even with
// nothing to resolve.
const RunDataStore::WertPaar* RunDataStore::findeWert(const RtInternalIdentifier& vorkommen) const {
    if (vorkommen.ohneSemanticIndex())
        return werte_.finde(vorkommen);
    return werte_.finde(loeseSemantischAuf(vorkommen));
}

const std::string& RunDataStore::wertAus(const WertPaar& paar, const RtInternalIdentifier& vorkommen) const {
    if (vorkommen.getAttribut().empty())
        return paar.second;
    if (attributNachschlag_ == nullptr)
        return leererWert_;
    return attributNachschlag_(vorkommen.getName(), paar.second, vorkommen.getAttribut(), *metaDaten_);
}

const std::string& RunDataStore::getWert(const RtInternalIdentifier& vorkommen) const {
    const WertPaar* paar = findeWert(vorkommen);
    // leererWert_ is a member, so the reference returned for a missing value outlives the call.
    return paar == nullptr ? leererWert_ : wertAus(*paar, vorkommen);
}

// An attribut on the occurrence has no effect here, unlike in getWert.
const std::string& RunDataStore::getAnzeigeWert(const RtInternalIdentifier& vorkommen) const {
    const WertPaar* paar = findeWert(vorkommen);
    return paar == nullptr ? leererWert_ : paar->first;
}

bool RunDataStore::hatWert(const RtInternalIdentifier& vorkommen) const {
    return findeWert(vorkommen) != nullptr;
}

const std::string* RunDataStore::belegterWert(const RtInternalIdentifier& vorkommen) const {
    const WertPaar* paar = findeWert(vorkommen);
    return paar == nullptr ? nullptr : &wertAus(*paar, vorkommen);
}

RtInternalIdentifier RunDataStore::loeseSemantischAuf(const RtInternalIdentifier& vorkommen) const {
    const SemanticIndexSpec& spec = vorkommen.getSemanticIndex();
    if (spec.istKeiner())
        return vorkommen;
    // When the index comes from another field, getWert resolves that field first, so a semantic
    // index may itself depend on a semantic one. A field without a value gives the empty text,
    // which is then looked up like any other key.
    const std::string wert = spec.istIdentifier() && spec.getIdentifier() != nullptr
                                 ? getWert(*spec.getIdentifier())
                                 : spec.getText();
    const auto& indizes = vorkommen.getIndizes();
    const std::size_t k = erstePosition(indizes, ReservierterIndex::SEMANTISCH);
    // No placeholder among the indices: the occurrence is rebuilt without its semantic index, so
    // that callers can treat it as positional.
    if (k >= indizes.size())
        return RtInternalIdentifier(vorkommen.getName(), indizes, vorkommen.getUsb(), vorkommen.getAttribut(),
                                    SemanticIndexSpec());
    // The position of the placeholder gives the group's depth. For path /A/B/x and indices (1,
    // SEMANTISCH), k is 1, the group is /A/B and the prefix is (1); if the value belongs to row 3,
    // the result has the indices (1, 3). Just the first placeholder is replaced.
    const std::string gruppe = pfadSchnitt(metaDaten_->getPfadName(vorkommen.getName()), static_cast<int>(k));
    const int zeile = semantischerIndex(gruppe, subVectorOderLeer(indizes, 0, static_cast<int>(k)), wert);
    return vorkommen.mitIndex(k, zeile);
}

int RunDataStore::semantischerIndex(const std::string& gruppenPfad, const std::vector<int>& praefix,
                                    const std::string& wert) const {
    return semantikRegister_.zeileZuSchluessel(gruppenPfad, praefix, wert);
}

RtInternalIdentifier RunDataStore::gruppenIndexFeld(const RtInternalIdentifier& vorkommen) const {
    const auto& indizes = vorkommen.getIndizes();
    const std::size_t k = erstePosition(indizes, ReservierterIndex::SEMANTISCH);
    const std::string gruppe = pfadSchnitt(metaDaten_->getPfadName(vorkommen.getName()), static_cast<int>(k));
    std::string indexFeld;
    // If the group has several index fields, the first one counts; if it has none, the name stays
    // empty. The reference form of any_cast throws when UniqueName is no string.
    if (const std::vector<const IMetaFeld*>* felder = metaDaten_->getIndexFelder(gruppe))
        if (!felder->empty() && felder->front() != nullptr)
            indexFeld = boost::any_cast<const std::string&>(felder->front()->getWert("UniqueName"));
    // Keeps the indices up to the placeholder plus one more for the field itself, which is set to
    // 1. The semantic index is carried over, so loeseSemantischAuf finds the same row for this
    // field as for the occurrence.
    std::vector<int> gruppenIndizes = subVectorOderLeer(indizes, 0, static_cast<int>(k) + 2);
    if (!gruppenIndizes.empty())
        gruppenIndizes.back() = 1;
    return RtInternalIdentifier(std::move(indexFeld), std::move(gruppenIndizes), ReservierterIndex::KEIN_USB,
                                std::string(), vorkommen.getSemanticIndex());
}

std::vector<std::string> RunDataStore::semantischeWerte(const std::vector<std::string>& gruppenPfade,
                                                        const std::vector<long>& zustandsIndizes) const {
    // The set removes keys that several groups share and returns them sorted.
    std::set<std::string> werte;
    for (const std::string& gruppe : gruppenPfade) {
        const std::vector<long>& maxima = metaDaten_->getContainerMaxIndices(gruppe);
        std::vector<int> praefix;
        // Covers all levels but the last, whose rows are what is being listed. Writing i + 1 <
        // size() instead of i < size() - 1 avoids the unsigned wrap for empty maxima.
        for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
            // State indices are shifted by one against the levels, as element 0 is no container
            // index. With maxima (1, 5, 9) and state (2, 1, 4) the prefix becomes (1, 4): level 0
            // cannot repeat and is 1, level 1 takes element 2. A level beyond the state gives 0.
            const long wert =
                maxima[i] == 1 ? 1 : (i + 1 < zustandsIndizes.size() ? zustandsIndizes[i + 1] : 0);
            praefix.push_back(static_cast<int>(wert));
        }
        if (const IndexFeldTabelle::SchluesselZeilen* zeilen =
                semantikRegister_.schluesselZuordnung(gruppe, praefix))
            for (const auto& eintrag : *zeilen)
                werte.insert(eintrag.first);
    }
    return std::vector<std::string>(werte.begin(), werte.end());
}

int RunDataStore::getMaxWert(int dimension) const {
    // Dimension 0 is the USB, so dimension 1 is index position 0.
    return dimension == 0 ? maxUsb_ : getMaxIndex(dimension - 1);
}

int RunDataStore::getMaxIndex(int position) const {
    // The negative case is tested before the cast, which would turn it into a huge position.
    if (position < 0 || static_cast<std::size_t>(position) >= maxIndex_.size())
        return 1;
    return maxIndex_[static_cast<std::size_t>(position)];
}

// 0 unless a field that has a USB was stored. With USB index fields the assigned internal numbers
// are counted; otherwise the highest number stands for the count, so USBs 1 and 3 give 3.
int RunDataStore::getAnzahlUsb() const {
    if (!hatUsbFelder_)
        return 0;
    if (usbNummerierung_.mitUsbIndexFeldern())
        return static_cast<int>(usbNummerierung_.getInterneNummern().size());
    return maxUsb_;
}

const RunDataStore::UsbInstanzen* RunDataStore::findeContainer(const std::string& topContainer) const {
    const auto it = containerRegister_.find(topContainer);
    return it == containerRegister_.end() ? nullptr : &it->second;
}

bool RunDataStore::hatContainer(const std::string& topContainer) const {
    const UsbInstanzen* instanzen = findeContainer(topContainer);
    return instanzen != nullptr && !instanzen->empty();
}

int RunDataStore::getAnzahlInstanzen(const std::string& topContainer, int usb) const {
    const UsbInstanzen* instanzen = findeContainer(topContainer);
    if (instanzen == nullptr)
        return 0;
    const auto it = instanzen->find(usb);
    // Counts distinct first indices, not the highest one: forms 1 and 4 give 2.
    return it == instanzen->end() ? 0 : static_cast<int>(it->second.size());
}

int RunDataStore::getMaxUsbVon(const std::vector<std::string>& topContainer) const {
    int groesste = 0;
    for (const std::string& name : topContainer)
        if (const UsbInstanzen* instanzen = findeContainer(name))
            if (!instanzen->empty())
                groesste = std::max(groesste, instanzen->rbegin()->first);
    return groesste;
}

// Null means no entry under this name; gruppenHuelle_ is not consulted.
const std::set<RtInternalIdentifier>* RunDataStore::relevanteVorkommen(const std::string& name) const {
    const auto it = relevanzKarte_.find(name);
    return it == relevanzKarte_.end() ? nullptr : &it->second;
}

} // namespace vindelrules_39_0
