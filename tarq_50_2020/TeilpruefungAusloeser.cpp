#include "tarq_50_2020/TeilpruefungAusloeser.h"

#include "tarq_50_2020/rules/RegelPlaetze.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace tarq_50_2020 {
namespace {

// What the trigger lists take from a row of the field table.
struct Feld {
    int nummer;
    std::string_view name;
    std::string_view pfad;
};

constexpr Feld FELDER[] = {
#define FELD(nummer, vordruckPflichtfelder, pflichtfelder, name, pfad, ...) {nummer, name, pfad},
#include "tarq_50_2020/Felder.def"
#undef FELD
};

// An anchor outside the field table is no constant expression, so it fails the build.
constexpr const Feld& feldVon(std::string_view name) {
    for (const Feld& feld : FELDER)
        if (feld.name == name)
            return feld;
    throw std::logic_error("Das Ankerfeld fehlt in der Feldtabelle.");
}

// The first step of the field's path.
constexpr std::string_view vordruckVon(std::string_view pfad) {
    return pfad.substr(1, pfad.find('/', 1) - 1);
}

constexpr std::tuple<int, int, int> reihenfolge(const TeilpruefungAusloeser& a) {
    return {a.nummer, a.art, REGELPLAETZE[static_cast<std::size_t>(a.regel)].ausloeserPlatz};
}

constexpr std::array<TeilpruefungAusloeser, std::size(REGELPLAETZE)> baueTabelle() {
    std::array<TeilpruefungAusloeser, std::size(REGELPLAETZE)> tabelle{};
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const Regelplatz& regel = REGELPLAETZE[i];
        const Feld& feld = feldVon(regel.anker);
        tabelle[i] = {feld.nummer, feld.name, vordruckVon(feld.pfad), regel.art, regel.id};
    }
    std::sort(tabelle.begin(), tabelle.end(),
              [](const auto& a, const auto& b) { return reihenfolge(a) < reihenfolge(b); });
    return tabelle;
}

constexpr auto TABELLE = baueTabelle();

using Schluessel = std::tuple<int, int>;

constexpr Schluessel schluessel(const TeilpruefungAusloeser& a) {
    return {a.nummer, a.art};
}

// Orders rows and keys by (number, kind), the order of the table.
struct NachNummerUndArt {
    bool operator()(const TeilpruefungAusloeser& a, const Schluessel& b) const { return schluessel(a) < b; }
    bool operator()(const Schluessel& a, const TeilpruefungAusloeser& b) const { return a < schluessel(b); }
};

} // namespace

std::span<const TeilpruefungAusloeser> alleAusloeser() {
    return TABELLE;
}

std::span<const TeilpruefungAusloeser> ausloeserVon(int nummer, int art) {
    const auto [von, bis] =
        std::equal_range(TABELLE.begin(), TABELLE.end(), Schluessel{nummer, art}, NachNummerUndArt{});
    return {von, bis};
}

} // namespace tarq_50_2020
