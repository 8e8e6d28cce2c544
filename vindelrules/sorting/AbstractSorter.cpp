/*
 * Sorts by way of a tree: the flat data become nested groups of rows, the rows are ordered and
 * renumbered level by level, and the tree is written into a fresh data object. The indices stored
 * in the rows link these steps, because writing builds each identifier from them. The input stays
 * untouched until the new object is complete.
 */
#include "vindelrules/sorting/AbstractSorter.h"

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/DataGroupNodeComparator.h"
#include "vindelrules/meta/DatenImpl.h"

#include <algorithm>

namespace vindelrules_39_0 {

IDaten* AbstractSorter::sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
    const SortInfo& spezifikation = getSortInfo();
    if (daten == nullptr || !pruefe(spezifikation, daten, ergebnis, logger))
        return daten;

    DataGroupRows wurzel;
    baueDatenbaum(*daten, *meta, wurzel);
    vorSortieren(wurzel);
    sortiereGruppen(*this, spezifikation, wurzel);
    std::unique_ptr<DatenImpl> sortiert = schreibeDatenbaum(wurzel);
    // Only now, with nothing left that can fail, does the input go.
    delete daten;
    return sortiert.release();
}

void sortiereGruppen(AbstractSorter& sorter, const SortInfo& spezifikation, DataGroupRows& zeilen) {
    for (auto& eintrag : zeilen) {
        const auto schluessel = spezifikation.find(eintrag.first);
        // A group listed with no keys is treated like one not listed, but its subgroups are still
        // visited below.
        if (schluessel != spezifikation.end() && !schluessel->second.empty()) {
            const DataGroupNodeComparator vergleich(eintrag.first, &schluessel->second, sorter.getMeta());
            // Stable, so that a format whose comparison is not a strict order
            // cannot make the sort run out of its range.
            std::stable_sort(eintrag.second.begin(), eintrag.second.end(), vergleich);
            // Writing uses a row's stored index, not its place in the list, so without new numbers
            // the sort would not show in the result.
            sorter.nummeriereZeilen(eintrag);
        }
        for (DataGroupNode& zeile : eintrag.second)
            sortiereGruppen(sorter, spezifikation, zeile.getUntergruppen());
    }
}

std::unique_ptr<DatenImpl> schreibeDatenbaum(const DataGroupRows& wurzel) {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [pfad, zeilen] : wurzel)
        for (const DataGroupNode& zeile : zeilen)
            schreibeZeile(*daten, {}, zeile);
    return daten;
}

void schreibeZeile(DatenImpl& daten, const std::vector<int>& elternIndizes, const DataGroupNode& zeile) {
    std::vector<int> indizes = elternIndizes;
    indizes.push_back(zeile.getIndex());
    // A row without text of its own gets no value; its fields and subgroups are still written.
    if (!zeile.getText().empty())
        daten.addWert(RtExternalIdentifier(zeile.getPfad(), indizes, ReservierterIndex::KEIN_USB),
                      zeile.getText());
    std::vector<int> feldIndizes = indizes;
    // With parent indices {1} and row index 2, the row has {1, 2} and its fields {1, 2, 1};
    // subgroups continue from {1, 2}, without the field's last 1.
    feldIndizes.push_back(1);
    for (const auto& [pfad, feld] : zeile.getFelder())
        daten.addWert(RtExternalIdentifier(pfad, feldIndizes, ReservierterIndex::KEIN_USB), feld.getWert());
    for (const auto& [pfad, zeilen] : zeile.getUntergruppen())
        for (const DataGroupNode& unter : zeilen)
            schreibeZeile(daten, indizes, unter);
}

} // namespace vindelrules_39_0
