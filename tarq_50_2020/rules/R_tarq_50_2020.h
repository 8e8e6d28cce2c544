#pragma once

#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/interfaces/IValidatorIntern.h"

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
// per topic (Regeln<Topic>.cpp, beside the topic's rows in Regeln<Topic>.def).
//
// As the runtime's IValidatorIntern it runs the fixed rule sequences of a full run
// (pruefeAlleRegeln, RegelFolgen.cpp) and the rules of the changed fields in a partial check
// (pruefeTeilvalidierung, TVCheck_tarq_50_2020.cpp). It keeps no state between runs, so concurrent
// runs share it read-only.
class R_tarq_50_2020 : public vindelrules_39_0::IValidatorIntern {
public:
    using enum RegelId;

    // The metadata is the caller's and outlives the rule set.
    explicit R_tarq_50_2020(Meta_tarq_50_2020& meta) : meta_(&meta) {}

#define REGEL(id, ...)                                                                                       \
    void regel_##id(vindelrules_39_0::RuntimeController& ctx, const std::vector<long>& formIndex);
#include "tarq_50_2020/rules/Regeln.def"
#undef REGEL

    // Nothing to prepare in this module.
    void vorbereiten(vindelrules_39_0::MainValidatorController&) override {}
    // A rule kind other than FEHLER, HINWEIS and ALLE raises std::runtime_error
    // "Regelart <kind> wird nicht unterstuetzt." before any rule runs.
    void pruefeAlleRegeln(vindelrules_39_0::MainValidatorController& controller,
                          const vindelrules_39_0::ValidierungsModus& modus) override;
    void pruefeTeilvalidierung(vindelrules_39_0::MainValidatorController& controller,
                               const vindelrules_39_0::ValidierungsModus& modus,
                               const vindelrules_39_0::TeilvalidierungsAusloeser& ausloeser) override;

private:
    // The tax year of the module metadata ("VZ", "2020"), for the bodies that compare with it.
    const std::string& steuerjahr() const;

    Meta_tarq_50_2020* meta_;
};

} // namespace tarq_50_2020
