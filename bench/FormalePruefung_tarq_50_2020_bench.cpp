// The formal check of a fully filled 2020 VAT declaration (233 values over all 223 fields) and
// the one-time build of the module's metadata that every run relies on.

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/run/ValidationCommand.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace formale_pruefung_test;

// One formal-only validation run per iteration, as the module's validator builds it per call;
// with the host's tax-number data (range 1) or without it (range 0).
void BM_FormalePruefungVollstaendigeErklaerung(benchmark::State& state) {
    // Built fresh here, so that the figure does not depend on the process-wide instance.
    tarq_50_2020::Meta_tarq_50_2020 meta;
    const vindelrules_39_0::IMetaDataValidierung& validierung = meta.getMetaDataValidierung();
    const vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    vindelrules_39_0::ValidierungsModus modus;
    modus.pruefungsart = vindelrules_39_0::Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG;
    modus.defdatenSteuernummer = state.range(0) != 0 ? &defdaten : nullptr;
    const MapDaten daten = vollstaendigeErklaerung();
    ZaehlendeRegeln regeln;
    StillerLogger logger;
    for (auto _ : state) {
        ErgebnisProtokoll ergebnis;
        vindelrules_39_0::ValidationCommand command(&regeln, modus, &validierung, &logger);
        command.checkAll(&daten, {}, &ergebnis);
        if (!ergebnis.befunde.empty())
            throw std::logic_error("Die vollstaendige Erklaerung hat formale Fehler: " +
                                   ergebnis.befunde[0].text);
        benchmark::DoNotOptimize(command.getDaten());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(daten.werte().size()));
    state.counters["Werte"] = static_cast<double>(daten.werte().size());
}
BENCHMARK(BM_FormalePruefungVollstaendigeErklaerung)->ArgName("Referenzdaten")->Arg(1)->Arg(0);

// Building the metadata from the module's tables: 223 fields, 77 containers, 38 formats and
// the allowed characters. The process-wide accessor builds it once; this builds a new one
// each iteration.
void BM_MetadatenAufbau(benchmark::State& state) {
    for (auto _ : state) {
        tarq_50_2020::Meta_tarq_50_2020 meta;
        benchmark::DoNotOptimize(&meta);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MetadatenAufbau)->Unit(benchmark::kMicrosecond);

} // namespace
