// Calculation lines whose source sum is empty: a line of the calculation of the tax to pay holds an
// amount while the sum that is carried into it is empty. The values are not compared here.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30452(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30452);
    // The lists hold field numbers only and nothing from ctx, so they can be static: the first
    // call builds them and later calls reuse them.
    static const auto zeile = Regel::felder({"3009201"});
    static const auto summe = Regel::felder({"3006001"});
    // With 3009201 holding 500 and 3006001 empty this is true. With 500 against 700 the second
    // test fails, and regel_USt_30232 reports the difference instead.
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30460(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30460);
    static const auto zeile = Regel::felder({"3009901"});
    static const auto summe = Regel::felder({"3006901"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

// Its sum 3008901 differs from 3008902 of the next rule only in the last digit, yet the two go to
// different lines: 3010001 here, 3009701 there.
void R_tarq_50_2020::regel_USt_30470(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30470);
    static const auto zeile = Regel::felder({"3010001"});
    static const auto summe = Regel::felder({"3008901"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30480(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30480);
    static const auto zeile = Regel::felder({"3009701"});
    static const auto summe = Regel::felder({"3008902"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30490(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30490);
    static const auto zeile = Regel::felder({"3009401"});
    static const auto summe = Regel::felder({"3101501"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30500(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30500);
    static const auto zeile = Regel::felder({"3009501"});
    static const auto summe = Regel::felder({"3102401"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30503(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30503);
    static const auto zeile = Regel::felder({"3009502"});
    static const auto summe = Regel::felder({"3102601"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

void R_tarq_50_2020::regel_USt_30540(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30540);
    static const auto zeile = Regel::felder({"3009602"});
    static const auto summe = Regel::felder({"3102904"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

// Line 166 against the sum of the annex UN, reported on that sum, also when the annex is absent.
void R_tarq_50_2020::regel_USt_30545_UN(RuntimeController& ctx, const std::vector<long>&) {
    // Both counterparts of this pair, regel_USt_30225 and regel_USt_30313, are in
    // RegelnSummenUebertragen.cpp. regel_USt_30730 tests 3010602 as well, so with a small-business
    // turnover both findings can appear together.
    Regel r(ctx, USt_30545_UN);
    static const auto zeile = Regel::felder({"3010602"});
    static const auto summe = Regel::felder({"3202102"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zeile, s) && r.alleLeer(summe, s); });
}

} // namespace tarq_50_2020
