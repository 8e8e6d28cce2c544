/*
 * Builds a suggestion that owns its identifiers and offers the same content a second time as key
 * values, which hold plain pointers to the owned identifiers. The key set is built once and shared
 * by all suggestions. A separate helper clones a list, so that two holders can each own one.
 */
#include "vindelrules/meta/MetaZuordnung.h"

namespace vindelrules_39_0 {

namespace {

// The key texts of the .def table, as one set for every assignment.
const MetaSchluesselMenge& zuordnungsSchluessel() {
    static const MetaSchluesselMenge menge([] {
        std::vector<const char*> texte;
        for (const std::string& text : MetaZuordnungSchluessel::konstanten())
            texte.push_back(text.c_str());
        // Ends the array: just its address is handed on, so the null is the sole sign of its
        // length.
        texte.push_back(nullptr);
        return texte;
    }()
                                               .data());
    return menge;
}

} // namespace

MetaZuordnung::MetaZuordnung(EigeneIdentifier quellenNeu, std::vector<Zielvorschlag> zieleNeu,
                             bool benutzerEntscheidetNeu, long gruppeNeu)
    : quellen(std::move(quellenNeu)), ziele(std::move(zieleNeu)), benutzerEntscheidet(benutzerEntscheidetNeu),
      gruppe(gruppeNeu), eigenschaften(zuordnungsSchluessel()) {
    // Filled from the members, since the parameters have been moved from. The pointers stay valid
    // because the object cannot be copied and keeps its lists unchanged.
    ZuordnungsQuelleinheit quelleinheit;
    for (const auto& quelle : quellen)
        quelleinheit.push_back(quelle.get());
    ZuordnungsZieleinheit zieleinheit;
    for (const Zielvorschlag& vorschlag : ziele) {
        std::vector<IIdentifier*> identifier;
        for (const auto& ziel : vorschlag.ziele)
            identifier.push_back(ziel.get());
        zieleinheit.emplace_back(std::move(identifier), vorschlag.wert);
    }
    eigenschaften.setWert(KEY_Quelleinheit, quelleinheit);
    eigenschaften.setWert(KEY_Zieleinheit, zieleinheit);
    eigenschaften.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    eigenschaften.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppe);
}

const std::string& MetaZuordnung::getName() const {
    static const std::string name = "MetaZuordnung";
    return name;
}

EigeneIdentifier kopiere(const EigeneIdentifier& identifier) {
    EigeneIdentifier kopien;
    for (const auto& id : identifier)
        kopien.emplace_back(id->clone());
    return kopien;
}

} // namespace vindelrules_39_0
