// Completeness of the tax bases: a declaration with general entries but none of the numbered
// amount fields from which the tax is computed. A remaining tax and a final amount both given as 0
// count as a declaration without turnover and are not reported.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The field is given with a value other than 0; the literal is built afresh, before the field is
// read.
bool ungleichNull(const Regel& r, const Einzelfeld& feld, const IterationState& s) {
    if (!r.alleBelegt(feld, s))
        return false;
    const auto null = konstante("0");
    return r.vergleiche({r.zahl(feld, s), null}, Vergleich::UNGLEICH);
}

} // namespace

void R_tarq_50_2020::regel_USt_30449(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30449);
    // The remaining tax or surplus and the final payment or refund claim.
    static const auto verbleibend = Regel::einzelfeld("3011101");
    static const auto abschluss = Regel::einzelfeld("3011401");
    static const auto allgemein =
        Regel::liste({Regel::feld("3000601"), Regel::feld("3001701"), Regel::feld("3001401"),
                      Regel::feld("3001402"), Regel::feld("3001501"), Regel::feld("3001801"),
                      Regel::feld("3002201"), Regel::feld("3002203"), verbleibend, abschluss});
    // The 80 numbered fields relevant for the calculation, by section of the form and the annex UN.
    static const auto verkennziffert = Regel::felder(
        {// small businesses; taxable turnover at 19 and 7 percent
         "3002301", "3002401", "3003303", "3003405", "3003505", "3004401", "3003703", "3003803",
         // other rates, agriculture and forestry, change of the form of taxation or of the rate
         "3005001", "3005002", "3005201", "3005301", "3005302", "3005003", "3005701", "3005702", "3005801",
         "3102901", "3102801", "3005901",
         // input tax
         "3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801",
         // input-tax corrections under paragraph 15a
         "3007301", "3007601", "3008501", "3008601", "3008901", "3008902",
         // calculation of the tax
         "3010301", "3010401", "3010501",
         // intra-Community acquisitions and triangular transactions
         "3100901", "3100902", "3101301", "3101303", "3101304", "3101401", "3101402", "3101801", "3101701",
         "3102301", "3102303", "3102304",
         // recipient as tax debtor, outsourcing
         "3102205", "3102206", "3102307", "3102308", "3102503", "3102504", "3102804", "3102805",
         // tax-free turnover
         "3103301", "3103401", "3103501", "3104201", "3104401", "3104502", "3104902",
         // supplementary data on turnover
         "3105301", "3105501", "3105601", "3105101", "3105102", "3105602", "3105702", "3105801", "3105901",
         "3106001",
         // annex UN
         "3201101", "3201902", "3202002", "3201901", "3202905"});
    r.pruefe([&](const IterationState& s) {
        // Not both of the remaining tax and the final amount given as 0.
        const bool nichtBeideNull = ungleichNull(r, verbleibend, s) || ungleichNull(r, abschluss, s) ||
                                    r.alleLeer(verbleibend, s) || r.alleLeer(abschluss, s);
        return nichtBeideNull && r.einerBelegt(allgemein, s) && r.alleLeer(verkennziffert, s);
    });
}

} // namespace tarq_50_2020
