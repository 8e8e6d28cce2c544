/*
 * Supplies the steps that the general sort leaves open: keys from the metadata provider, a formal
 * check that decides whether sorting happens, and consecutive row numbers. The check runs with an
 * empty rule set, and its verdict comes from comparing the finding counts before and after it.
 */
#include "vindelrules/sorting/StandardSorter.h"

#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/logging/PilkErgebnisImpl.h"
#include "vindelrules/logging/PilkLoggerImpl.h"
#include "vindelrules/run/ValidationCommand.h"
#include "vindelrules/sorting/ValidatorInternDummy.h"

#include <stdexcept>

namespace vindelrules_39_0 {

const SortInfo& StandardSorter::getSortInfo() const {
    return getMeta()->getSortInfo();
}

bool StandardSorter::pruefe(const SortInfo& spezifikation, IDaten* daten, IErgebnis* ergebnis,
                            ILogger* logger) {
    if (spezifikation.empty())
        return false;
    if (ergebnis == nullptr)
        throw std::invalid_argument(
            "Zum Sortieren der Daten muss ein IErgebnis fuer die Befunde angegeben werden.");

    PilkLoggerImpl pilkLogger(logger);
    PilkErgebnisImpl pilkErgebnis(ergebnis);
    // The caller's sink may hold findings already: only those of this check count.
    const int vorher = pilkErgebnis.getAnzahl(1) + pilkErgebnis.getAnzahl(0);
    ValidatorInternDummy keineRegeln;
    CheckCommand pruefung(&keineRegeln, getMeta(), &pilkLogger, daten);
    pruefung.pruefeFormal(ApplikationsBedingungen(), &pilkErgebnis);
    // With 3 such findings before and 3 after, the difference is 0 and the data are sorted; with 4
    // after, it is 1 and they stay as they are.
    return pilkErgebnis.getAnzahl(1) + pilkErgebnis.getAnzahl(0) - vorher < 1;
}

void StandardSorter::nummeriereZeilen(DataGroupRows::value_type& eintrag) {
    // Old numbers are overwritten: rows now standing as 5, 2, 9 become 1, 2, 3.
    int nummer = 1;
    for (DataGroupNode& zeile : eintrag.second)
        zeile.setIndex(nummer++);
}

MetaDatenartVZApp::DatenSortierer standardDatenSortierer() {
    return [](const IMetaDataValidierung& meta, IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
        StandardSorter sorter(&meta);
        return sorter.sortiere(daten, ergebnis, logger);
    };
}

} // namespace vindelrules_39_0
