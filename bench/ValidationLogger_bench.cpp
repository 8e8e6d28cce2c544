/*
 * Measures what the logging calls around a rule cost with tracing off and on. The target logger
 * discards its input, so the figures cover the work of ValidationLogger and not of any output.
 */
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/logging/ValidationLogger.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace vindelrules_39_0;

// A logger that drops every line; tracing is switched per benchmark.
class StillerLogger : public ILogger {
public:
    explicit StillerLogger(bool trace) : traceAn(trace) {}
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    // Keeps the compiler from dropping the work of building the text, which is part of the cost
    // with tracing on.
    void trace(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    // The one level that can be switched on; the others report themselves as disabled.
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }

private:
    bool traceAn;
};

// The timing pair the rule sequencer puts around every rule body.
void BM_Regeldauer(benchmark::State& state) {
    StillerLogger ziel(state.range(0) != 0);
    const ValidationLogger logger(&ziel);
    const std::string regel = "USt_2020_31000_FV";
    for (auto _ : state) {
        ValidationLogger::Startzeit start;
        // Has to come first in the round, because protokolliereRegeldauer takes the start filled
        // in here.
        logger.getStartzeit(start);
        logger.logRegelWirdGeprueft(regel);
        logger.protokolliereRegeldauer(regel, 1, start);
    }
}
BENCHMARK(BM_Regeldauer)->Arg(0)->Arg(1);

} // namespace
