// Anlage FV, the represented entrepreneurs: one row per entrepreneur (name, address, sum of the tax
// bases) and the total of all these sums. The two row rules walk the rows the data holds (narrowed
// to the row of a partial check); the others see every row at once through templates of all rows.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_2020_31000_FV(RuntimeController& ctx, const std::vector<long>& formIndex) {
    auto r = Regel::zeilenweise(ctx, USt_2020_31000_FV, formIndex);
    static const auto zeile = Regel::felder({"3300201", "3300202", "3300204"}, Muster::ZEILE);
    r.pruefe([&](const IterationState& s) { return r.einerBelegt(zeile, s) && r.teilweiseBelegt(zeile, s); });
}

void R_tarq_50_2020::regel_USt_2020_31001_FV(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_31001_FV);
    static const auto zeilen = Regel::felder({"3300201", "3300202", "3300204"}, Muster::ALLE_ZEILEN);
    r.pruefe([&](const IterationState& s) { return r.containerVorhanden("FV", s) && r.alleLeer(zeilen, s); });
}

void R_tarq_50_2020::regel_USt_2020_31002_FV(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_31002_FV);
    static const auto gesamt = Regel::einzelfeld("3300301");
    static const auto einzelne = Regel::felder({"3300204"}, Muster::ALLE_ZEILEN);
    r.pruefe([&](const IterationState& s) {
        if (!r.alleBelegt(gesamt, s) || !r.einerBelegt(einzelne, s))
            return false;
        // The sum of the rows is taken before the total is read.
        const auto summeDerZeilen = r.summe(einzelne, s);
        return r.vergleiche({r.zahl(gesamt, s), summeDerZeilen}, Vergleich::UNGLEICH);
    });
}

void R_tarq_50_2020::regel_USt_2020_31003_FV(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_31003_FV);
    static const auto einzelne = Regel::felder({"3300204"}, Muster::ALLE_ZEILEN);
    static const auto gesamt = Regel::felder({"3300301"});
    r.pruefe([&](const IterationState& s) { return r.einerBelegt(einzelne, s) && r.alleLeer(gesamt, s); });
}

void R_tarq_50_2020::regel_USt_2020_31004_FV(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_31004_FV);
    static const auto gesamt = Regel::felder({"3300301"});
    static const auto einzelne = Regel::felder({"3300204"}, Muster::ALLE_ZEILEN);
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(gesamt, s) && r.alleLeer(einzelne, s); });
}

void R_tarq_50_2020::regel_USt_2020_31005_FV(RuntimeController& ctx, const std::vector<long>& formIndex) {
    auto r = Regel::zeilenweise(ctx, USt_2020_31005_FV, formIndex);
    static const auto name = Regel::felder({"3300201"}, Muster::ZEILE);
    r.pruefe([&](const IterationState& s) { return r.zeilenNichtAufsteigend(name, s); });
}

} // namespace tarq_50_2020
