// Sums of the tax, the input tax, the input-tax corrections and the creditable amounts of the annex
// UN given although none of the single amounts that make them up is: each rule reports its sum.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30900(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30900);
    static const auto summe = Regel::felder({"3006001"});
    static const auto einzelbetraege =
        Regel::felder({"3003304", "3003406", "3003506", "3004402", "3003704", "3003804", "3005002", "3005302",
                       "3005004", "3005702", "3102901", "3005901"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30901(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30901);
    static const auto summe = Regel::felder({"3006901"});
    static const auto einzelbetraege = Regel::felder(
        {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

// Only the subsequently deductible corrections of lines 147 to 149 make up this sum.
void R_tarq_50_2020::regel_USt_30902(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30902);
    static const auto summe = Regel::felder({"3008901"});
    static const auto einzelbetraege = Regel::felder({"3008701", "3008801", "3008803"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

// Only the repayable corrections of lines 147 to 149 make up this sum.
void R_tarq_50_2020::regel_USt_30903(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30903);
    static const auto summe = Regel::felder({"3008902"});
    static const auto einzelbetraege = Regel::felder({"3008702", "3008802", "3008804"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30950_UN(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30950_UN);
    static const auto summe = Regel::felder({"3202102"});
    static const auto einzelbetraege = Regel::felder({"3201902", "3202002"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

} // namespace tarq_50_2020
