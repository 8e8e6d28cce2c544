#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include <span>
#include <string_view>

namespace tarq_50_2020 {

// One row of the trigger table (TeilpruefungAusloeser.def): a rule that a changed field runs in a
// partial check.
struct TeilpruefungAusloeser {
    // The field's internal number (its position in the field table).
    int nummer;
    std::string_view feld;
    std::string_view vordruck;
    // Regelart::FEHLER or Regelart::HINWEIS.
    int art;
    RegelId regel;
};

// Every row, ordered by number, then kind (errors first), then run order.
std::span<const TeilpruefungAusloeser> alleAusloeser();

// The rules of the kind that the field with this internal number triggers, in run order; empty
// for a number without such rules.
std::span<const TeilpruefungAusloeser> ausloeserVon(int nummer, int art);

} // namespace tarq_50_2020
