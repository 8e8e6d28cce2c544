// Completeness of the calculation of the tax to pay (lines 152 to 169): an amount of the
// calculation given without any of the lines it is computed from, lines given without the amount
// computed from them, and the advance payments due, which are always to be given.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// ---- An amount without the lines it is computed from (reported on the amount) ----

void R_tarq_50_2020::regel_USt_30905(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30905);
    static const auto zwischensumme = Regel::felder({"3009801"});
    static const auto zeilen152bis156 =
        Regel::felder({"3009201", "3009401", "3009501", "3009502", "3009602"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(zwischensumme, s) && r.alleLeer(zeilen152bis156, s);
    });
}

void R_tarq_50_2020::regel_USt_30907(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30907);
    static const auto verbleibend = Regel::felder({"3010201"});
    static const auto zeilen157bis159 = Regel::felder({"3009801", "3009901", "3010001"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(verbleibend, s) && r.alleLeer(zeilen157bis159, s);
    });
}

void R_tarq_50_2020::regel_USt_30909(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30909);
    static const auto umsatzsteuer = Regel::felder({"3010601"});
    static const auto zeilen160bis164 =
        Regel::felder({"3010201", "3009701", "3010301", "3010401", "3010501"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(umsatzsteuer, s) && r.alleLeer(zeilen160bis164, s);
    });
}

// A remaining amount of 0 needs no lines 165 and 166.
void R_tarq_50_2020::regel_USt_30910(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30910);
    static const auto verbleibend = Regel::einzelfeld("3011101");
    static const auto zeilen165und166 = Regel::felder({"3010601", "3010602"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(verbleibend, s) &&
               r.vergleiche({r.zahl(verbleibend, s), konstante("0")}, Vergleich::UNGLEICH) &&
               r.alleLeer(zeilen165und166, s);
    });
}

// Unlike the remaining amount, a final payment of 0 is reported too.
void R_tarq_50_2020::regel_USt_30911(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30911);
    static const auto abschlusszahlung = Regel::felder({"3011401"});
    static const auto zeilen167und168 = Regel::felder({"3011101", "3011301"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(abschlusszahlung, s) && r.alleLeer(zeilen167und168, s);
    });
}

// ---- Lines without the amount computed from them (reported on the amount) ----

void R_tarq_50_2020::regel_USt_30912(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30912);
    static const auto zeilen152bis156 =
        Regel::felder({"3009201", "3009401", "3009501", "3009502", "3009602"});
    static const auto zwischensumme = Regel::felder({"3009801"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(zeilen152bis156, s) && r.alleLeer(zwischensumme, s);
    });
}

void R_tarq_50_2020::regel_USt_30913(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30913);
    static const auto zeilen157bis159 = Regel::felder({"3009801", "3009901", "3010001"});
    static const auto verbleibend = Regel::felder({"3010201"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(zeilen157bis159, s) && r.alleLeer(verbleibend, s);
    });
}

void R_tarq_50_2020::regel_USt_30914(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30914);
    static const auto zeilen160bis164 =
        Regel::felder({"3010201", "3009701", "3010301", "3010401", "3010501"});
    static const auto umsatzsteuer = Regel::felder({"3010601"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(zeilen160bis164, s) && r.alleLeer(umsatzsteuer, s);
    });
}

// ---- Always to be given ----

void R_tarq_50_2020::regel_USt_30915(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30915);
    static const auto vorauszahlungssoll = Regel::felder({"3011301"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(vorauszahlungssoll, s); });
}

} // namespace tarq_50_2020
