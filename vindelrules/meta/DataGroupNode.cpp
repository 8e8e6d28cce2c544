/*
 * Builds a tree of group rows from flat occurrences, each made of a path, indices and a value.
 * baueDatenbaum feeds every occurrence to fuegeEin, which checks it, walks down one group level
 * per enclosing index, creating missing rows on the way, and finally stores a field value or a
 * container row.
 */
#include "vindelrules/meta/DataGroupNode.h"

#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

std::vector<std::string> pfadTeile(const std::string& pfad) {
    std::vector<std::string> teile;
    // One leading slash is skipped, so "/A/B/F" gives A, B, F. An empty path still gives one empty
    // part.
    std::size_t anfang = !pfad.empty() && pfad[0] == '/' ? 1 : 0;
    while (true) {
        const std::size_t ende = pfad.find('/', anfang);
        teile.push_back(pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos)
            return teile;
        anfang = ende + 1;
    }
}

// The row equal to (pfad, index) in the vector, appended when there is none.
DataGroupNode& findeOderErzeuge(std::vector<DataGroupNode>& zeilen, const std::string& pfad, int index) {
    const DataGroupNode gesucht(pfad, index);
    const auto it = std::find(zeilen.begin(), zeilen.end(), gesucht);
    if (it != zeilen.end())
        return *it;
    // The reference holds only until the next push_back to the same vector; fuegeEin moves on to
    // the row's own subgroups, so its pointers stay valid.
    zeilen.push_back(gesucht);
    return zeilen.back();
}

} // namespace

void baueDatenbaum(const IDaten& daten, const IMetaDataValidierung& meta, DataGroupRows& wurzel) {
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    if (!iterator)
        return;
    for (; iterator->hasNext(); iterator->next()) {
        const IIdentifier& identifier = iterator->getIdentifier();
        fuegeEin(wurzel, identifier.getName(), identifier.getIndices(), daten.getWert(identifier), meta);
    }
}

void fuegeEin(DataGroupRows& wurzel, const std::string& pfad, const std::vector<int>& indizes,
              const std::string& wert, const IMetaDataValidierung& meta) {
    const std::vector<std::string> teile = pfadTeile(pfad);
    // One group level per index but the last; each level needs a path component.
    if (indizes.size() < 2 || indizes.size() - 1 > teile.size())
        throw std::runtime_error("Die Anzahl der Indizes (" + std::to_string(indizes.size()) +
                                 ") passt nicht zum Pfad '" + pfad + "'.");
    // All checks come before the first access to the tree, because looking up a missing group with
    // [] would already insert it.
    const bool istFeld = meta.istFeld(pfad);
    if (!istFeld && !meta.istContainer(pfad))
        throw std::runtime_error("Entity '" + pfad + "' was not found in the generated code.");

    DataGroupRows* ebene = &wurzel;
    DataGroupNode* zeile = nullptr;
    std::string gruppe;
    // For "/A/B/F" with indices 1, 2, 1 this visits row 1 of "/A" and row 2 of "/A/B" below it. At
    // least two indices mean at least one pass, so zeile is set afterwards.
    for (std::size_t i = 0; i + 1 < indizes.size(); ++i) {
        gruppe += "/" + teile[i];
        zeile = &findeOderErzeuge((*ebene)[gruppe], gruppe, indizes[i]);
        ebene = &zeile->getUntergruppen();
    }

    if (istFeld) {
        // emplace leaves an existing entry untouched, which keeps the first value.
        zeile->getFelder().emplace(pfad, DataFieldNode(pfad, wert));
        return;
    }
    // For a container the last index is its row number: "/A/B" with 1, 2 becomes row 2 of "/A/B"
    // under row 1 of "/A".
    DataGroupNode& container = findeOderErzeuge(zeile->getUntergruppen()[pfad], pfad, indizes.back());
    // As for fields, the first value stays.
    if (!wert.empty() && container.getText().empty())
        container.setText(wert);
}

} // namespace vindelrules_39_0
