#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tarq_50_2020 {

// The rules of the module in the order of their table (Regeln.def). Rule bodies name their rule
// by this id; everything else about the rule comes from its table row.
enum class RegelId : std::size_t {
#define REGEL(id, ...) id,
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL
};

// One row of the rule table.
struct RegelEintrag {
    std::string_view id;
    // Container path, "/" and the rule id.
    std::string_view pfad;
    // Regelart::FEHLER or Regelart::HINWEIS.
    int art;
    // The field on whose occurrence findings are reported.
    std::string_view anker;
    // Decimal digits only.
    std::string_view nummer;
    std::string_view meldung;
};

const RegelEintrag& regelEintrag(RegelId id);
// Every row, in table order.
std::span<const RegelEintrag> alleRegeln();

} // namespace tarq_50_2020
