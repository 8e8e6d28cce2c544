/*
 * Measures a full walk over an interval of index tuples, with and without a table of the
 * occurrences that hold data. Both benchmarks share one loop and differ only in whether the table
 * is attached to the interval.
 */
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/run/DimensionTable.h"

#include <benchmark/benchmark.h>

using namespace vindelrules_39_0;

namespace {

// The annex rules' shape: rows 1 to 999 of 99 form instances, of which only a
// few rows of a few instances hold data (state.range(0) occurrences).
DimensionTable sparseTable(int occurrences) {
    DimensionTable table;
    // Step 0 gives instance 1, row 1 and step 1 gives instance 8, row 32. The pairs repeat only
    // after 10989 steps, so 1000 occurrences are all distinct.
    for (int i = 0; i < occurrences; ++i)
        table.addIdentifier(RtInternalIdentifier("3001401", {1 + (i * 7) % 99, 1 + (i * 31) % 999}, -2));
    return table;
}

void walk(benchmark::State& state, bool withTable) {
    DimensionTable table = sparseTable(static_cast<int>(state.range(0)));
    IterationInterval interval({-2, 1, 1}, {-2, 99, 999});
    if (withTable)
        interval.setDimensionTable(&table);
    // Summed over all iterations; kAvgIterations divides it again for the report.
    std::int64_t tuples = 0;
    for (auto _ : state) {
        for (IntervalIterator it(interval); it.hasNext();) {
            IterationState s = it.next();
            benchmark::DoNotOptimize(s);
            ++tuples;
        }
    }
    state.counters["tuples/iteration"] =
        benchmark::Counter(static_cast<double>(tuples), benchmark::Counter::kAvgIterations);
}

void BM_IntervalWithDimensionTable(benchmark::State& state) {
    walk(state, true);
}
void BM_IntervalWithoutTable(benchmark::State& state) {
    walk(state, false);
}

} // namespace

BENCHMARK(BM_IntervalWithDimensionTable)->Arg(10)->Arg(1000);
// Without the table its size does not change the walk, so one argument is enough.
BENCHMARK(BM_IntervalWithoutTable)->Arg(10);
