// Sums given without single amounts, in the sections on acquisitions, outsourcing, triangular
// transactions, services under paragraph 13b and tax-free turnover: the sum holds a value while
// every single amount it collects is empty. Only presence counts, not the sum's value; the text
// fields naming a paragraph of the law are no single amounts.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30800(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30800);
    static const auto summe = Regel::felder({"3101501"});
    static const auto einzelbetraege = Regel::felder({"3100903", "3101302", "3101304", "3101402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30801(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30801);
    static const auto summe = Regel::felder({"3102904"});
    static const auto einzelbetraege = Regel::felder({"3102805"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30802(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30802);
    static const auto summe = Regel::felder({"3102401"});
    static const auto einzelbetraege = Regel::felder({"3101702", "3102302", "3102304"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30803(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30803);
    static const auto summe = Regel::felder({"3102601"});
    static const auto einzelbetraege = Regel::felder({"3102206", "3102308", "3102504"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30804(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30804);
    static const auto summe = Regel::felder({"3104201"});
    static const auto einzelbetraege = Regel::felder({"3103801", "3103902", "3104001", "3104101"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

void R_tarq_50_2020::regel_USt_30805(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30805);
    static const auto summe = Regel::felder({"3104601"});
    static const auto einzelbetraege = Regel::felder({"3104401", "3104502"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(einzelbetraege, s); });
}

} // namespace tarq_50_2020
