// Sums not carried into the calculation of the tax: a sum given earlier in the form while the line
// of the calculation that takes it over is empty.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// Each rule is the mirror image of one in RegelnBerechnungszeilenOhneSumme.cpp: the same two
// fields, with the filled and the empty side exchanged. A condition that turns true inside pruefe
// is the finding; if both fields are empty or both are filled, nothing is reported here, and
// unequal amounts are left to RegelnSummenUebertragen.cpp. The pair 3202102 and 3010602 of the
// annex UN is not among these rules, as regel_USt_30225 handles it.
void R_tarq_50_2020::regel_USt_30142(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30142);
    static const auto summe = Regel::felder({"3006001"});
    static const auto zeile = Regel::felder({"3009201"});
    // A sum of 700 in 3006001 with 3009201 empty is a finding. Once the line holds any value this
    // rule is silent, and regel_USt_30232 compares the two.
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30146(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30146);
    static const auto summe = Regel::felder({"3102601"});
    static const auto zeile = Regel::felder({"3009502"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30150(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30150);
    static const auto summe = Regel::felder({"3006901"});
    static const auto zeile = Regel::felder({"3009901"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

// For a small business, filling 3010001 ends this finding but triggers regel_USt_30730, while the
// sum 3008901 itself already triggers regel_USt_30725.
void R_tarq_50_2020::regel_USt_30160(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30160);
    static const auto summe = Regel::felder({"3008901"});
    static const auto zeile = Regel::felder({"3010001"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30170(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30170);
    static const auto summe = Regel::felder({"3008902"});
    static const auto zeile = Regel::felder({"3009701"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30180(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30180);
    static const auto summe = Regel::felder({"3101501"});
    static const auto zeile = Regel::felder({"3009401"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30190(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30190);
    static const auto summe = Regel::felder({"3102401"});
    static const auto zeile = Regel::felder({"3009501"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

// Whether the sum has single amounts behind it is not asked here. If 3102805 is empty too,
// regel_USt_30801 reports the same sum independently.
void R_tarq_50_2020::regel_USt_30193(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30193);
    static const auto summe = Regel::felder({"3102904"});
    static const auto zeile = Regel::felder({"3009602"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

} // namespace tarq_50_2020
