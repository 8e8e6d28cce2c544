#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/meta/MetaZuordnung.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class Auswertungseinheit;
class IMetaDatenartVZApp;
class IMetaEntity;

// The suggestions of one evaluation by group (row), each group in the order
// of insertion. Owns them until they are handed out.
class Zuordnungsergebnisse {
public:
    explicit Zuordnungsergebnisse(const IMetaDatenartVZApp& zielMetadaten) : zielMetadaten(&zielMetadaten) {}

    void fuegeHinzu(long gruppe, std::unique_ptr<MetaZuordnung> zuordnung);
    // Merges, per target field, the suggestions that carry the source field q
    // into one target: one suggestion with the sum of their values in the
    // smallest of their groups, the others removed. The sum must pass the
    // target field's check (its runtime_error passes on).
    void summiere(const std::string& q);
    // Removes every group without a suggestion of a non-empty value.
    void entferneLeereGruppen();
    // All suggestions, group by group in ascending order.
    std::vector<std::unique_ptr<MetaZuordnung>> gibFrei();

    const std::map<long, std::vector<std::unique_ptr<MetaZuordnung>>>& getGruppen() const { return gruppen; }

private:
    void summiere(const std::string& q, const std::string& t);

    std::map<long, std::vector<std::unique_ptr<MetaZuordnung>>> gruppen;
    const IMetaDatenartVZApp* zielMetadaten;
};

// Evaluates the units of the rules (rows with data, then every source list),
// sums the lists that sum, and drops empty groups. The caller owns the answer;
// on an error everything built so far is released.
std::vector<std::unique_ptr<MetaZuordnung>> werteEinheitenAus(std::vector<Auswertungseinheit>& einheiten,
                                                              const FeldWerte& quellwerte,
                                                              const FeldWerte& zielwerte);

// The sum of the texts as exact decimal numbers, read with the field's
// "DezimalTrenner" and written with it, rounded to 4 places with trailing
// zeros beyond the field's "Nachkommastellen" removed. runtime_error when the
// sum does not fit.
std::string summiereWerte(const IMetaEntity& feld, const std::vector<std::string>& texte);

} // namespace vindelrules_39_0
