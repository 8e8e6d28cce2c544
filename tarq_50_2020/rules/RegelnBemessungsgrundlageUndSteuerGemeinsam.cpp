// Base and tax given together: in the lines at 19, 7 and 8.3 percent the base without tax and the
// tax are given both or neither; a line holding only one of them is reported on its tax, also when
// it is the tax that is missing.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// Partly given means one field of the two: 3003303 alone or 3003304 alone is reported, both or
// none pass. The rules below follow the same pattern.
void R_tarq_50_2020::regel_USt_30649(RuntimeController& ctx, const std::vector<long>&) {
    // The id selects the table row and with it the anchor and message, so it must be the one of
    // this function; a copied body with the old id would report under the other rule.
    Regel r(ctx, USt_30649);
    static const auto basisUndSteuer = Regel::felder({"3003303", "3003304"});
    // Only presence is tested; whether the tax matches the base is not looked at here.
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// Each line needs its own rule: in one joint list, a filled first line next to an unused second
// one would count as partly given and be reported.
void R_tarq_50_2020::regel_USt_30650(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30650);
    static const auto basisUndSteuer = Regel::felder({"3003405", "3003406"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// Independent of 30650: a gap in 3003505 and 3003506 is found whatever the line before holds.
void R_tarq_50_2020::regel_USt_30651(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30651);
    static const auto basisUndSteuer = Regel::felder({"3003505", "3003506"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

void R_tarq_50_2020::regel_USt_30652(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30652);
    static const auto basisUndSteuer = Regel::felder({"3004401", "3004402"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// The pair is 3003703 and 3003704; the position of the finding comes from the table row, not from
// this list.
void R_tarq_50_2020::regel_USt_30653(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30653);
    static const auto basisUndSteuer = Regel::felder({"3003703", "3003704"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

void R_tarq_50_2020::regel_USt_30654(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30654);
    static const auto basisUndSteuer = Regel::felder({"3003803", "3003804"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// 3005003 and 3005004 only; the neighbouring pair 3005001 and 3005002 belongs to 30091.
void R_tarq_50_2020::regel_USt_30655(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30655);
    static const auto basisUndSteuer = Regel::felder({"3005003", "3005004"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// This pair starts at an even last digit, 3100902, so field ids cannot be derived from a fixed
// pattern.
void R_tarq_50_2020::regel_USt_30669(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30669);
    static const auto basisUndSteuer = Regel::felder({"3100902", "3100903"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// The neighbouring fields 3101303 and 3101304 are checked by 30115.
void R_tarq_50_2020::regel_USt_30670(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30670);
    static const auto basisUndSteuer = Regel::felder({"3101301", "3101302"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// An unused line leaves both fields empty, which is not partly given, so no container has to be
// asked for first.
void R_tarq_50_2020::regel_USt_30671(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30671);
    static const auto basisUndSteuer = Regel::felder({"3101701", "3101702"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

// Neighbouring pairs have rules of their own: 3102303 and 3102304 in 30125, 3102307 and 3102308 in
// 30139.
void R_tarq_50_2020::regel_USt_30672(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30672);
    static const auto basisUndSteuer = Regel::felder({"3102301", "3102302"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(basisUndSteuer, s); });
}

} // namespace tarq_50_2020
