// Entries not allowed for a small business: once a small-business turnover of 2019 or 2020 is
// given, each rule reports the entries of its section that such a business may not make. The
// section is looked at only when a turnover is given.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The small-business turnovers of 2019 and 2020.
TemplateListe kleinunternehmer() {
    return Regel::felder({"3002301", "3002401"});
}

} // namespace

// Lines 38 to 43, 45 (base and tax), 56 and 57.
void R_tarq_50_2020::regel_USt_30700(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30700);
    static const auto umsaetze = kleinunternehmer();
    static const auto steuerpflichtigeUmsaetze = Regel::felder(
        {"3003303", "3003304", "3003405", "3003406", "3003505", "3003506", "3004401", "3004402", "3003703",
         "3003704", "3003803", "3003804", "3005001", "3005002", "3102901", "3102801"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.einerBelegt(steuerpflichtigeUmsaetze, s);
    });
}

// Lines 122 to 128 and 130; the input tax on new vehicles (line 129) is allowed.
void R_tarq_50_2020::regel_USt_30705(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30705);
    static const auto umsaetze = kleinunternehmer();
    static const auto vorsteuer = Regel::felder(
        {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006801"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(umsaetze, s) && r.einerBelegt(vorsteuer, s); });
}

// Two boxes of line 141; the change of the taxation form (its third box) is allowed.
void R_tarq_50_2020::regel_USt_30710(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30710);
    static const auto umsaetze = kleinunternehmer();
    static const auto berichtigungsgruende = Regel::felder({"3007801", "3007802"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.einerBelegt(berichtigungsgruende, s);
    });
}

// Lines 142 to 145: a change of use.
void R_tarq_50_2020::regel_USt_30720(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30720);
    static const auto umsaetze = kleinunternehmer();
    static const auto nutzungsaenderung =
        Regel::felder({"3007901", "3008001", "3008202", "3008401", "3008402"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.einerBelegt(nutzungsaenderung, s);
    });
}

// Lines 147 to 150, the amounts deductible afterwards.
void R_tarq_50_2020::regel_USt_30725(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30725);
    static const auto umsaetze = kleinunternehmer();
    static const auto nachtraeglichAbziehbar = Regel::felder({"3008701", "3008801", "3008803", "3008901"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.einerBelegt(nachtraeglichAbziehbar, s);
    });
}

// Lines 159 and 166 of the calculation of the tax.
void R_tarq_50_2020::regel_USt_30730(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30730);
    static const auto umsaetze = kleinunternehmer();
    static const auto berechnung = Regel::felder({"3010001", "3010602"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(umsaetze, s) && r.einerBelegt(berechnung, s); });
}

// Lines 67 to 71 and 77 of the tax-free turnover.
void R_tarq_50_2020::regel_USt_30735(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30735);
    static const auto umsaetze = kleinunternehmer();
    static const auto steuerfreieUmsaetze = Regel::felder(
        {"3103801", "3103901", "3103902", "3104001", "3104101", "3104201", "3104901", "3104902"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.einerBelegt(steuerfreieUmsaetze, s);
    });
}

// Line 104: turnover treated as taxable by waiving an exemption.
void R_tarq_50_2020::regel_USt_30740(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30740);
    static const auto umsaetze = kleinunternehmer();
    static const auto verzicht = Regel::felder({"3105201"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(umsaetze, s) && r.alleBelegt(verzicht, s); });
}

// Line 105: turnover whose tax the recipient owes.
void R_tarq_50_2020::regel_USt_30745(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30745);
    static const auto umsaetze = kleinunternehmer();
    static const auto steuerschuldner = Regel::felder({"3105301"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(umsaetze, s) && r.alleBelegt(steuerschuldner, s);
    });
}

// Line 115: the domestic share of cross-border passenger air transport.
void R_tarq_50_2020::regel_USt_30755(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30755);
    static const auto umsaetze = kleinunternehmer();
    static const auto luftverkehr = Regel::felder({"3106001"});
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(umsaetze, s) && r.alleBelegt(luftverkehr, s); });
}

// The annex UN of entrepreneurs resident abroad.
void R_tarq_50_2020::regel_USt_30760(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30760);
    static const auto umsaetze = kleinunternehmer();
    r.pruefe(
        [&](const IterationState& s) { return r.einerBelegt(umsaetze, s) && r.containerVorhanden("UN", s); });
}

} // namespace tarq_50_2020
