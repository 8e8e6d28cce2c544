/*
 * Turns the set entries of one group into target suggestions for a given target row. For each
 * entry werteAus builds the target occurrences, computes the value and may drop the result when
 * nothing would change. istLeer uses the same istGesetzt test, so a group it calls empty appends
 * nothing.
 */
#include "vindelrules/meta/Eintragsgruppe.h"

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>

namespace vindelrules_39_0 {

void Eintragsgruppe::werteAus(const EigeneIdentifier& quellen, const IMetaDatenartVZApp& quellMeta,
                              const IMetaDatenartVZApp& zielMeta, const std::string& quellwert,
                              bool nurKuerzen, int zielzeile, const FeldWerte& zielwerte,
                              std::vector<Zielvorschlag>& ausgabe) const {
    for (const Zuordnungseintrag& eintrag : eintraege) {
        if (!eintrag.istGesetzt())
            continue;
        EigeneIdentifier ziele;
        for (const RtInternalIdentifier& ziel : eintrag.getZiele()) {
            std::vector<int> indizes(ziel.getIndizes());
            // With target row 4, indices -1 and 2 become 4 and 2; the entry's own indices stay
            // untouched because a copy is changed.
            const auto zeile = std::find(indizes.begin(), indizes.end(), ReservierterIndex::AKTUELL);
            if (zeile != indizes.end())
                *zeile = zielzeile;
            ziele.push_back(
                std::make_unique<RtExternalIdentifier>(ziel.getName(), std::move(indizes), ziel.getUsb()));
        }
        std::string wert = eintrag.zielwert(quellen, quellMeta, zielMeta, quellwert, nurKuerzen);

        // Only the first target is compared. If it already holds "10" and the value is "10", the
        // whole entry is skipped, whatever its other targets hold.
        if (eintrag.istNurBeiAenderung() && !ziele.empty()) {
            const IIdentifier& erstes = *ziele.front();
            const auto vorhanden =
                zielwerte.find(RtInternalIdentifier(erstes.getName(), erstes.getIndices(), erstes.getUsb()));
            const std::string& bisher = vorhanden != zielwerte.end() ? vorhanden->second : std::string();
            if (bisher == wert)
                continue;
        }
        ausgabe.push_back(Zielvorschlag{std::move(ziele), std::move(wert)});
    }
}

bool Eintragsgruppe::istLeer() const {
    // True for no entries at all as well as for entries that are all unset.
    return std::none_of(eintraege.begin(), eintraege.end(),
                        [](const Zuordnungseintrag& e) { return e.istGesetzt(); });
}

} // namespace vindelrules_39_0
