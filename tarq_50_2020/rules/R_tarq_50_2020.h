#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {
class RuntimeController;
}

namespace tarq_50_2020 {

class Meta_tarq_50_2020;

// The module's rule set: one member function per rule of the rule table, named regel_ and the
// rule id. Every body takes the run's controller (the MainValidatorController of the run, seen as
// its RuntimeController) and the form index of its caller: {0} or {1} from the rule sequences, the
// changed occurrence's {instance, row} from a partial check. Bodies are defined in one source file
// per topic (Regeln<Topic>.cpp); a rule whose body is not written yet is declared only, and
// nothing calls it.
class R_tarq_50_2020 {
public:
    using enum RegelId;

    // The metadata is the caller's and outlives the rule set.
    explicit R_tarq_50_2020(Meta_tarq_50_2020& meta) : meta_(&meta) {}

#define REGEL(id, container, art, anker, nummer, meldung)                                                    \
    void regel_##id(vindelrules_39_0::RuntimeController& ctx, const std::vector<long>& formIndex);
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL

private:
    // The tax year of the module metadata ("VZ", "2020"), for the bodies that compare with it.
    const std::string& steuerjahr() const;

    Meta_tarq_50_2020* meta_;
};

} // namespace tarq_50_2020
