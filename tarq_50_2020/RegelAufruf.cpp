/*
 * Finds a rule's body by using its id as index into a table of member function pointers, and runs
 * it with timing.
 */
#include "tarq_50_2020/RegelAufruf.h"

#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "vindelrules/run/MainValidatorController.h"

#include <stdexcept>

namespace tarq_50_2020 {
namespace {

// One body per row of the rule table, in table order (the order of RegelId).
constexpr Regelrumpf RUEMPFE[] = {
#define REGEL(id, ...) &R_tarq_50_2020::regel_##id,
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL
};

} // namespace

// There is no range check, so the id must belong to a row of the rule table.
Regelrumpf regelrumpf(RegelId id) {
    return RUEMPFE[static_cast<std::size_t>(id)];
}

void fuehreRegelAus(R_tarq_50_2020& regeln, vindelrules_39_0::MainValidatorController& controller, RegelId id,
                    const std::vector<long>& formIndex) {
    const auto start = controller.getStartzeit();
    (regeln.*regelrumpf(id))(controller, formIndex);
    // {3, 1} is traced as instance 3, an empty index as 0. A body that throws leaves no trace
    // entry.
    const long instanz = formIndex.empty() ? 0 : formIndex.front();
    controller.protokolliereRegeldauer(regelEintrag(id).id, static_cast<int>(instanz), start);
}

void regelartNichtUnterstuetzt(int regelart) {
    throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

} // namespace tarq_50_2020
