/*
 * Expands Regeln.def into a constant table that is read by id or as a whole; RegelId is expanded
 * from the same file, so a rule's enum value is its row index.
 */
#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/interfaces/Regelart.h"

namespace tarq_50_2020 {
namespace {

constexpr int FEHLER = vindelrules_39_0::Regelart::FEHLER;
constexpr int HINWEIS = vindelrules_39_0::Regelart::HINWEIS;

constexpr RegelEintrag TABELLE[] = {
#define REGEL(id, container, art, anker, nummer, gruppe, platz, ausloeserPlatz, meldung)                     \
    {#id, container "/" #id, art, anker, nummer, meldung},
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL
};

} // namespace

const RegelEintrag& regelEintrag(RegelId id) {
    // The index is not range-checked, so id must be one of the enumerators.
    return TABELLE[static_cast<std::size_t>(id)];
}

std::span<const RegelEintrag> alleRegeln() {
    return TABELLE;
}

} // namespace tarq_50_2020
