// Calculation of the tax to pay (lines 152 to 169 of the main form): the final line is required in
// every case, and each computed line that is given, with at least one of its operands given, must
// equal the sum or difference of those operands (line 167 within 10 euros). An empty operand
// counts as 0.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_30620(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30620);
    static const auto abschlusszahlung = Regel::felder({"3011401"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(abschlusszahlung, s); });
}

// Line 157 = lines 152 + 153 + 155 + 156 + 154.
void R_tarq_50_2020::regel_USt_30630(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30630);
    static const auto zwischensumme = Regel::einzelfeld("3009801");
    static const auto zeilen = Regel::felder({"3009201", "3009401", "3009501", "3009502", "3009602"});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(zwischensumme, s) && r.einerBelegt(zeilen, s)))
            return false;
        const auto summe = r.summe(zeilen, s);
        return r.vergleiche({r.zahl(zwischensumme, s), summe}, Vergleich::UNGLEICH);
    });
}

// Line 160 = (line 157 - line 158) - line 159.
void R_tarq_50_2020::regel_USt_30632(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30632);
    static const auto verbleibenderBetrag = Regel::einzelfeld("3010201");
    static const auto zwischensumme = Regel::feld("3009801");
    static const auto vorsteuer = Regel::feld("3009901");
    static const auto vorsteuerNachtraeglich = Regel::feld("3010001");
    static const auto operanden = Regel::liste({zwischensumme, vorsteuer, vorsteuerNachtraeglich});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(verbleibenderBetrag, s) && r.einerBelegt(operanden, s)))
            return false;
        // The operands are read from the last to the first, then subtracted from left to right.
        const auto nachtraeglich = r.zahl(vorsteuerNachtraeglich, s);
        const auto abziehbar = r.zahl(vorsteuer, s);
        const auto differenz = (r.zahl(zwischensumme, s) - abziehbar) - nachtraeglich;
        return r.vergleiche({r.zahl(verbleibenderBetrag, s), differenz}, Vergleich::UNGLEICH);
    });
}

// Line 165 = lines 160 + 161 + 162 + 163 + 164.
void R_tarq_50_2020::regel_USt_30634(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30634);
    static const auto umsatzsteuer = Regel::einzelfeld("3010601");
    static const auto zeilen = Regel::felder({"3010201", "3009701", "3010301", "3010401", "3010501"});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(umsatzsteuer, s) && r.einerBelegt(zeilen, s)))
            return false;
        const auto summe = r.summe(zeilen, s);
        return r.vergleiche({r.zahl(umsatzsteuer, s), summe}, Vergleich::UNGLEICH);
    });
}

// Line 167 = line 165 - line 166, within 10 euros.
void R_tarq_50_2020::regel_USt_30636(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30636);
    static const auto verbleibendeUmsatzsteuer = Regel::einzelfeld("3011101");
    static const auto umsatzsteuer = Regel::feld("3010601");
    static const auto anrechenbar = Regel::feld("3010602");
    static const auto operanden = Regel::liste({umsatzsteuer, anrechenbar});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(verbleibendeUmsatzsteuer, s) && r.einerBelegt(operanden, s)))
            return false;
        const auto abzug = r.zahl(anrechenbar, s);
        const auto differenz = r.zahl(umsatzsteuer, s) - abzug;
        return r.vergleiche({r.zahl(verbleibendeUmsatzsteuer, s), differenz}, Vergleich::TOLERANZ_10);
    });
}

// Line 169 = line 167 - line 168.
void R_tarq_50_2020::regel_USt_30638(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30638);
    static const auto abschlusszahlung = Regel::einzelfeld("3011401");
    static const auto verbleibendeUmsatzsteuer = Regel::feld("3011101");
    static const auto vorauszahlungssoll = Regel::feld("3011301");
    static const auto operanden = Regel::liste({verbleibendeUmsatzsteuer, vorauszahlungssoll});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(abschlusszahlung, s) && r.einerBelegt(operanden, s)))
            return false;
        const auto soll = r.zahl(vorauszahlungssoll, s);
        const auto differenz = r.zahl(verbleibendeUmsatzsteuer, s) - soll;
        return r.vergleiche({r.zahl(abschlusszahlung, s), differenz}, Vergleich::UNGLEICH);
    });
}

} // namespace tarq_50_2020
