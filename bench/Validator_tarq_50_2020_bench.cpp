// The module's validator on a fully filled, consistent 2020 VAT declaration: a full check (formal
// check and all 192 rules), and the one-time build of the rule set the validator does on its first
// call (the metadata from the module's tables and the rules object over it).

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"
#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/Regelart.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace formale_pruefung_test;

// One checkAll per iteration, as the validation step calls it for a block; by rule kind (0 errors,
// 1 hints, 2 both).
void BM_VollePruefungStimmigeErklaerung(benchmark::State& state) {
    tarq_50_2020::VRValidator_tarq_50_2020 validator;
    validator.getMeta();
    MapDaten daten = tarq_50_2020::validator_test::stimmigeErklaerung();
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = static_cast<int>(state.range(0));
    StillerLogger logger;
    for (auto _ : state) {
        ErgebnisProtokoll ergebnis;
        validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
        if (!ergebnis.befunde.empty())
            throw std::logic_error("Die stimmige Erklaerung hat Befunde: " + ergebnis.befunde[0].text);
        benchmark::DoNotOptimize(ergebnis.befunde.data());
    }
    state.counters["Werte"] = static_cast<double>(daten.werte().size());
}
BENCHMARK(BM_VollePruefungStimmigeErklaerung)
    ->ArgName("Regelart")
    ->Arg(vindelrules_39_0::Regelart::ALLE)
    ->Arg(vindelrules_39_0::Regelart::FEHLER)
    ->Unit(benchmark::kMicrosecond);

// The one-time build: a new metadata object from the tables and the rules object over it, as the
// validator's initialisation builds them (the process keeps its metadata as a singleton; this
// builds a fresh one each iteration).
void BM_RegelsatzAufbau(benchmark::State& state) {
    for (auto _ : state) {
        auto meta = std::make_unique<tarq_50_2020::Meta_tarq_50_2020>();
        auto regeln = std::make_unique<tarq_50_2020::R_tarq_50_2020>(*meta);
        benchmark::DoNotOptimize(regeln.get());
    }
}
BENCHMARK(BM_RegelsatzAufbau)->Unit(benchmark::kMicrosecond);

// The first call of a new validator over the built metadata: the rules object alone.
void BM_ValidatorInitialisierung(benchmark::State& state) {
    tarq_50_2020::Meta_tarq_50_2020::getInstanz();
    for (auto _ : state) {
        tarq_50_2020::VRValidator_tarq_50_2020 validator;
        benchmark::DoNotOptimize(&validator.getMeta());
    }
}
BENCHMARK(BM_ValidatorInitialisierung);

} // namespace
