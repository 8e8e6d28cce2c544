#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/interfaces/Regelart.h"

#include <cstddef>
#include <string_view>

namespace tarq_50_2020 {

// The groups of a full run, in run order (RegelGruppen.def).
enum class Regelgruppe : std::size_t {
#define GRUPPE(gruppe, vordruck) gruppe,
#include "tarq_50_2020/rules/RegelGruppen.def"
#undef GRUPPE
};

// The form of each group, in run order; empty for the document level.
inline constexpr std::string_view GRUPPEN_VORDRUCK[] = {
#define GRUPPE(gruppe, vordruck) vordruck,
#include "tarq_50_2020/rules/RegelGruppen.def"
#undef GRUPPE
};

// Where a rule runs, as its row of the rule table says.
struct Regelplatz {
    RegelId id;
    // Regelart::FEHLER or Regelart::HINWEIS.
    int art;
    // The field on whose occurrence the rule reports; a change of it triggers the rule in a
    // partial check.
    std::string_view anker;
    Regelgruppe gruppe;
    // From 1, in the group's list of the kind.
    int platz;
    // From 1, among the anchor's rules of the kind.
    int ausloeserPlatz;
};

// Every row, in table order (the order of RegelId), as constant data: the rule sequences of a full
// run and the trigger lists of a partial check are built from it at compile time.
inline constexpr Regelplatz REGELPLAETZE[] = {
#define REGEL(id, container, art, anker, nummer, gruppe, platz, ausloeserPlatz, meldung)                     \
    {RegelId::id, vindelrules_39_0::Regelart::art, anker, Regelgruppe::gruppe, platz, ausloeserPlatz},
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL
};

// A list of a full run: the rules of one group and kind.
constexpr bool gleicheRegelfolge(const Regelplatz& a, const Regelplatz& b) {
    return a.gruppe == b.gruppe && a.art == b.art;
}

// A trigger list of a partial check: the rules of one anchor and kind.
constexpr bool gleicheAusloeserliste(const Regelplatz& a, const Regelplatz& b) {
    return a.anker == b.anker && a.art == b.art;
}

// True when the rows of every list, as gleicheListe groups them, have the places 1 to n, each once.
constexpr bool plaetzeDicht(bool (*gleicheListe)(const Regelplatz&, const Regelplatz&),
                            int Regelplatz::*platz) {
    for (const Regelplatz& a : REGELPLAETZE) {
        int laenge = 0;
        for (const Regelplatz& b : REGELPLAETZE) {
            if (!gleicheListe(a, b))
                continue;
            ++laenge;
            if (&a != &b && a.*platz == b.*platz)
                return false;
        }
        if (a.*platz < 1 || a.*platz > laenge)
            return false;
    }
    return true;
}

static_assert(plaetzeDicht(gleicheRegelfolge, &Regelplatz::platz),
              "Regeln.def: the places of each group and kind must run from 1 without gap or repeat");
static_assert(plaetzeDicht(gleicheAusloeserliste, &Regelplatz::ausloeserPlatz),
              "Regeln.def: the trigger places of each anchor and kind must run from 1 without gap or repeat");

} // namespace tarq_50_2020
