// Supplementary data on turnover: the sale of a business as a whole, the threshold of 10000 for
// telecommunication, broadcasting and electronic services to non-entrepreneurs in other member
// states (line 109 taxed at home, line 110 taxed abroad, never both), and whether the amounts of
// lines 106 and 109 are covered by the taxable turnover or, for a small business, by its turnover
// of 2020.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {
namespace {

// The small-business turnovers of 2019 and 2020.
TemplateListe kleinunternehmer() {
    return Regel::felder({"3002301", "3002401"});
}

// The field's amount compared with a decimal literal, the amount on the left.
bool betragVergleichtMit(const Regel& r, const RtIdentifierTemplate& betrag, const IterationState& s,
                         const char* literal, Vergleichsoperator code) {
    return r.vergleiche({r.zahl(betrag, s), konstante(literal)}, code);
}

} // namespace

void R_tarq_50_2020::regel_USt_30807(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30807);
    static const auto geschaeftsveraeusserung = Regel::felder({"3105602"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(geschaeftsveraeusserung, s); });
}

// Line 106 against lines 38 and 41.
void R_tarq_50_2020::regel_USt_30808(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30808);
    static const auto versandhandel = Regel::einzelfeld("3105501");
    static const auto umsaetze = kleinunternehmer();
    static const auto lieferungen19Und7 = Regel::felder({"3003303", "3004401"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(versandhandel, s) &&
               betragVergleichtMit(r, versandhandel, s, "0", Vergleich::UNGLEICH) &&
               r.alleLeer(umsaetze, s) &&
               r.vergleiche({r.summe(lieferungen19Und7, s), r.zahl(versandhandel, s)}, Vergleich::KLEINER);
    });
}

void R_tarq_50_2020::regel_USt_30809(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30809);
    static const auto inland = Regel::einzelfeld("3105101");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(inland, s) && betragVergleichtMit(r, inland, s, "10000", Vergleich::GROESSER);
    });
}

// Line 109 up to the threshold against lines 38 and 40.
void R_tarq_50_2020::regel_USt_30810(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30810);
    static const auto inland = Regel::einzelfeld("3105101");
    static const auto umsaetze = kleinunternehmer();
    static const auto leistungen19 = Regel::felder({"3003303", "3003505"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(inland, s) && betragVergleichtMit(r, inland, s, "0", Vergleich::UNGLEICH) &&
               betragVergleichtMit(r, inland, s, "10000", Vergleich::KLEINER_GLEICH) &&
               r.alleLeer(umsaetze, s) &&
               r.vergleiche({r.summe(leistungen19, s), r.zahl(inland, s)}, Vergleich::KLEINER);
    });
}

// Line 109 up to the threshold against the small-business turnover of 2020. Either turnover makes
// a small business, but only that of 2020 is compared: when it is empty it reads as 0 that may be
// larger, and every positive amount of line 109 is hinted at.
void R_tarq_50_2020::regel_USt_30811(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30811);
    static const auto inland = Regel::einzelfeld("3105101");
    static const auto umsaetze = kleinunternehmer();
    static const auto umsatz2020 = Regel::feld("3002401");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(inland, s) && betragVergleichtMit(r, inland, s, "0", Vergleich::UNGLEICH) &&
               betragVergleichtMit(r, inland, s, "10000", Vergleich::KLEINER_GLEICH) &&
               r.einerBelegt(umsaetze, s) &&
               r.vergleiche({r.zahl(umsatz2020, s), r.zahl(inland, s)}, Vergleich::KLEINER);
    });
}

void R_tarq_50_2020::regel_USt_30812(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30812);
    static const auto ausland = Regel::einzelfeld("3105102");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(ausland, s) && betragVergleichtMit(r, ausland, s, "10000", Vergleich::GROESSER);
    });
}

void R_tarq_50_2020::regel_USt_30813(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30813);
    static const auto inland = Regel::einzelfeld("3105101");
    static const auto ausland = Regel::einzelfeld("3105102");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(inland, s) && betragVergleichtMit(r, inland, s, "0", Vergleich::UNGLEICH) &&
               r.alleBelegt(ausland, s) && betragVergleichtMit(r, ausland, s, "0", Vergleich::UNGLEICH);
    });
}

// Line 106 against the small-business turnover of 2020, reported on that turnover; as with line
// 109, an empty turnover of 2020 reads as 0 that may be larger.
void R_tarq_50_2020::regel_USt_30814(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30814);
    static const auto versandhandel = Regel::einzelfeld("3105501");
    static const auto umsaetze = kleinunternehmer();
    static const auto umsatz2020 = Regel::feld("3002401");
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(versandhandel, s) &&
               betragVergleichtMit(r, versandhandel, s, "0", Vergleich::UNGLEICH) &&
               r.einerBelegt(umsaetze, s) &&
               r.vergleiche({r.zahl(umsatz2020, s), r.zahl(versandhandel, s)}, Vergleich::KLEINER);
    });
}

} // namespace tarq_50_2020
