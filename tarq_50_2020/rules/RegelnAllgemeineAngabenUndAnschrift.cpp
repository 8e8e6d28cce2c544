// General information of the form USt2A: the entrepreneur's name and address, the duration of the
// entrepreneurship, the kind of taxation, the statements that call for the annexes UN and FV, the
// supplementary information, and the remaining tax that every declaration must state.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// The two fields exclude each other: 3002201 or 3002202 alone passes, as do two empty fields; only
// both together are reported.
void R_tarq_50_2020::regel_USt_2020_30937(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30937);
    // Built on the first call and reused by later ones, so the list may hold field ids only,
    // nothing taken from ctx.
    static const auto ergaenzung = Regel::felder({"3002201", "3002202"});
    // The lambda states the violation, not the requirement: true means a finding.
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(ergaenzung, s); });
}

// A given 3001801 calls for the annex FV; 30939 checks the opposite direction.
void R_tarq_50_2020::regel_USt_2020_30938(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30938);
    static const auto fiskalvertreter = Regel::felder({"3001801"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(fiskalvertreter, s) && r.containerFehlt("FV", s);
    });
}

// Converse of 30938: the annex FV exists but 3001801 is empty. The two conditions exclude each
// other, so one state cannot meet both.
void R_tarq_50_2020::regel_USt_2020_30939(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30939);
    static const auto fiskalvertreter = Regel::felder({"3001801"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(fiskalvertreter, s) && r.containerVorhanden("FV", s);
    });
}

// No other condition is asked first, so an empty 3011101 is enough for a finding.
void R_tarq_50_2020::regel_USt_30070(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30070);
    static const auto verbleibend = Regel::felder({"3011101"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(verbleibend, s); });
}

void R_tarq_50_2020::regel_USt_30081(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30081);
    static const auto zweiter = Regel::feld("3001501");
    static const auto erster = Regel::feld("3001401");
    static const auto beide = Regel::liste({zweiter, erster});
    r.pruefe([&](const IterationState& s) {
        // With only one period given there is nothing to compare; a second period without a first
        // is left to 30086.
        if (!r.alleBelegt(beide, s))
            return false;
        // The end of the first period is read before the begin of the second.
        const QOVDate endeErster = r.ende(erster, s);
        // Strictly less: if the first period ends on 30 June, a second one beginning on 29 June is
        // reported, while one beginning on 30 June passes.
        return r.vergleicheDatum({r.beginn(zweiter, s), endeErster}, Vergleich::KLEINER);
    });
}

// Covers the case 30081 passes over: a second period although the first is empty.
void R_tarq_50_2020::regel_USt_30086(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30086);
    static const auto zweiter = Regel::felder({"3001501"});
    static const auto erster = Regel::felder({"3001401"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zweiter, s) && r.alleLeer(erster, s); });
}

// The annex UN is required once 3001402 is given; 30088 is the counterpart.
void R_tarq_50_2020::regel_USt_30087(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30087);
    static const auto imAusland = Regel::felder({"3001402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(imAusland, s) && r.containerFehlt("UN", s); });
}

// An annex UN without the statement in 3001402 that calls for it.
void R_tarq_50_2020::regel_USt_30088(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30088);
    static const auto imAusland = Regel::felder({"3001402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(imAusland, s) && r.containerVorhanden("UN", s); });
}

// One of the two periods is enough, since both must be empty for a finding. The outcome depends on
// the day of the run: for a tax year 2020 the empty fields are reported by a run in 2020, but no
// longer by one in 2021.
void R_tarq_50_2020::regel_USt_30089(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30089);
    static const auto zeitraeume = Regel::felder({"3001401", "3001501"});
    r.pruefe([&](const IterationState& s) {
        // Without the form USt2A its fields would be empty as well, so its absence must be ruled
        // out before emptiness means anything.
        if (!r.containerVorhanden("USt2A", s))
            return false;
        // The tax year has not ended on the run's date.
        const auto veranlagungsjahr = konstante(steuerjahr());
        const auto jahrDesLaufs = r.jahr(r.aktuellesDatum());
        return r.vergleiche({jahrDesLaufs, veranlagungsjahr}, Vergleich::KLEINER_GLEICH) &&
               r.alleLeer(zeitraeume, s);
    });
}

// The addition 3001204 makes sense only with a house number in 3001203; a number without an
// addition passes.
void R_tarq_50_2020::regel_USt_30092(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30092);
    static const auto zusatz = Regel::felder({"3001204"});
    static const auto hausnummer = Regel::felder({"3001203"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zusatz, s) && r.alleLeer(hausnummer, s); });
}

// Any one of the three fields satisfies the rule: the kind of taxation in 3002203 or either of the
// turnovers 3002301 and 3002401.
void R_tarq_50_2020::regel_USt_30093(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30093);
    static const auto besteuerungsart = Regel::felder({"3002203"});
    static const auto kleinunternehmerUmsaetze = Regel::felder({"3002301", "3002401"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(besteuerungsart, s) && r.alleLeer(kleinunternehmerUmsaetze, s);
    });
}

// Reported only if street, town and post box details are all empty. An address that is merely
// incomplete is left to 30095 for the post box and to 30675 for street and town.
void R_tarq_50_2020::regel_USt_30094(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30094);
    static const auto anschrift = Regel::felder({"3001101", "3001201", "3001403", "3001404"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(anschrift, s); });
}

void R_tarq_50_2020::regel_USt_30095(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30095);
    static const auto postfach = Regel::felder({"3001403", "3001404"});
    r.pruefe([&](const IterationState& s) {
        // With neither field given the first test fails, with both given the second; just one of
        // 3001403 and 3001404 meets both and is reported.
        return r.einerBelegt(postfach, s) && r.teilweiseBelegt(postfach, s);
    });
}

// The form is asked for first, so that a declaration without USt2A is not reported for a missing
// name.
void R_tarq_50_2020::regel_USt_30096(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30096);
    static const auto name = Regel::felder({"3000901"});
    r.pruefe(
        [&](const IterationState& s) { return r.containerVorhanden("USt2A", s) && r.alleLeer(name, s); });
}

// Only a street calls for a house number, so a pure post box address passes. A street with an
// addition but no number meets both this rule and 30092.
void R_tarq_50_2020::regel_USt_30097(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30097);
    static const auto strasse = Regel::felder({"3001101"});
    static const auto hausnummer = Regel::felder({"3001203"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(strasse, s) && r.alleLeer(hausnummer, s); });
}

} // namespace tarq_50_2020
