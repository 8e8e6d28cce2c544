#pragma once

#include "comp/tarqqov2/ergebnis/RegelpruefungsEintrag.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarq::qov2 {

class ProcessingContext;

// The findings of one request: the records of the incoming result document first, then those
// of the run's checks and validation, and the Telenummer and Ordnungsbegriff of the enrichment.
// Records are only ever appended.
class Bearbeitungsergebnis {
public:
    Bearbeitungsergebnis() = default;
    Bearbeitungsergebnis(Bearbeitungsergebnis&&) = default;
    Bearbeitungsergebnis& operator=(Bearbeitungsergebnis&&) = default;

    void addFehler(const RegelpruefungsEintrag& eintrag);
    void addFehler(RegelpruefungsEintrag&& eintrag);
    void addHinweis(const RegelpruefungsEintrag& eintrag);
    void addHinweis(RegelpruefungsEintrag&& eintrag);
    // A record with only the ticket, the code as FachlicheFehlerId and the text.
    void addFehler(const std::string& ticket, int code, const std::string& text);
    // The same with the host's message text of the code.
    void addFehlerByCode(const std::string& ticket, int code, ProcessingContext& context);
    // Appends an empty record and lets fuellen(RegelpruefungsEintrag&) write it where it stays, so
    // no finished record is moved in; when fuellen throws, the record is taken off again.
    template <class Fuellen> void addFehlerMit(Fuellen&& fuellen) { fuelleAn(fehler, fuellen); }
    template <class Fuellen> void addHinweisMit(Fuellen&& fuellen) { fuelleAn(hinweise, fuellen); }

    std::size_t getAnzahlFehler() const { return fehler.size(); }
    std::size_t getAnzahlHinweise() const { return hinweise.size(); }
    // std::out_of_range for a position beyond the end.
    const RegelpruefungsEintrag& getFehler(std::size_t i) const;
    const RegelpruefungsEintrag& getHinweis(std::size_t i) const;

    const std::string& getTelenummer() const { return telenummer; }
    void setTelenummer(const std::string& text) { telenummer = text; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff; }
    void setOrdnungsbegriff(const std::string& text) { ordnungsbegriff = text; }
    const std::string& getFreitext() const { return freitext; }
    void setFreitext(const std::string& text) { freitext = text; }

private:
    // Gives an empty list its first room.
    static void bereiteVor(std::vector<RegelpruefungsEintrag>& liste);
    template <class Eintrag>
    static void anhaengen(std::vector<RegelpruefungsEintrag>& liste, Eintrag&& eintrag);
    template <class Fuellen>
    static void fuelleAn(std::vector<RegelpruefungsEintrag>& liste, Fuellen& fuellen) {
        bereiteVor(liste);
        RegelpruefungsEintrag& eintrag = liste.emplace_back();
        try {
            fuellen(eintrag);
        } catch (...) {
            liste.pop_back();
            throw;
        }
    }

    std::vector<RegelpruefungsEintrag> fehler;
    std::vector<RegelpruefungsEintrag> hinweise;
    std::string telenummer;
    std::string ordnungsbegriff;
    std::string freitext;
};

} // namespace tarq::qov2
