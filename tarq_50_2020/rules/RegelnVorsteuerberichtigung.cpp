// Hints on the correction of the input-tax deduction (lines 137 to 149): a change of circumstances
// declared without its correction amounts or its kind of change, and the reverse, in pairs. The
// details of a change of use count only for a business that is no small business (lines 33 and 34
// empty).
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// ---- Line 137 and its corrections in line 147 ----

void R_tarq_50_2020::regel_USt_30925(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30925);
    // alleBelegt on this list of one means that the field is given. With a second number added, it
    // would ask for both at once.
    static const auto geaendert = Regel::felder({"3007601"});
    // Either field satisfies the rule: with 3008702 filled and 3008701 empty, alleLeer is false
    // and no hint appears. The two fields feed different sums, 3008901 and 3008902.
    static const auto berichtigung = Regel::felder({"3008701", "3008702"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(geaendert, s) && r.alleLeer(berichtigung, s); });
}

// The reverse of regel_USt_30925, so einerBelegt replaces alleBelegt: one of the two corrections
// is enough to require 3007601. With both sides given or both sides empty, neither rule holds.
void R_tarq_50_2020::regel_USt_30926(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30926);
    static const auto berichtigung = Regel::felder({"3008701", "3008702"});
    static const auto geaendert = Regel::felder({"3007601"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(berichtigung, s) && r.alleLeer(geaendert, s); });
}

// ---- Line 138 and its corrections in line 148 ----

void R_tarq_50_2020::regel_USt_30927(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30927);
    static const auto geaendert = Regel::felder({"3008501"});
    static const auto berichtigung = Regel::felder({"3008801", "3008802"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(geaendert, s) && r.alleLeer(berichtigung, s); });
}

// The reverse of regel_USt_30927, using the same fields with the tests swapped.
void R_tarq_50_2020::regel_USt_30928(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30928);
    static const auto berichtigung = Regel::felder({"3008801", "3008802"});
    static const auto geaendert = Regel::felder({"3008501"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(berichtigung, s) && r.alleLeer(geaendert, s); });
}

// ---- Line 139 and its corrections in line 149 ----

void R_tarq_50_2020::regel_USt_30929(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30929);
    static const auto geaendert = Regel::felder({"3008601"});
    static const auto berichtigung = Regel::felder({"3008803", "3008804"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(geaendert, s) && r.alleLeer(berichtigung, s); });
}

// The reverse of regel_USt_30929: 3008803 or 3008804 without 3008601.
void R_tarq_50_2020::regel_USt_30930(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30930);
    static const auto berichtigung = Regel::felder({"3008803", "3008804"});
    static const auto geaendert = Regel::felder({"3008601"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(berichtigung, s) && r.alleLeer(geaendert, s); });
}

// ---- Lines 137 to 139 and the kind of change in lines 141 and 142 ----

void R_tarq_50_2020::regel_USt_30931(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30931);
    // The three changes are taken together and not matched one by one with the kinds: 3007601 and
    // 3008501 with 3007901 as the sole kind give no hint.
    static const auto geaendert = Regel::felder({"3007601", "3008501", "3008601"});
    static const auto wodurch = Regel::felder({"3007801", "3007802", "3007803", "3007901"});
    r.pruefe([&](const IterationState& s) { return r.einerBelegt(geaendert, s) && r.alleLeer(wodurch, s); });
}

// The reverse of regel_USt_30931: a kind of change is reported only if all three change fields are
// empty.
void R_tarq_50_2020::regel_USt_30932(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30932);
    static const auto wodurch = Regel::felder({"3007801", "3007802", "3007803", "3007901"});
    static const auto geaendert = Regel::felder({"3007601", "3008501", "3008601"});
    r.pruefe([&](const IterationState& s) { return r.einerBelegt(wodurch, s) && r.alleLeer(geaendert, s); });
}

// ---- The change of use (line 142) and its details in lines 143 to 145 ----

void R_tarq_50_2020::regel_USt_30933(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30933);
    static const auto kleinunternehmer = Regel::felder({"3002301", "3002401"});
    static const auto nutzungsaenderung = Regel::felder({"3007901"});
    // The text field 3008402 is not a detail here. With 3007901 and 3008402 given and the three
    // details empty, this rule and regel_USt_30936 both hold.
    static const auto einzelheiten = Regel::felder({"3008001", "3008202", "3008401"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(kleinunternehmer, s) && r.alleBelegt(nutzungsaenderung, s) &&
               r.alleLeer(einzelheiten, s);
    });
}

// The reverse of regel_USt_30933. The other kinds of change, 3007801 to 3007803, do not replace
// 3007901 here.
void R_tarq_50_2020::regel_USt_30934(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30934);
    static const auto kleinunternehmer = Regel::felder({"3002301", "3002401"});
    static const auto einzelheiten = Regel::felder({"3008001", "3008202", "3008401"});
    static const auto nutzungsaenderung = Regel::felder({"3007901"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(kleinunternehmer, s) && r.einerBelegt(einzelheiten, s) &&
               r.alleLeer(nutzungsaenderung, s);
    });
}

// ---- The cross for other reasons and their text (line 145) ----

void R_tarq_50_2020::regel_USt_30935(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30935);
    static const auto kleinunternehmer = Regel::felder({"3002301", "3002401"});
    // The cross is also one of the details in regel_USt_30934. Given without 3007901 and without
    // its text, it makes both rules hold.
    static const auto andereGruende = Regel::felder({"3008401"});
    static const auto gruende = Regel::felder({"3008402"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(kleinunternehmer, s) && r.alleBelegt(andereGruende, s) && r.alleLeer(gruende, s);
    });
}

// The reverse of regel_USt_30935: the text is given but the cross is not. The other details,
// 3008001 and 3008202, make no difference.
void R_tarq_50_2020::regel_USt_30936(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30936);
    static const auto kleinunternehmer = Regel::felder({"3002301", "3002401"});
    static const auto gruende = Regel::felder({"3008402"});
    static const auto andereGruende = Regel::felder({"3008401"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(kleinunternehmer, s) && r.alleBelegt(gruende, s) && r.alleLeer(andereGruende, s);
    });
}

} // namespace tarq_50_2020
