#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/meta/MetaZuordnung.h"

#include <map>
#include <memory>
#include <vector>

namespace vindelrules_39_0 {

class Eintragsgruppe;
class Zuordnungsergebnisse;
class Zuordnungsregel;

// What one group key of a mapping rule evaluates: the rule's source lists and
// settings (the rule is borrowed and must outlive the unit), the entry groups
// of the key, its rows and the target row.
class Auswertungseinheit {
public:
    Auswertungseinheit(const Zuordnungsregel& regel, const std::vector<Eintragsgruppe>& gruppen,
                       std::vector<int> zeilen, int zielzeile);

    // Keeps the rows for which the source values hold data: those of the lists
    // that repeat, else the smallest row of the lists that do not.
    void filtereZeilen(const FeldWerte& quellwerte);
    // Adds the results of source list i to ergebnisse; m is the smallest first
    // row of all units. runtime_error "Unbekannte Wiederholungsart <n>".
    void werteListeAus(std::size_t i, int m, const FeldWerte& quellwerte, const FeldWerte& zielwerte,
                       Zuordnungsergebnisse& ergebnisse) const;

    const Zuordnungsregel& getRegel() const { return *regel; }
    const std::vector<int>& getZeilen() const { return zeilen; }
    int getZielzeile() const { return zielzeile; }

private:
    EigeneIdentifier quellenAnZeile(std::size_t i, int zeile) const;
    EigeneIdentifier quellenWieGeschrieben(std::size_t i) const;
    // The targets of the list's entry group for these sources; summe: the
    // source value is the sum of the sources' values.
    std::vector<Zielvorschlag> berechneZiele(std::size_t i, const EigeneIdentifier& quellen, int art,
                                             const FeldWerte& quellwerte, const FeldWerte& zielwerte) const;

    const Zuordnungsregel* regel;
    const std::vector<Eintragsgruppe>* gruppen;
    std::vector<int> zeilen;
    int zielzeile;
};

} // namespace vindelrules_39_0
