// Sums not carried into the calculation of the tax: a sum given earlier in the form while the line
// of the calculation that takes it over is empty.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30142(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30142);
    const auto summe = r.felder({"3006001"});
    const auto zeile = r.felder({"3009201"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30146(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30146);
    const auto summe = r.felder({"3102601"});
    const auto zeile = r.felder({"3009502"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30150(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30150);
    const auto summe = r.felder({"3006901"});
    const auto zeile = r.felder({"3009901"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30160(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30160);
    const auto summe = r.felder({"3008901"});
    const auto zeile = r.felder({"3010001"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30170(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30170);
    const auto summe = r.felder({"3008902"});
    const auto zeile = r.felder({"3009701"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30180(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30180);
    const auto summe = r.felder({"3101501"});
    const auto zeile = r.felder({"3009401"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30190(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30190);
    const auto summe = r.felder({"3102401"});
    const auto zeile = r.felder({"3009501"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30193(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30193);
    const auto summe = r.felder({"3102904"});
    const auto zeile = r.felder({"3009602"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

} // namespace tarq_50_2020
