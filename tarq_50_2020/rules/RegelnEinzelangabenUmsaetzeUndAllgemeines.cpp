// Single entries of the sales and general sections: a tax of 0 on a base other than 0 at other tax
// rates (a hint), and the flag for supplementary information given without its text or the reverse.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30916(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30916);
    static const auto bemessungsgrundlage = Regel::feld("3005001");
    static const auto steuer = Regel::feld("3005002");
    static const auto beide = Regel::liste({bemessungsgrundlage, steuer});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(beide, s) &&
               r.vergleiche({r.zahl(bemessungsgrundlage, s), konstante("0")}, Vergleich::UNGLEICH) &&
               r.vergleiche({r.zahl(steuer, s), konstante("0")}, Vergleich::GLEICH);
    });
}

// A field that cannot be evaluated is left out: the other one alone does not hold.
void R_tarq_50_2020::regel_USt_30917(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30917);
    static const auto kennzeichenUndText = Regel::felder({"3002201", "3002202"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(kennzeichenUndText, s); });
}

} // namespace tarq_50_2020
