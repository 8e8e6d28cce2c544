/*
 * Holds one mapping rule whose source lists, repetition kinds, row positions and entry groups are
 * parallel tables, joined by list position. The constructor parses the reference texts and rejects
 * tables of unequal length. werteAus then asks the rule set for the rows that belong to this
 * rule's id and makes one unit per group of rows, which carries the further evaluation.
 */
#include "vindelrules/meta/Zuordnungsregel.h"

#include "vindelrules/meta/Auswertungseinheit.h"
#include "vindelrules/meta/IZuordnungsRegelwerk.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

[[noreturn]] void wirfRegelFehler(int id, const std::string& text) {
    throw std::runtime_error("Fehlerhafte Zuordnungsregel " + std::to_string(id) + ": " + text);
}

} // namespace

Zuordnungsregel::Zuordnungsregel(int id, const std::vector<std::string>& quelllistenTexte,
                                 std::map<int, std::vector<Eintragsgruppe>> eintragsgruppen,
                                 const IMetaDatenartVZApp* zielMetadaten,
                                 const std::string& benoetigteZielfelder1,
                                 const std::string& benoetigteZielfelder2, bool zielwerteKopieren,
                                 std::vector<int> wiederholungsarten, std::vector<int> zeilenPositionen)
    : id(id), eintragsgruppen(std::move(eintragsgruppen)), zielMetadaten(zielMetadaten),
      benoetigte1(leseFeldReferenzListe(benoetigteZielfelder1)),
      benoetigte2(leseFeldReferenzListe(benoetigteZielfelder2)), zielwerteKopieren(zielwerteKopieren),
      wiederholungsarten(std::move(wiederholungsarten)), zeilenPositionen(std::move(zeilenPositionen)) {
    for (const std::string& text : quelllistenTexte) {
        // The slot is added before its text is read, so that every text takes up a list position.
        quelllisten.emplace_back();
        leseFeldReferenzListeIntern(text, quelllisten.back());
    }
    // Every per-list table is read by list position: a short one would be read past its end.
    const std::size_t n = quelllisten.size();
    // this-> is needed: the bare names mean the parameters, which the initialiser list has already
    // moved from.
    if (this->wiederholungsarten.size() != n)
        wirfRegelFehler(id, "die Anzahl der Wiederholungsarten passt nicht zur Anzahl der Quelllisten.");
    if (this->zeilenPositionen.size() != n)
        wirfRegelFehler(id, "die Anzahl der Zeilenpositionen passt nicht zur Anzahl der Quelllisten.");
    for (const auto& [schluessel, gruppen] : this->eintragsgruppen)
        if (gruppen.size() != n)
            wirfRegelFehler(id, "die Anzahl der Eintragsgruppen der Gruppe " + std::to_string(schluessel) +
                                    " passt nicht zur Anzahl der Quelllisten.");
}

Zuordnungsregel::~Zuordnungsregel() = default;

std::vector<Auswertungseinheit> Zuordnungsregel::werteAus(const FeldWerte& quellwerte,
                                                          const FeldWerte& zielwerte,
                                                          const IZuordnungsRegelwerk& regelwerk) const {
    std::vector<Auswertungseinheit> einheiten;
    const ZeilenInfo info = regelwerk.ermittleZeilen(id, quellwerte, zielwerte);
    if (info.zeilenJeGruppe.empty())
        return einheiten;
    // Checked only once there are rows, so a rule without rows gives no units and no error. The
    // constructor takes no source metadata; it has to be set before an evaluation that finds rows.
    if (quellMetadaten == nullptr || zielMetadaten == nullptr)
        wirfRegelFehler(id, "die Quell- oder Zielmetadaten fehlen.");
    for (const auto& [schluessel, zeilen] : info.zeilenJeGruppe) {
        const auto gruppen = eintragsgruppen.find(schluessel);
        // A group with rows must have entries, else the whole evaluation of the rule fails. Entry
        // groups without rows are not visited.
        if (gruppen == eintragsgruppen.end())
            wirfRegelFehler(id, "fuer die Gruppe " + std::to_string(schluessel) +
                                    " gibt es keine Eintragsgruppen.");
        einheiten.emplace_back(*this, gruppen->second, zeilen, info.zielzeile);
    }
    return einheiten;
}

// Compares names only, so indices and USB play no part, and searches the source lists but not the
// targets. An empty set of names gives false.
bool Zuordnungsregel::referenziertFeld(const std::set<std::string>& namen) const {
    for (const auto& liste : quelllisten)
        for (const RtInternalIdentifier& quelle : liste)
            if (namen.count(quelle.getName()) != 0)
                return true;
    return false;
}

} // namespace vindelrules_39_0
