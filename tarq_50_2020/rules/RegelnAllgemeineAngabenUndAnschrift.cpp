// General information of the form USt2A: the entrepreneur's name and address, the duration of the
// entrepreneurship, the kind of taxation, the statements that call for the annexes UN and FV, the
// supplementary information, and the remaining tax that every declaration must state.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

void R_tarq_50_2020::regel_USt_2020_30937(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30937);
    const auto ergaenzung = r.felder({"3002201", "3002202"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(ergaenzung, s); });
}

void R_tarq_50_2020::regel_USt_2020_30938(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30938);
    const auto fiskalvertreter = r.felder({"3001801"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(fiskalvertreter, s) && r.containerFehlt("FV", s);
    });
}

void R_tarq_50_2020::regel_USt_2020_30939(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_2020_30939);
    const auto fiskalvertreter = r.felder({"3001801"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(fiskalvertreter, s) && r.containerVorhanden("FV", s);
    });
}

void R_tarq_50_2020::regel_USt_30070(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30070);
    const auto verbleibend = r.felder({"3011101"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(verbleibend, s); });
}

void R_tarq_50_2020::regel_USt_30081(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30081);
    const auto zweiter = r.feld("3001501");
    const auto erster = r.feld("3001401");
    const auto beide = r.liste({zweiter, erster});
    r.pruefe([&](const IterationState& s) {
        if (!r.alleBelegt(beide, s))
            return false;
        // The end of the first period is read before the begin of the second.
        const QOVDate endeErster = r.ende(erster, s);
        return r.vergleicheDatum({r.beginn(zweiter, s), endeErster}, Vergleich::KLEINER);
    });
}

void R_tarq_50_2020::regel_USt_30086(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30086);
    const auto zweiter = r.felder({"3001501"});
    const auto erster = r.felder({"3001401"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zweiter, s) && r.alleLeer(erster, s); });
}

void R_tarq_50_2020::regel_USt_30087(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30087);
    const auto imAusland = r.felder({"3001402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleBelegt(imAusland, s) && r.containerFehlt("UN", s); });
}

void R_tarq_50_2020::regel_USt_30088(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30088);
    const auto imAusland = r.felder({"3001402"});
    r.pruefe(
        [&](const IterationState& s) { return r.alleLeer(imAusland, s) && r.containerVorhanden("UN", s); });
}

void R_tarq_50_2020::regel_USt_30089(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30089);
    const auto zeitraeume = r.felder({"3001401", "3001501"});
    r.pruefe([&](const IterationState& s) {
        if (!r.containerVorhanden("USt2A", s))
            return false;
        // The tax year has not ended on the run's date.
        const auto veranlagungsjahr = konstante(steuerjahr());
        const auto jahrDesLaufs = r.jahr(r.aktuellesDatum());
        return r.vergleiche({jahrDesLaufs, veranlagungsjahr}, Vergleich::KLEINER_GLEICH) &&
               r.alleLeer(zeitraeume, s);
    });
}

void R_tarq_50_2020::regel_USt_30092(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30092);
    const auto zusatz = r.felder({"3001204"});
    const auto hausnummer = r.felder({"3001203"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(zusatz, s) && r.alleLeer(hausnummer, s); });
}

void R_tarq_50_2020::regel_USt_30093(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30093);
    const auto besteuerungsart = r.felder({"3002203"});
    const auto kleinunternehmerUmsaetze = r.felder({"3002301", "3002401"});
    r.pruefe([&](const IterationState& s) {
        return r.alleLeer(besteuerungsart, s) && r.alleLeer(kleinunternehmerUmsaetze, s);
    });
}

void R_tarq_50_2020::regel_USt_30094(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30094);
    const auto anschrift = r.felder({"3001101", "3001201", "3001403", "3001404"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(anschrift, s); });
}

void R_tarq_50_2020::regel_USt_30095(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30095);
    const auto postfach = r.felder({"3001403", "3001404"});
    r.pruefe([&](const IterationState& s) {
        return r.einerBelegt(postfach, s) && r.teilweiseBelegt(postfach, s);
    });
}

void R_tarq_50_2020::regel_USt_30096(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30096);
    const auto name = r.felder({"3000901"});
    r.pruefe(
        [&](const IterationState& s) { return r.containerVorhanden("USt2A", s) && r.alleLeer(name, s); });
}

void R_tarq_50_2020::regel_USt_30097(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30097);
    const auto strasse = r.felder({"3001101"});
    const auto hausnummer = r.felder({"3001203"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(strasse, s) && r.alleLeer(hausnummer, s); });
}

} // namespace tarq_50_2020
