#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include <span>
#include <string_view>

namespace tarq_50_2020 {

// A rule that a changed field runs in a partial check: the rule's anchor field, with its internal
// number and form from the field table.
struct TeilpruefungAusloeser {
    // The field's internal number (its position in the field table).
    int nummer;
    std::string_view feld;
    std::string_view vordruck;
    // Regelart::FEHLER or Regelart::HINWEIS.
    int art;
    RegelId regel;
};

// One per rule, ordered by number, then kind (errors first), then the rule's trigger place.
// Constant data built at compile time from the rule table and the field table.
std::span<const TeilpruefungAusloeser> alleAusloeser();

// The rules of the kind that the field with this internal number triggers, in run order; empty
// for a number without such rules.
std::span<const TeilpruefungAusloeser> ausloeserVon(int nummer, int art);

} // namespace tarq_50_2020
