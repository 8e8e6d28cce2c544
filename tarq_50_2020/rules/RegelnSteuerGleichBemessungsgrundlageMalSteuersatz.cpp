// Tax equals base times rate: where a line holds both its base without tax and its tax, the tax
// must equal the rate times the base within 1 euro. Nothing is rounded; a line holding only one of
// the two is the finding of the rules that require both together.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

namespace {

// The tax field and the base field of one line and the line's rate. Every body builds its line
// once, on its first run.
struct SteuerUndBasis {
    SteuerUndBasis(const char* steuerFeld, const char* basisFeld, const char* steuersatz)
        : steuer(Regel::einzelfeld(steuerFeld)), basis(Regel::einzelfeld(basisFeld)),
          satz(konstante(steuersatz)) {}

    Einzelfeld steuer;
    Einzelfeld basis;
    QOVRationalNumber satz;
};

// The family's condition: where the tax field and the base field both hold a value, the tax must
// equal the rate times the base within 1 euro (reported when it does not). The base is read and
// multiplied by the rate before the tax is read, as the rules compute it.
void steuerGleichBasisMalSatz(RuntimeController& ctx, RegelId id, const SteuerUndBasis& zeile) {
    Regel r(ctx, id);
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(zeile.steuer, s) && r.alleBelegt(zeile.basis, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(zeile.basis, s);
        const auto sollSteuer = zeile.satz * bemessungsgrundlage;
        return r.vergleiche({r.zahl(zeile.steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

} // namespace

// Line 38.
void R_tarq_50_2020::regel_USt_30639(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3003304", "3003303", "0.19");
    steuerGleichBasisMalSatz(ctx, USt_30639, zeile);
}

// Line 39.
void R_tarq_50_2020::regel_USt_30640(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3003406", "3003405", "0.19");
    steuerGleichBasisMalSatz(ctx, USt_30640, zeile);
}

// Line 40.
void R_tarq_50_2020::regel_USt_30641(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3003506", "3003505", "0.19");
    steuerGleichBasisMalSatz(ctx, USt_30641, zeile);
}

// Line 41.
void R_tarq_50_2020::regel_USt_30642(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3004402", "3004401", "0.07");
    steuerGleichBasisMalSatz(ctx, USt_30642, zeile);
}

// Line 42.
void R_tarq_50_2020::regel_USt_30643(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3003704", "3003703", "0.07");
    steuerGleichBasisMalSatz(ctx, USt_30643, zeile);
}

// Line 43.
void R_tarq_50_2020::regel_USt_30644(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3003804", "3003803", "0.07");
    steuerGleichBasisMalSatz(ctx, USt_30644, zeile);
}

// Line 51.
void R_tarq_50_2020::regel_USt_30646(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3005004", "3005003", "0.083");
    steuerGleichBasisMalSatz(ctx, USt_30646, zeile);
}

// Line 82.
void R_tarq_50_2020::regel_USt_30656(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3100903", "3100902", "0.19");
    steuerGleichBasisMalSatz(ctx, USt_30656, zeile);
}

// Line 83.
void R_tarq_50_2020::regel_USt_30658(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3101302", "3101301", "0.07");
    steuerGleichBasisMalSatz(ctx, USt_30658, zeile);
}

// Line 94.
void R_tarq_50_2020::regel_USt_30660(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3101702", "3101701", "0.19");
    steuerGleichBasisMalSatz(ctx, USt_30660, zeile);
}

// Line 95.
void R_tarq_50_2020::regel_USt_30661(RuntimeController& ctx, const std::vector<long>&) {
    static const SteuerUndBasis zeile("3102302", "3102301", "0.07");
    steuerGleichBasisMalSatz(ctx, USt_30661, zeile);
}

} // namespace tarq_50_2020
