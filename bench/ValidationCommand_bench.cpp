// A full validation run with tracing off: the formal check of every delivered value, then the
// rule bodies, over a growing number of delivered rows.
#include "tests/vindelrules/run/ValidationCommandTestbasis.h"

#include <benchmark/benchmark.h>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

void BM_CheckAll(benchmark::State& state) {
    const int zeilen = static_cast<int>(state.range(0));
    Modul modul;
    modul.meta.feld("6000001", "/FV/Liste/6000001", {1, zeilen}, ReservierterIndex::KEIN_USB, &modul.text);
    FakeDaten daten;
    for (int zeile = 1; zeile <= zeilen; ++zeile)
        daten.mit("6000001", {1, zeile}, std::to_string(zeile));
    for (int zeile = 1; zeile <= 99; ++zeile)
        daten.mit("3001401", {1, zeile}, "Name");
    FakeRegeln regeln;
    regeln.rumpfe = {
        [](MainValidatorController& c) { regel_USt_30070(c, {1}); },
        [](MainValidatorController& c) { regel_USt_2020_31000_FV(c, {1}); },
    };
    const ValidierungsModus modus;
    FakeLogger logger;
    logger.infoAn = false;
    for (auto _ : state) {
        FakeErgebnis ergebnis;
        ValidationCommand command(&regeln, modus, &modul.meta, &logger);
        command.checkAll(&daten, ApplikationsBedingungen(), &ergebnis);
        benchmark::DoNotOptimize(ergebnis.befunde.size());
    }
    state.SetItemsProcessed(state.iterations() * (zeilen + 99));
}
BENCHMARK(BM_CheckAll)->Arg(100)->Arg(1000);

} // namespace
} // namespace vindelrules_39_0
