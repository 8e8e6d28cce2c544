#pragma once

#include "vindelrules/interfaces/SortInfo.h"
#include "vindelrules/meta/DataGroupNode.h"
#include "vindelrules/sorting/ISorter.h"

#include <memory>
#include <vector>

namespace vindelrules_39_0 {

class DatenImpl;
class IMetaDataValidierung;

// The course of a sort: check the data, build its tree, sort the rows of the
// groups that the table of sort keys names, write the tree into a new data
// object. Subclasses say where the table of sort keys comes from, how the data are
// checked and how sorted rows are numbered.
class AbstractSorter : public ISorter {
public:
    // The provider is borrowed and must outlive the sorter.
    explicit AbstractSorter(const IMetaDataValidierung* meta) : meta(meta) {}
    AbstractSorter(const AbstractSorter&) = delete;
    AbstractSorter& operator=(const AbstractSorter&) = delete;

    // See ISorter. Answers daten unchanged when pruefe refuses (or daten is null).
    IDaten* sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;

    virtual const SortInfo& getSortInfo() const = 0;
    // Whether the data are to be sorted; findings go to ergebnis.
    virtual bool pruefe(const SortInfo& spezifikation, IDaten* daten, IErgebnis* ergebnis,
                        ILogger* logger) = 0;
    virtual void vorSortieren(DataGroupRows& wurzel) { (void)wurzel; }
    // Gives the rows of one group, in their current order, their new numbers.
    virtual void nummeriereZeilen(DataGroupRows::value_type& eintrag) = 0;

    const IMetaDataValidierung* getMeta() const { return meta; }

private:
    const IMetaDataValidierung* meta;
};

// Sorts, in path order, the rows of every group of the map that has sort keys
// (and renumbers them through the sorter), then the groups below each row in
// the rows' new order. Groups without keys keep order and numbers.
void sortiereGruppen(AbstractSorter& sorter, const SortInfo& spezifikation, DataGroupRows& zeilen);

// A new data object with the tree's values: a row's own text under the row's
// path and indices, each field under its path with the row's indices and a
// last index 1; no Untersachbereich.
std::unique_ptr<DatenImpl> schreibeDatenbaum(const DataGroupRows& wurzel);
void schreibeZeile(DatenImpl& daten, const std::vector<int>& elternIndizes, const DataGroupNode& zeile);

} // namespace vindelrules_39_0
