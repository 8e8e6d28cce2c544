#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include <span>
#include <string_view>

namespace tarq_50_2020 {

// One group of a full run: the document level or one form, with the rules it runs in order.
struct RegelGruppe {
    // The form name; empty for the document level.
    std::string_view vordruck;
    std::span<const RegelId> regeln;

    constexpr bool istDokumentebene() const { return vordruck.empty(); }
};

// The groups a full run of the rule kind runs, in order, from the group and place of every row of
// the rule table: FEHLER the error lists, HINWEIS the hint lists, ALLE per group the hint list
// followed by the error list. Groups without a rule of the kind are left out. Constant data built
// at compile time; any other kind raises the runtime error of regelartNichtUnterstuetzt.
std::span<const RegelGruppe> regelLauf(int regelart);

} // namespace tarq_50_2020
