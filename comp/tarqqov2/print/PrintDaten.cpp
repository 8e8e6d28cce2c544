/*
 * Presents the values of one data block to the print, together with what the rule metadata says
 * about their fields. The constructor walks the container tree, gathers a row order for containers
 * with a suitable index field, and then renumbers the rows in the block itself. The queries that
 * follow therefore work on the new row numbers, and block and validator are used through plain
 * pointers that must stay valid meanwhile. Metadata arrives as boost::any, so each cast must name
 * the stored type exactly.
 */
#include "comp/tarqqov2/print/PrintDaten.h"

#include <algorithm>
#include <stdexcept>

#include "comp/tarqqov2/logging/HostLogger.h"
#include "util/Convert.h"
#include "vindelrules/meta/MetaSchluessel.h"

namespace tarq::qov2 {

namespace iface = plugin2::iface;
using vindelrules_39_0::IIdentifier;
using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaFeld;
using ModulSchluessel = vindelrules_39_0::MetaDatenartVZAppSchluessel;
using FeldSchluessel = vindelrules_39_0::MetaFeldSchluessel;
using ContainerSchluessel = vindelrules_39_0::MetaContainerSchluessel;

namespace {

using Texte = std::vector<std::string>;

// Compared with a field's KEY_Feldtyp when rows are ranked; index fields of other types are
// ordered as text.
const char* const FELDTYP_ENUMERATION = "Enumeration";
const char* const FELDTYP_ZAHL = "Zahl";

// The depth of a path, which is also the number of row indices it takes: "/A/B/C" gives 3.
int anzahlSchraegstriche(const std::string& pfad) {
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/'));
}

// The block's value of an occurrence the host hands in: the runtime's identifier of the same
// object when it is one (every identifier of this module is), else its key form.
std::string wertVon(const QOVDaten& block, const iface::IPrintIdentifier& identifier) {
    if (const auto* eigener = dynamic_cast<const IIdentifier*>(&identifier)) {
        return block.getWert(*eigener);
    }
    return block.getWert(QOVIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb()));
}

// Chooses between the runtime's identifier and the key form in the same way as wertVon.
std::string pfadNameVon(const QOVDaten& block, const iface::IPrintIdentifier& identifier) {
    if (const auto* eigener = dynamic_cast<const IIdentifier*>(&identifier)) {
        return block.getPfadName(*eigener);
    }
    return block.getPfadName(
        QOVIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb()));
}

// Throws boost::bad_any_cast when the property is empty or holds another type, so an optional
// property has to be tested with empty() first, as getFormat does.
std::string text(const boost::any& wert) {
    return boost::any_cast<std::string>(wert);
}

// Looks the container up by its path; callers must be ready for a null result.
const IMetaContainer* metaContainer(const vindelrules_39_0::IMetaDatenartVZApp& meta,
                                    const std::string& pfad) {
    return boost::any_cast<const IMetaContainer*>(
        meta.getWertParams(ModulSchluessel::KEY_MetaContainer, {boost::any(pfad)}));
}

// Whole numbers compared as numbers; a text that is none fails with toLong's error.
bool vergleicheAlsZahl(const std::string& links, const std::string& rechts) {
    return util::toLong(links) < util::toLong(rechts);
}

bool vergleicheAlsText(const std::string& links, const std::string& rechts) {
    return links < rechts;
}

} // namespace

