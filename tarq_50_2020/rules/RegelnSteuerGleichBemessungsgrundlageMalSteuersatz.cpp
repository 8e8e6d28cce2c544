// Tax equals base times rate: where a line holds both its base without tax and its tax, the tax
// must equal the rate times the base within 1 euro. Nothing is rounded; a line holding only one of
// the two is the finding of the rules that require both together.
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelSchema.h"

namespace tarq_50_2020 {

// Line 38.
void R_tarq_50_2020::regel_USt_30639(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30639);
    const auto steuer = r.feld("3003304");
    const auto basis = r.feld("3003303");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.19") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 39.
void R_tarq_50_2020::regel_USt_30640(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30640);
    const auto steuer = r.feld("3003406");
    const auto basis = r.feld("3003405");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.19") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 40.
void R_tarq_50_2020::regel_USt_30641(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30641);
    const auto steuer = r.feld("3003506");
    const auto basis = r.feld("3003505");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.19") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 41.
void R_tarq_50_2020::regel_USt_30642(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30642);
    const auto steuer = r.feld("3004402");
    const auto basis = r.feld("3004401");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.07") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 42.
void R_tarq_50_2020::regel_USt_30643(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30643);
    const auto steuer = r.feld("3003704");
    const auto basis = r.feld("3003703");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.07") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 43.
void R_tarq_50_2020::regel_USt_30644(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30644);
    const auto steuer = r.feld("3003804");
    const auto basis = r.feld("3003803");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.07") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 51.
void R_tarq_50_2020::regel_USt_30646(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30646);
    const auto steuer = r.feld("3005004");
    const auto basis = r.feld("3005003");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.083") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 82.
void R_tarq_50_2020::regel_USt_30656(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30656);
    const auto steuer = r.feld("3100903");
    const auto basis = r.feld("3100902");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.19") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 83.
void R_tarq_50_2020::regel_USt_30658(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30658);
    const auto steuer = r.feld("3101302");
    const auto basis = r.feld("3101301");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.07") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 94.
void R_tarq_50_2020::regel_USt_30660(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30660);
    const auto steuer = r.feld("3101702");
    const auto basis = r.feld("3101701");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.19") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

// Line 95.
void R_tarq_50_2020::regel_USt_30661(RuntimeController& ctx, const std::vector<long>&) {
    Regel r(ctx, USt_30661);
    const auto steuer = r.feld("3102302");
    const auto basis = r.feld("3102301");
    const auto steuerGegeben = r.liste({steuer});
    const auto basisGegeben = r.liste({basis});
    r.pruefe([&](const IterationState& s) {
        if (!(r.alleBelegt(steuerGegeben, s) && r.alleBelegt(basisGegeben, s)))
            return false;
        const auto bemessungsgrundlage = r.zahl(basis, s);
        const auto sollSteuer = konstante("0.07") * bemessungsgrundlage;
        return r.vergleiche({r.zahl(steuer, s), sollSteuer}, Vergleich::TOLERANZ_1);
    });
}

} // namespace tarq_50_2020
