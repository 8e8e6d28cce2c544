/*
 * Notes, while values are set, which rows of repeated groups hold data and which row a key value
 * names, and derives from both the index fields still to be filled. wertGesetzt feeds the two
 * tables, zeileZuSchluessel reads the key table, and zuFuellendeIndexFelder combines them and then
 * empties the table of occupied rows. registriereIndexFeld fills a separate table behind
 * istEindeutig and kenntVorkommen. Groups are addressed by slash-separated paths, their enclosing
 * rows by the leading indices of an occurrence.
 */
#include "vindelrules/run/IndexFeldTabelle.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <boost/any.hpp>

#include <algorithm>

namespace vindelrules_39_0 {

namespace {

// A path without a slash has the empty parent, which is what ends the recursion in indexFeldPfade.
std::string elternPfad(const std::string& pfad) {
    const std::size_t position = pfad.rfind('/');
    return position == std::string::npos ? std::string() : pfad.substr(0, position);
}

IndexFeldTabelle::Praefix praefixVon(const IndexFolge& indizes, std::size_t laenge) {
    return IndexFeldTabelle::Praefix(
        indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(std::min(laenge, indizes.size())));
}

// The indices without the last two: the rows of the enclosing groups.
IndexFeldTabelle::Praefix gruppenPraefix(const IndexFolge& indizes) {
    // The size test keeps the unsigned subtraction from wrapping: one index gives the empty
    // prefix, [4,2,1] gives [4].
    return praefixVon(indizes, indizes.size() < 2 ? 0 : indizes.size() - 2);
}

// A property that holds anything but a std::string throws boost::bad_any_cast, whereas formatText
// answers with an empty text.
const std::string& textEigenschaft(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<const std::string&>(feld.getWert(schluessel));
}

// A text property of a format; the empty text when the format has none.
std::string formatText(const IFormatDefinition* format, const std::string& schluessel) {
    if (format == nullptr)
        return std::string();
    const boost::any& wert = format->getWert(schluessel);
    if (const std::string* text = boost::any_cast<std::string>(&wert))
        return *text;
    return std::string();
}

} // namespace

IndexFeldTabelle::IndexFeldTabelle(const IMetaDataValidierung* metaDaten) : metaDaten_(metaDaten) {}

void IndexFeldTabelle::wertGesetzt(const RtInternalIdentifier& vorkommen, const std::string& wert) {
    const std::string& name = vorkommen.getName();
    const bool indexFeld = metaDaten_->istIndexFeld(name);
    // The path is asked only where it is read.
    if ((indexFeld && vorkommen.getIndizes().size() >= 2) || metaDaten_->hatIndexFelder())
        wertGesetzt(vorkommen, wert, indexFeld, metaDaten_->getPfadName(name));
}

void IndexFeldTabelle::wertGesetzt(const RtInternalIdentifier& vorkommen, const std::string& wert,
                                   bool istIndexFeld, const std::string& pfad) {
    const std::string& name = vorkommen.getName();
    const auto& indizes = vorkommen.getIndizes();
    if (istIndexFeld && indizes.size() >= 2) {
        // The second last index is the field's own row. With indices [4,2,1], the key leads to row
        // 2 under prefix [4]; if the same key is set again under that prefix, the later row wins.
        const std::string gruppe = elternPfad(pfad);
        schluesselZeilen_[gruppe][gruppenPraefix(indizes)][normalisiereSchluessel(name, wert)] =
            indizes[indizes.size() - 2];
    }
    if (!metaDaten_->hatIndexFelder())
        return;
    // A container counts for its own path, any other field for the group around it.
    const std::string gruppe = metaDaten_->istContainer(pfad) ? pfad : elternPfad(pfad);
    // The set includes the index fields of the enclosing groups, so one value can mark a row as
    // occupied on several levels.
    for (const std::string& indexFeld : indexFeldPfade(gruppe)) {
        const int tiefe = static_cast<int>(countChar(indexFeld, '/'));
        if (tiefe < 2 || static_cast<std::size_t>(tiefe - 2) >= indizes.size())
            continue;
        // The number of slashes selects the index that carries the row: a path with three takes
        // indizes[1], so [4,2,1] records row 2 under prefix [4], the same prefix the key table
        // uses.
        const std::size_t zeile = static_cast<std::size_t>(tiefe - 2);
        belegteZeilen_[indexFeld][praefixVon(indizes, zeile)].insert(indizes[zeile]);
    }
}

// Occurrences of one name that differ just in their last two indices share a key.
void IndexFeldTabelle::registriereIndexFeld(const RtInternalIdentifier& vorkommen) {
    indexFeldVorkommen_[vorkommen.getName()].emplace(gruppenPraefix(vorkommen.getIndizes()), vorkommen);
}

// Builds a group's set from its parent's set plus the group's own index fields and caches the
// result on each level. The returned reference must not be kept across zuFuellendeIndexFelder,
// which clears the cache.
const std::set<std::string>& IndexFeldTabelle::indexFeldPfade(const std::string& gruppe) {
    static const std::set<std::string> keine;
    if (gruppe.empty())
        return keine;
    const auto gefunden = indexFeldPfadeCache_.find(gruppe);
    if (gefunden != indexFeldPfadeCache_.end())
        return gefunden->second;
    std::set<std::string> pfade = indexFeldPfade(elternPfad(gruppe));
    if (const std::vector<const IMetaFeld*>* felder = metaDaten_->getIndexFelder(gruppe))
        for (const IMetaFeld* feld : *felder)
            if (feld != nullptr)
                pfade.insert(textEigenschaft(*feld, "PfadName"));
    return indexFeldPfadeCache_.emplace(gruppe, std::move(pfade)).first->second;
}

// Only a group with exactly one index field has a key field; with none or several the result is
// empty and zeileZuSchluessel looks the value up as written.
std::string IndexFeldTabelle::schluesselFeldVon(const std::string& gruppe) const {
    const std::vector<const IMetaFeld*>* felder = metaDaten_->getIndexFelder(gruppe);
    if (felder == nullptr || felder->size() != 1 || felder->front() == nullptr)
        return std::string();
    return textEigenschaft(*felder->front(), "UniqueName");
}

const IndexFeldTabelle::SchluesselZeilen*
IndexFeldTabelle::schluesselZuordnung(const std::string& gruppe, const Praefix& praefix) const {
    const auto ebene = schluesselZeilen_.find(gruppe);
    if (ebene == schluesselZeilen_.end())
        return nullptr;
    const auto zeilen = ebene->second.find(praefix);
    return zeilen == ebene->second.end() ? nullptr : &zeilen->second;
}

int IndexFeldTabelle::zeileZuSchluessel(const std::string& gruppe, const Praefix& praefix,
                                        const std::string& wert) const {
    const SchluesselZeilen* zeilen = schluesselZuordnung(gruppe, praefix);
    if (zeilen == nullptr)
        return ReservierterIndex::UNBESTIMMT;
    const std::string feld = schluesselFeldVon(gruppe);
    // The value must pass through the same normalisation as in wertGesetzt, or a number written
    // with leading zeros would miss its row.
    const auto it = zeilen->find(feld.empty() ? wert : normalisiereSchluessel(feld, wert));
    return it == zeilen->end() ? ReservierterIndex::UNBESTIMMT : it->second;
}

bool IndexFeldTabelle::istEindeutig(const RtInternalIdentifier& vorkommen) const {
    const auto it = indexFeldVorkommen_.find(vorkommen.getName());
    return it != indexFeldVorkommen_.end() && it->second.count(gruppenPraefix(vorkommen.getIndizes())) == 1;
}

bool IndexFeldTabelle::kenntVorkommen(const RtInternalIdentifier& vorkommen) const {
    const auto it = indexFeldVorkommen_.find(vorkommen.getName());
    return it != indexFeldVorkommen_.end() && it->second.count(gruppenPraefix(vorkommen.getIndizes())) != 0;
}

// Proposes an index field where exactly one row under a prefix is occupied, no key is recorded
// there, the field is not explicitly mandatory and its format has a non-empty SValue.
std::set<RtInternalIdentifier> IndexFeldTabelle::zuFuellendeIndexFelder() {
    std::set<RtInternalIdentifier> ergebnis;
    for (const auto& [indexFeld, praefixe] : belegteZeilen_) {
        for (const auto& [praefix, zeilen] : praefixe) {
            if (zeilen.size() != 1)
                continue;
            const std::string name = metaDaten_->getUniqueName(indexFeld);
            const SchluesselZeilen* schluessel = schluesselZuordnung(elternPfad(indexFeld), praefix);
            if ((schluessel != nullptr && !schluessel->empty()) || metaDaten_->istExplizitPflicht(name) ||
                formatText(metaDaten_->getFormatDefinition(name), "SValue").empty())
                continue;
            // Rebuilds the index layout wertGesetzt reads: prefix [4] with the single row 2
            // becomes [4,2,1].
            std::vector<int> indizes = praefix;
            indizes.push_back(*zeilen.begin());
            indizes.push_back(1);
            ergebnis.insert(RtInternalIdentifier(name, std::move(indizes), ReservierterIndex::KEIN_USB));
        }
    }
    // The occupied rows are used up, so a second call without new values returns an empty set. The
    // recorded keys stay.
    belegteZeilen_.clear();
    indexFeldPfadeCache_.clear();
    return ergebnis;
}

// Brings equal numbers to one spelling so that they meet as the same key; values of other formats
// stay as written. With '.' as separator, "-007.50" loses its sign, becomes "7.50", then "7.5",
// and ends as "-7.5".
std::string IndexFeldTabelle::normalisiereSchluessel(const std::string& feldName,
                                                     const std::string& wert) const {
    if (wert.empty())
        return wert;
    const IFormatDefinition* format = metaDaten_->getFormatDefinition(feldName);
    if (format == nullptr || format->getTyp() != FormatTyp::ZAHL)
        return wert;
    const char trenner = metaDaten_->getDezimaltrenner();
    const bool negativ = wert.front() == '-';
    std::string rest = negativ ? wert.substr(1) : wert;
    rest.erase(0,
               rest.find_first_not_of('0') == std::string::npos ? rest.size() : rest.find_first_not_of('0'));
    // Trailing zeros go only when a separator is present, otherwise "100" would turn into "1".
    if (rest.find(trenner) != std::string::npos) {
        const std::size_t letzte = rest.find_last_not_of('0');
        rest.erase(letzte == std::string::npos ? 0 : letzte + 1);
        if (!rest.empty() && rest.back() == trenner)
            rest.pop_back();
    }
    // Zero in any spelling ends up empty here, and the sign is dropped with it: "-0.00" and "0"
    // both give "0".
    if (rest.empty())
        return "0";
    return negativ ? "-" + rest : rest;
}

} // namespace vindelrules_39_0
