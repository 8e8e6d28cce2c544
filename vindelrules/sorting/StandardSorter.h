#pragma once

#include "vindelrules/meta/MetaDatenartVZApp.h"
#include "vindelrules/sorting/AbstractSorter.h"

namespace vindelrules_39_0 {

// The sorter of the keyed access "SortedData": the provider's sort keys
// ("SortInfo"), a formal-only check before sorting, rows numbered 1, 2, 3 ...
class StandardSorter : public AbstractSorter {
public:
    using AbstractSorter::AbstractSorter;

    const SortInfo& getSortInfo() const override;
    // False for an empty table of sort keys (nothing is checked then). Otherwise
    // the formal check of every value, its findings going to ergebnis (but for
    // the test-identification-number finding); true when it found nothing of
    // category 0 or 1. invalid_argument when ergebnis is null.
    bool pruefe(const SortInfo& spezifikation, IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;
    void nummeriereZeilen(DataGroupRows::value_type& eintrag) override;
};

// The sorter that the module metadata runs for "SortedData"
// (MetaDatenartVZApp::setDatenSortierer); it lives above the metadata.
MetaDatenartVZApp::DatenSortierer standardDatenSortierer();

} // namespace vindelrules_39_0
