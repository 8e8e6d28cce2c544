// Sums carried into the calculation of the tax: a line of the calculation whose value differs from
// the sum it takes over, and the creditable amounts of the annex UN not carried over at all. Every
// rule reports on the line of the calculation.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The line of the calculation differs from the sum it takes over (no tolerance). The sum is read
// before the line.
bool weichtVonDerSummeAb(const Regel& r, const RtIdentifierTemplate& zeile, const RtIdentifierTemplate& summe,
                         const IterationState& s) {
    // A statement of its own fixes the order: inside the braced list below, the elements are
    // evaluated from left to right, so the line would be read first.
    const auto uebertragen = r.zahl(summe, s);
    // A line of 1200 against a sum of 1201 is already a difference, unlike in the rules for tax
    // against base, which allow 1 euro. Callers must first make sure that both fields are filled,
    // because this function does not test for empty ones.
    return r.vergleiche({r.zahl(zeile, s), uebertragen}, Vergleich::UNGLEICH);
}

} // namespace

// The only rule here that tests presence instead of amounts: the sum of the annex is filled and
// its line is empty. It is the reverse of regel_USt_30545_UN, and regel_USt_30313 takes over once
// both are filled.
void R_tarq_50_2020::regel_USt_30225(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30225);
    static const auto summe = Regel::felder({"3202102"});
    static const auto zeile = Regel::felder({"3010602"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(summe, s) && r.alleLeer(zeile, s); });
}

void R_tarq_50_2020::regel_USt_30232(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30232);
    // An Einzelfeld rather than a list from Regel::felder, because the same object serves the
    // presence test and, as a single field, the reading of its amount.
    static const auto zeile = Regel::einzelfeld("3009201");
    static const auto summe = Regel::einzelfeld("3006001");
    r.pruefe([&](const IterationState& s) {
        // The order matters: && stops at the first false, so the amounts are read only when both
        // fields are filled. Without the two tests an empty field would enter the comparison and
        // repeat what regel_USt_30452 or regel_USt_30142 already reports.
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

void R_tarq_50_2020::regel_USt_30240(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30240);
    static const auto zeile = Regel::einzelfeld("3009901");
    static const auto summe = Regel::einzelfeld("3006901");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

// Compares the deductible corrections only; the repayable ones in 3008902 have their own line and
// are compared in the next rule. The two sums are not offset against each other.
void R_tarq_50_2020::regel_USt_30250(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30250);
    static const auto zeile = Regel::einzelfeld("3010001");
    static const auto summe = Regel::einzelfeld("3008901");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

void R_tarq_50_2020::regel_USt_30260(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30260);
    static const auto zeile = Regel::einzelfeld("3009701");
    static const auto summe = Regel::einzelfeld("3008902");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

void R_tarq_50_2020::regel_USt_30270(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30270);
    static const auto zeile = Regel::einzelfeld("3009401");
    static const auto summe = Regel::einzelfeld("3101501");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

void R_tarq_50_2020::regel_USt_30280(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30280);
    static const auto zeile = Regel::einzelfeld("3009501");
    static const auto summe = Regel::einzelfeld("3102401");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

// The fields differ from those of the rule above in few digits: 3009502 belongs to 3102601,
// 3009501 to 3102401. A mix-up would compare unrelated amounts and still compile.
void R_tarq_50_2020::regel_USt_30283(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30283);
    static const auto zeile = Regel::einzelfeld("3009502");
    static const auto summe = Regel::einzelfeld("3102601");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

void R_tarq_50_2020::regel_USt_30311(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30311);
    static const auto zeile = Regel::einzelfeld("3009602");
    static const auto summe = Regel::einzelfeld("3102904");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

// Needs a filled sum in the annex UN. If that sum is empty while 3010602 is filled, this rule
// stays silent and regel_USt_30545_UN reports.
void R_tarq_50_2020::regel_USt_30313(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30313);
    static const auto zeile = Regel::einzelfeld("3010602");
    static const auto summe = Regel::einzelfeld("3202102");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zeile, s) && r.alleBelegt(summe, s) && weichtVonDerSummeAb(r, zeile, summe, s);
    });
}

} // namespace tarq_50_2020
