#include "tarq_50_2020/TeilpruefungAusloeser.h"

#include "vindelrules/interfaces/Regelart.h"

#include <algorithm>
#include <tuple>

namespace tarq_50_2020 {
namespace {

constexpr int FEHLER = vindelrules_39_0::Regelart::FEHLER;
constexpr int HINWEIS = vindelrules_39_0::Regelart::HINWEIS;

constexpr TeilpruefungAusloeser TABELLE[] = {
#define AUSLOESER(nummer, feld, vordruck, art, id) {nummer, feld, vordruck, art, RegelId::id},
#include "tarq_50_2020/TeilpruefungAusloeser.def"
#undef AUSLOESER
};

using Schluessel = std::tuple<int, int>;

constexpr Schluessel schluessel(const TeilpruefungAusloeser& a) {
    return {a.nummer, a.art};
}

// Orders rows and keys by (number, kind), the order of the table.
struct NachNummerUndArt {
    bool operator()(const TeilpruefungAusloeser& a, const Schluessel& b) const { return schluessel(a) < b; }
    bool operator()(const Schluessel& a, const TeilpruefungAusloeser& b) const { return a < schluessel(b); }
};

// The lookup below relies on the table's order.
static_assert(std::is_sorted(std::begin(TABELLE), std::end(TABELLE),
                             [](const auto& a, const auto& b) { return schluessel(a) < schluessel(b); }));

} // namespace

std::span<const TeilpruefungAusloeser> alleAusloeser() {
    return TABELLE;
}

std::span<const TeilpruefungAusloeser> ausloeserVon(int nummer, int art) {
    const auto [von, bis] =
        std::equal_range(std::begin(TABELLE), std::end(TABELLE), Schluessel{nummer, art}, NachNummerUndArt{});
    return {von, bis};
}

} // namespace tarq_50_2020
