#include "ust/steps/VorsatzItemChecks.h"

#include <stdexcept>

namespace tarq::qov2 {

namespace {

// Rows: relation value, its text. The value is the row's position.
constexpr const char* RELATIONS_TEXTE[] = {"kleiner als",  "kleiner als oder gleich",
                                           "gleich",       "groesser als oder gleich",
                                           "groesser als", "ungleich"};

void pruefeRelation(int relation) {
    if (relation < static_cast<int>(Relation::KLEINER) || relation > static_cast<int>(Relation::UNGLEICH)) {
        throw std::runtime_error("Ungueltige Relation");
    }
}

} // namespace

bool giltRelation(int relation, std::size_t laenge, unsigned int grenze) {
    pruefeRelation(relation);
    const std::size_t g = grenze;
    switch (static_cast<Relation>(relation)) {
    case Relation::KLEINER:
        return laenge < g;
    case Relation::KLEINER_GLEICH:
        return laenge <= g;
    case Relation::GLEICH:
        return laenge == g;
    case Relation::GROESSER_GLEICH:
        return laenge >= g;
    case Relation::GROESSER:
        return laenge > g;
    case Relation::UNGLEICH:
        break;
    }
    return laenge != g;
}

const char* relationsText(int relation) {
    pruefeRelation(relation);
    return RELATIONS_TEXTE[relation];
}

void addZeichenFehler(Bearbeitungsergebnis& ergebnis, const QOVDaten& daten, const std::string& name) {
    // The Feldidentifikator is the word "name" itself, as receivers of these records know it; the
    // item's name stands in the text.
    ergebnis.addFehler(RegelpruefungsEintrag(
        daten.getNutzdatenTicket(), "name", "", "", "", "", "formalePruefung", "ZeichenNichtImZeichensatz",
        "Das Feld '$" + name + "$' enthält ein oder mehrere ungültige Zeichen."));
}

} // namespace tarq::qov2
