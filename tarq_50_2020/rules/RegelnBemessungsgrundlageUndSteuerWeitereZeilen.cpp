// Base and tax given together, further lines: in each line the base without tax and the tax are
// given both or neither; a line holding only one of them is reported on its base.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// A finding needs exactly one of 3005001 and 3005002. That it appears on the base is set by the
// anchor in the rule's table row, not by the order of the list.
void R_tarq_50_2020::regel_USt_30091(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30091);
    static const auto l = Regel::felder({"3005001", "3005002"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Two empty fields pass, so a declaration that does not use this line gets no finding.
void R_tarq_50_2020::regel_USt_30101(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30101);
    static const auto l = Regel::felder({"3005301", "3005302"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Presence decides, not the amounts: 3005701 and 3005702 may hold values that do not fit each
// other without a finding here.
void R_tarq_50_2020::regel_USt_30113(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30113);
    static const auto l = Regel::felder({"3005701", "3005702"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Second pair beside 3101301 and 3101302 of 30670; filling one pair does not call for the other.
void R_tarq_50_2020::regel_USt_30115(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30115);
    static const auto l = Regel::felder({"3101303", "3101304"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Kept apart from 30115, since a list of all four fields would report a declaration that fills
// only one of the two lines.
void R_tarq_50_2020::regel_USt_30120(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30120);
    static const auto l = Regel::felder({"3101401", "3101402"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Covers 3102303 and 3102304 only; a gap in 3102301 and 3102302 is found by 30672.
void R_tarq_50_2020::regel_USt_30125(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30125);
    static const auto l = Regel::felder({"3102303", "3102304"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Here the pair begins at 3102804, not at an odd last digit as in the other rules of this group.
void R_tarq_50_2020::regel_USt_30131(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30131);
    static const auto l = Regel::felder({"3102804", "3102805"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

void R_tarq_50_2020::regel_USt_30137(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30137);
    static const auto l = Regel::felder({"3102205", "3102206"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// Third pair with the prefix 31023, after those of 30672 and 30125; each is judged on its own, so
// several findings can arise together.
void R_tarq_50_2020::regel_USt_30139(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30139);
    static const auto l = Regel::felder({"3102307", "3102308"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

// As above, 3102503 without 3102504 is reported, and so is the reverse.
void R_tarq_50_2020::regel_USt_30147(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30147);
    static const auto l = Regel::felder({"3102503", "3102504"});
    r.pruefe([&](const IterationState& s) { return r.teilweiseBelegt(l, s); });
}

} // namespace tarq_50_2020
