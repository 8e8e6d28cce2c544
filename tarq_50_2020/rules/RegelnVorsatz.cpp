// The header data of the declaration (Vorsatz): the elements every data block needs, the
// identification numbers this declaration may not carry, the period against the tax year of the
// module, and the kind of order number against the tax number.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// ---- Required elements: reported when empty, also when the data holds no Vorsatz at all ----

void R_tarq_50_2020::regel_Vorsatzdaten_unterfallart_Pflichtfeld_tarq(RuntimeController& ctx,
                                                                      const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_unterfallart_Pflichtfeld_tarq);
    static const auto unterfallart = Regel::felder({"unterfallart"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(unterfallart, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_AbsName_Pflichtfeld_tarq(RuntimeController& ctx,
                                                                 const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_AbsName_Pflichtfeld_tarq);
    static const auto absName = Regel::felder({"AbsName"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(absName, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_AbsStr_Pflichtfeld_tarq(RuntimeController& ctx,
                                                                const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_AbsStr_Pflichtfeld_tarq);
    static const auto absStr = Regel::felder({"AbsStr"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(absStr, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_AbsOrt_Pflichtfeld_tarq(RuntimeController& ctx,
                                                                const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_AbsOrt_Pflichtfeld_tarq);
    static const auto absOrt = Regel::felder({"AbsOrt"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(absOrt, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_Pflichtfeld(RuntimeController& ctx,
                                                             const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_ordNrArt_Pflichtfeld);
    static const auto ordNrArt = Regel::felder({"ordNrArt"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(ordNrArt, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_vorgang_Pflichtfeld_tarq(RuntimeController& ctx,
                                                                 const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_vorgang_Pflichtfeld_tarq);
    static const auto vorgang = Regel::felder({"vorgang"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(vorgang, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_Zeitraum_Pflichtfeld(RuntimeController& ctx,
                                                             const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_Zeitraum_Pflichtfeld);
    static const auto zeitraum = Regel::felder({"Zeitraum"});
    r.pruefe([&](const IterationState& s) { return r.alleLeer(zeitraum, s); });
}

// ---- Identification numbers: not allowed in this declaration ----

void R_tarq_50_2020::regel_Vorsatzdaten_ID_nicht_erlaubt_tarq(RuntimeController& ctx,
                                                              const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_ID_nicht_erlaubt_tarq);
    static const auto id = Regel::felder({"ID"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(id, s); });
}

void R_tarq_50_2020::regel_Vorsatzdaten_IDEhefrau_nicht_erlaubt_tarq(RuntimeController& ctx,
                                                                     const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_IDEhefrau_nicht_erlaubt_tarq);
    static const auto idEhefrau = Regel::felder({"IDEhefrau"});
    r.pruefe([&](const IterationState& s) { return r.alleBelegt(idEhefrau, s); });
}

// ---- The period is the tax year of the module ----

// The first four characters of the period against the metadata's tax year; characters other than
// digits read as 0, which is never the tax year. The tax year is built before the period is read,
// so the comparison's right operand comes first, in a statement of its own.
void R_tarq_50_2020::regel_Vorsatzdaten_Zeitraum_VZ(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_Zeitraum_VZ);
    static const auto zeitraum = Regel::einzelfeld("Zeitraum");
    r.pruefe([&](const IterationState& s) {
        if (!r.alleBelegt(zeitraum, s))
            return false;
        const QOVRationalNumber jahr = konstante(steuerjahr());
        return r.vergleiche({r.teilStringAlsZahl(zeitraum, s, 0, 4), jahr}, Vergleich::UNGLEICH);
    });
}

// ---- The kind of order number and the tax number ----

// "S": the declaration is filed under an existing tax number, which must be given.
void R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_Steuernummer(RuntimeController& ctx,
                                                              const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_ordNrArt_Steuernummer);
    static const auto ordNrArt = Regel::einzelfeld("ordNrArt");
    static const auto stNr = Regel::felder({"StNr"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(ordNrArt, s) && r.vergleicheString(r.text(ordNrArt, s), "S", Vergleich::GLEICH) &&
               r.alleLeer(stNr, s);
    });
}

// "O": a new registration without a tax number, so none may be given.
void R_tarq_50_2020::regel_Vorsatzdaten_ordNrArt_NeuaufnahmeStNr(RuntimeController& ctx,
                                                                 const std::vector<long>&) {
    Regel r(ctx, Vorsatzdaten_ordNrArt_NeuaufnahmeStNr);
    static const auto ordNrArt = Regel::einzelfeld("ordNrArt");
    static const auto stNr = Regel::felder({"StNr"});
    r.pruefe([&](const IterationState& s) {
        return r.alleBelegt(ordNrArt, s) && r.vergleicheString(r.text(ordNrArt, s), "O", Vergleich::GLEICH) &&
               r.alleBelegt(stNr, s);
    });
}

} // namespace tarq_50_2020