// Changes the caller's block in place: row numbers follow the sort orders, and values of
// enumeration index fields become their display texts. An exception while collecting or sorting
// leaves the constructor before the block's values are replaced.
PrintDaten::PrintDaten(QOVDaten* block_, int blockIndex_, int blockAnzahl_,
                       vindelrules_39_0::IVRValidator* validator_, iface::ISteuerfall* steuerfall_,
                       std::string name_, iface::IDefdaten* defdaten_)
    : block(block_), blockIndex(blockIndex_), blockAnzahl(blockAnzahl_), validator(validator_),
      steuerfall(steuerfall_), defdaten(defdaten_), name(std::move(name_)) {
    if (validator == nullptr || block == nullptr) {
        return;
    }
    const vindelrules_39_0::IMetaDatenartVZApp& meta = validator->getMeta();
    Sortierungen sortierungen;
    Anzeigetexte anzeigetexte;
    const auto& container = boost::any_cast<const std::vector<const IMetaContainer*>&>(
        meta.getWert(ModulSchluessel::KEY_ContainerListe));
    // A null entry costs only its own subtree; the remaining containers are still collected.
    for (std::size_t i = 0; i < container.size(); ++i) {
        if (container[i] == nullptr) {
            logZeile(4, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
            continue;
        }
        sammleContainer(text(container[i]->getWert(ContainerSchluessel::KEY_PfadName)), sortierungen,
                        anzeigetexte);
    }
    // Display texts are gathered only together with a sort order, so without any order the block
    // stays as it is.
    if (!sortierungen.empty()) {
        sortiereZeilen(sortierungen, anzeigetexte);
    }
}

PrintDaten::~PrintDaten() = default;

// Records the order for this container, if it has one, and then descends into its children, so one
// call covers the whole subtree. The results are keyed by path, which lets sortiereZeilen find
// them from the prefixes of a value's path.
void PrintDaten::sammleContainer(const std::string& pfad, Sortierungen& sortierungen,
                                 Anzeigetexte& anzeigetexte) const {
    const vindelrules_39_0::IMetaDatenartVZApp& meta = validator->getMeta();
    const IMetaContainer* container = metaContainer(meta, pfad);
    if (container == nullptr) {
        logZeile(4, "Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
        return;
    }
    // The pointer form of any_cast gives null instead of throwing when the property is empty or of
    // another type. The property itself holds a pointer to the list, hence the separate checks for
    // the cast, the stored pointer and an empty list.
    const auto* const* indexFelder = boost::any_cast<const std::vector<const IMetaFeld*>*>(
        &container->getWert(ContainerSchluessel::KEY_IndexFields));
    // Only the first index field decides the order of the rows.
    const IMetaFeld* indexFeld = indexFelder != nullptr && *indexFelder != nullptr && !(*indexFelder)->empty()
                                     ? (*indexFelder)->front()
                                     : nullptr;
    // empty() asks whether the any holds a value at all; a stored list without entries passes this
    // test.
    if (indexFeld != nullptr && !indexFeld->getWert(FeldSchluessel::KEY_EnumerationWerte).empty()) {
        ZeilenSortierung sortierung;
        sortierung.indexFeldPfad = text(indexFeld->getWert(FeldSchluessel::KEY_PfadName));
        sortierung.indexFeldTiefe = anzahlSchraegstriche(sortierung.indexFeldPfad);
        sortierung.containerTiefe = anzahlSchraegstriche(pfad);
        const std::string typ = text(indexFeld->getWert(FeldSchluessel::KEY_Feldtyp));
        const Texte& werte =
            boost::any_cast<const Texte&>(indexFeld->getWert(FeldSchluessel::KEY_EnumerationWerte));
        if (typ == FELDTYP_ENUMERATION) {
            for (std::size_t i = 0; i < werte.size(); ++i) {
                // Ranks start at 1 because they become row numbers: with the values A and B, a row
                // holding B becomes row 2.
                sortierung.rang.emplace(werte[i], static_cast<int>(i) + 1);
            }
            const Texte& anzeige = boost::any_cast<const Texte&>(
                indexFeld->getWert(FeldSchluessel::KEY_EnumerationOberflaechenwerte));
            std::map<std::string, std::string>& texte = anzeigetexte[sortierung.indexFeldPfad];
            for (std::size_t i = 0; i < anzeige.size(); ++i) {
                // at() throws std::out_of_range when there are more display texts than values;
                // fewer leave the remaining values without a display text.
                texte[werte.at(i)] = anzeige[i];
            }
        } else {
            // Without a fixed list of values the order comes from the block: all occurrences of
            // the index field are gathered, whichever parent row they belong to.
            Texte vorhanden;
            for (const auto& [identifier, wert] : block->getWerte()) {
                if (identifier.getName() == sortierung.indexFeldPfad) {
                    vorhanden.push_back(wert);
                }
            }
            // The values 10 and 9 rank as 9, 10 for a number field, but as 10, 9 when compared as
            // text.
            std::stable_sort(vorhanden.begin(), vorhanden.end(),
                             typ == FELDTYP_ZAHL ? vergleicheAlsZahl : vergleicheAlsText);
            for (std::size_t k = 0; k < vorhanden.size(); ++k) {
                sortierung.rang.emplace(vorhanden[k], static_cast<int>(k) + 1);
            }
        }
        sortierungen[pfad] = std::move(sortierung);
    }
    // This cast throws unless the property holds a list, so a container without children needs an
    // empty one.
    const auto& kinder = boost::any_cast<const std::vector<const IMetaContainer*>&>(
        container->getWert(ContainerSchluessel::KEY_ContainerListe));
    for (const IMetaContainer* kind : kinder) {
        if (kind == nullptr) {
            logZeile(4, "Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
            continue;
        }
        sammleContainer(text(kind->getWert(ContainerSchluessel::KEY_PfadName)), sortierungen, anzeigetexte);
    }
}

// Builds a complete new set of values and hands it to the block at the end. The block must not
// change earlier, since the loop iterates over its values and getWert reads index fields from it.
void PrintDaten::sortiereZeilen(const Sortierungen& sortierungen, const Anzeigetexte& anzeigetexte) {
    QOVWerte neu;
    for (const auto& [identifier, gespeichert] : block->getWerte()) {
        std::vector<int> indices = identifier.getIndices();
        const std::string& pfad = identifier.getName();
        std::string indexWert;
        // Visits the containers above the field from the outside in: "/A/B/C" yields "/A" and then
        // "/A/B". The search starts at 1 to skip the leading slash, and the full path is never
        // looked up as a container.
        for (std::size_t schraeg = pfad.find('/', 1); schraeg != std::string::npos;
             schraeg = pfad.find('/', schraeg + 1)) {
            const auto sortierung = sortierungen.find(pfad.substr(0, schraeg));
            if (sortierung == sortierungen.end()) {
                continue;
            }
            const ZeilenSortierung& s = sortierung->second;
            const auto tiefe = static_cast<std::size_t>(s.containerTiefe);
            std::vector<int> schluessel(indices.begin(),
                                        indices.begin() +
                                            static_cast<std::ptrdiff_t>(std::min(tiefe, indices.size())));
            // A value below a sorted container needs an index for every level down to it;
            // otherwise its row is unknown and the sort is abandoned.
            if (schluessel.size() < tiefe) {
                throw std::out_of_range("Zu wenige Indizes fuer den sortierten Container " +
                                        sortierung->first);
            }
            // The index field may lie deeper than the container, so the missing levels are filled
            // with 1. For "/A/B" with the index field "/A/B/X", the indices 2, 3 become 2, 3, 1.
            // The maximum keeps resize from cutting the key.
            schluessel.resize(std::max(schluessel.size(), static_cast<std::size_t>(s.indexFeldTiefe)), 1);
            indexWert = block->getWert(QOVIdentifier(s.indexFeldPfad, schluessel));
            // A row without a ranked index value keeps its number.
            const auto rang = s.rang.find(indexWert);
            if (rang != s.rang.end()) {
                // The container's own row sits at depth minus one: for "/A/B" with depth 2 that is
                // the second index.
                indices.at(tiefe - 1) = rang->second;
            }
        }
        QOVIdentifier neuerIdentifier(pfad, indices, identifier.getUsb());
        std::string wert = gespeichert;
        const auto texte = anzeigetexte.find(pfad);
        if (texte != anzeigetexte.end()) {
            const auto anzeige = texte->second.find(wert);
            if (anzeige != texte->second.end()) {
                wert = anzeige->second;
            }
        }
        // Keeps the raw index value under the new row number, as the field's value may be replaced
        // by its display text. With several sorted containers on the path, the value of the last
        // one visited remains.
        if (!indexWert.empty()) {
            indexWerte.emplace(neuerIdentifier, indexWert);
        }
        neu.emplace(neuerIdentifier, std::move(wert));
    }
    block->setWerte(std::move(neu));
}

std::string PrintDaten::getFeldname(const iface::IPrintIdentifier& identifier) const {
    return identifier.getName();
}

// Gives null, after a log line, both for an unknown field and when there is no validator; the
// callers each choose their own fallback.
const IMetaFeld* PrintDaten::metaFeld(const std::string& feldname) const {
    const IMetaFeld* feld = nullptr;
    if (validator != nullptr) {
        feld = boost::any_cast<const IMetaFeld*>(
            validator->getMeta().getWertParams(ModulSchluessel::KEY_MetaFeld, {boost::any(feldname)}));
    }
    if (feld == nullptr) {
        logZeile(3, "Meta-Informationen zum Feld ", feldname, " nicht gefunden");
    }
    return feld;
}

const IMetaFeld* PrintDaten::metaFeld(const iface::IPrintIdentifier& identifier) const {
    return metaFeld(getFeldname(identifier));
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& identifier) const {
    return wertVon(*block, identifier);
}

// The iterator comes as a raw pointer and is owned by the caller from here on.
std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const {
    return std::unique_ptr<iface::IPrintDatenIterator>(block->createPrintIterator());
}

std::string PrintDaten::getPfadName(const iface::IPrintIdentifier& identifier) const {
    return pfadNameVon(*block, identifier);
}

// Shared by getKennzahl and getSachbereich, which differ only in the final call on the field.
std::string PrintDaten::kennzahlOderSachbereich(const iface::IPrintIdentifier& identifier,
                                                bool kennzahl) const {
    if (status) {
        return std::string();
    }
    const IMetaFeld* feld = metaFeld(identifier);
    if (feld == nullptr) {
        return std::string();
    }
    // The metadata may need the row's index value to decide, so the one recorded during sorting is
    // passed on; without a record it gets an empty text.
    const auto indexWert = indexWerte.find(QOVIdentifier(getFeldname(identifier), identifier.getIndices()));
    const std::string wert = indexWert != indexWerte.end() ? indexWert->second : std::string();
    const std::vector<long> indices(identifier.getIndices().begin(), identifier.getIndices().end());
    return kennzahl ? feld->getKennzahl(indices, wert) : feld->getSachbereich(indices, wert);
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& identifier) const {
    return kennzahlOderSachbereich(identifier, true);
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& identifier) const {
    return kennzahlOderSachbereich(identifier, false);
}

// An unknown field gives an empty text, whereas a known field without a type makes the cast throw.
std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(identifier);
    return feld != nullptr ? text(feld->getWert(FeldSchluessel::KEY_Feldtyp)) : std::string();
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(identifier);
    return feld != nullptr ? text(feld->getWert(FeldSchluessel::KEY_Sonderdruck)) : std::string();
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(identifier);
    if (feld == nullptr) {
        return std::string();
    }
    const boost::any& format = feld->getWert(FeldSchluessel::KEY_Format);
    // A field may have no format; testing first avoids the exception that text() would throw.
    return format.empty() ? std::string() : text(format);
}

// Two fallbacks to keep apart: 0 for an unknown field, -1 for a known field that sets no number of
// decimal places.
int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(identifier);
    if (feld == nullptr) {
        return 0;
    }
    const boost::any& stellen = feld->getWert(FeldSchluessel::KEY_Nachkommastellen);
    return stellen.empty() ? -1 : boost::any_cast<int>(stellen);
}

bool PrintDaten::istErsteSeiteFeld(const iface::IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(identifier);
    return feld != nullptr && boost::any_cast<bool>(feld->getWert(FeldSchluessel::KEY_ErsteSeiteFeld));
}

bool PrintDaten::pruefeFeld(const iface::IPrintIdentifier&) const {
    return false;
}

// Without a validator names count as not unique; findeFeldname relies on this before it
// dereferences the validator.
bool PrintDaten::istFeldnameEindeutig() const {
    return validator != nullptr &&
           boost::any_cast<bool>(validator->getMeta().getWert(ModulSchluessel::KEY_Feldnamen_Eindeutig));
}

// Pairs values and display texts by position: with the values 1, 2 and the texts Ja, Nein, the
// value 2 gives Nein, while a 3 comes back unchanged.
std::string PrintDaten::getAnzeigewert(const std::string& feldname, const std::string& wert) const {
    const IMetaFeld* feld = metaFeld(feldname);
    if (feld == nullptr) {
        return wert;
    }
    const boost::any& werteWert = feld->getWert(FeldSchluessel::KEY_EnumerationWerte);
    const boost::any& anzeigeWert = feld->getWert(FeldSchluessel::KEY_EnumerationOberflaechenwerte);
    // A field without both lists gives an empty text, unlike the cases below, which fall back to
    // the value itself.
    if (werteWert.empty() || anzeigeWert.empty()) {
        logZeile(4, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", feldname);
        return std::string();
    }
    const Texte& werte = boost::any_cast<const Texte&>(werteWert);
    const Texte& anzeige = boost::any_cast<const Texte&>(anzeigeWert);
    // Lists of different length cannot be paired by position, and the index below could run past
    // the shorter one.
    if (werte.size() != anzeige.size()) {
        logZeile(3, "Oberflaechenwerte sind inkonsistent für Feld ", feldname);
        return wert;
    }
    const auto gefunden = std::find(werte.begin(), werte.end(), wert);
    return gefunden != werte.end() ? anzeige[static_cast<std::size_t>(gefunden - werte.begin())] : wert;
}

// Makes the key of a path's occurrence with every index 1. With unique field names it has two
// indices, otherwise one per slash, so "/A/B/C" gets 1, 1, 1; the maximum ensures at least one for
// a path without a slash.
QOVIdentifier PrintDaten::pfadIdentifier(const std::string& pfad) const {
    const int anzahl = istFeldnameEindeutig() ? 2 : anzahlSchraegstriche(pfad);
    return QOVIdentifier(pfad, std::vector<int>(static_cast<std::size_t>(std::max(anzahl, 1)), 1));
}

// Looks only for the occurrence whose indices are all 1.
bool PrintDaten::existiertPfad(const std::string& pfad) const {
    return block->getWerte().count(pfadIdentifier(pfad)) != 0;
}

// Leaves the caller's iterator untouched when it returns false.
bool PrintDaten::createPfadIterator(const std::string& pfad,
                                    std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    const QOVWerte& werte = block->getWerte();
    const auto start = werte.find(pfadIdentifier(pfad));
    if (start == werte.end()) {
        return false;
    }
    // The range ends with the block's last value, not with the path's, so the caller must notice
    // when the path changes. The iterator points into the block's values and must not be used
    // after they are replaced.
    iterator = std::make_shared<QOVDatenIterator>(start, werte.end());
    return true;
}

// Resolves a bare field name to its path, which works only where names are unique; pfad is left as
// it was when this returns false.
bool PrintDaten::findeFeldname(const std::string& feldname, std::string& pfad) const {
    if (!istFeldnameEindeutig()) {
        return false;
    }
    try {
        // A std::runtime_error from the lookup is taken as "not found"; exceptions of other kinds
        // reach the caller.
        pfad = getFeldPfadName(feldname, validator->getMeta());
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

} // namespace tarq::qov2
