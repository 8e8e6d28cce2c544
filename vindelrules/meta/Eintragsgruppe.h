#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/meta/MetaZuordnung.h"
#include "vindelrules/meta/Zuordnungseintrag.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;

// The entries that one source list of a mapping rule feeds, and whether the
// user decides on their suggestions.
class Eintragsgruppe {
public:
    Eintragsgruppe() = default;
    Eintragsgruppe(std::vector<Zuordnungseintrag> eintraege, bool benutzerEntscheidet)
        : eintraege(std::move(eintraege)), benutzerEntscheidet(benutzerEntscheidet) {}

    // For each set entry in order: new targets (the first index -1 replaced by
    // zielzeile) with the entry's value appended to ausgabe; with
    // nurBeiAenderung an entry whose value the first target already holds (an
    // empty value: the target is absent or empty) appends nothing.
    void werteAus(const EigeneIdentifier& quellen, const IMetaDatenartVZApp& quellMeta,
                  const IMetaDatenartVZApp& zielMeta, const std::string& quellwert, bool nurKuerzen,
                  int zielzeile, const FeldWerte& zielwerte, std::vector<Zielvorschlag>& ausgabe) const;

    // Whether the group has a set entry.
    bool istLeer() const;
    const std::vector<Zuordnungseintrag>& getEintraege() const { return eintraege; }
    bool istBenutzerEntscheidet() const { return benutzerEntscheidet; }

private:
    std::vector<Zuordnungseintrag> eintraege;
    bool benutzerEntscheidet = false;
};

} // namespace vindelrules_39_0
