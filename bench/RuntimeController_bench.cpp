/*
 * Measures the controller calls that rule bodies make, against a small store filled once per
 * benchmark. The fixture wires fake metadata, store, logger and controller together, and the
 * templates from feld() name the occurrences to read. One benchmark runs a chain of conditions on
 * single fields, the other a sum over a range of rows.
 */
#include "tests/vindelrules/run/RuntimeControllerFakes.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/run/RunDataStore.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace vindelrules_39_0;
using controllertest::ControllerLogger;
using controllertest::ControllerMeta;
using controllertest::TestController;

// Builds a template with the first index -2, a fixed 1 and then the rows von to bis; equal bounds
// name a single occurrence.
RtIdentifierTemplate feld(const std::string& name, int von, int bis) {
    RtIdentifierTemplateBuilder builder;
    return builder.setName(name).setKind(1).setFirstIndex(-2).addIndex(1).addIndexRange(von, bis).build();
}

// What almost every rule body does once per call: one state, a few single
// occurrences, tracing off, bracketed by the sequencer's timing pair.
struct Lauf {
    // A holds 100 in rows 1 to 40 and B holds 19 in row 1. C and D are known to the metadata but
    // get no value, which the check for empty fields needs.
    Lauf() {
        for (const char* name : {"A", "B", "C", "D"})
            meta.felder[name].pfad = std::string("/F/") + name;
        for (int zeile = 1; zeile <= 40; ++zeile)
            store.speichereWert(RtInternalIdentifier("A", {1, zeile}, -2), "100", "100");
        store.speichereWert(RtInternalIdentifier("B", {1, 1}, -2), "19", "19");
    }
    // The order of these members matters: store and ctx are initialised with the addresses of the
    // ones above them.
    ControllerMeta meta;
    ValidierungsModus modus;
    ControllerLogger logger;
    ValidationLogger vlogger{&logger};
    RunDataStore store{&meta, &modus, nullptr};
    TestController ctx{nullptr, &store, &vlogger, &modus, &meta};
    const IterationState zustand{{-2, 1, 1}};
};

void BM_RegelMitEinzelfeldern(benchmark::State& state) {
    Lauf lauf;
    const TemplateListe belegt{feld("A", 1, 1), feld("B", 1, 1)};
    const TemplateListe leer{feld("C", 1, 1), feld("D", 1, 1)};
    const std::string regel = "USt_30070";
    for (auto _ : state) {
        const ValidationLogger::Startzeit start = lauf.ctx.getStartzeit();
        // Each later condition is evaluated only while the result is not NICHT_ERFUELLT, so a
        // change to the data can shorten the measured work. With the values above, the last step
        // compares 19 with 0.19 * 100 = 19.
        BedingungsErgebnis e = lauf.ctx.alleBelegt(lauf.zustand, belegt);
        if (e != Bedingung::NICHT_ERFUELLT)
            e = lauf.ctx.alleLeer(lauf.zustand, leer);
        if (e != Bedingung::NICHT_ERFUELLT)
            e = lauf.ctx.vergleiche(11, lauf.ctx.getZahlWert(lauf.zustand, belegt[1]),
                                    QOVRationalNumber("0.19") *
                                        lauf.ctx.getZahlWert(lauf.zustand, belegt[0]));
        benchmark::DoNotOptimize(e);
        lauf.ctx.protokolliereRegeldauer(regel, 1, start);
    }
}
BENCHMARK(BM_RegelMitEinzelfeldern);

// A sum over all 99 rows of a field, of which the data holds 40.
void BM_SummeUeberZeilen(benchmark::State& state) {
    Lauf lauf;
    // The 40 stored values of 100 add up to 4000; rows 41 to 99 have none.
    const TemplateListe zeilen{feld("A", 1, 99)};
    for (auto _ : state)
        benchmark::DoNotOptimize(lauf.ctx.summe(lauf.zustand, zeilen));
}
BENCHMARK(BM_SummeUeberZeilen);

} // namespace
