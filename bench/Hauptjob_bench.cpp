// The module's main job on a fully filled 2020 declaration (read, formal check, every rule, result
// document) against a bare SAX2 parse of the same text, both from memory; the job on eight
// threads over the shared validator against one; and the job over 1, 10 and 99 rows of Anlage FV.

#include "hoststub/StandIn.h"
#include "tests/support/VollstaendigeEds.h"
#include "ust/entry/VRValidatorZugang.h"
#include "ust/service/UStDataProcessingService.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tarq;
using Uhr = std::chrono::steady_clock;

// Xerces-C is the host's to initialise; the host's log and progress lines are switched off so that
// the figures show the module's work, not the terminal's.
struct Host {
    Host() {
        xercesc::XMLPlatformUtils::Initialize();
        hoststub::standardLogger().setLevel(5);
        hoststub::setzeFortschrittAusgabe(false);
    }
    ~Host() { xercesc::XMLPlatformUtils::Terminate(); }
};

void bereiteHostVor() {
    static Host host;
}

void bareParse(const std::string& text) {
    const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    xercesc::DefaultHandler handler;
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "bench",
                                      false);
    reader->parse(quelle);
}

// Read and process as the host does; answers the result code.
int hauptjob(const std::string& text, std::string& ergebnisXml) {
    hoststub::ProcessingRequest request(text);
    ust::UStDataProcessingService service(&ust::getVRValidator(), nullptr, 0, nullptr,
                                          new hoststub::StubHostContext);
    int code = service.readEds(request, 0);
    if (code != 0) {
        throw std::runtime_error("Die Erklaerung ist nicht lesbar: " + std::to_string(code));
    }
    hoststub::Defdaten defdaten;
    hoststub::FehlertextLookup fehlertexte;
    std::string freitext;
    ergebnisXml.clear();
    return service.process(request, defdaten, fehlertexte, ergebnisXml, freitext);
}

double sekundenProLauf(int laeufe, const std::function<void()>& lauf) {
    const Uhr::time_point start = Uhr::now();
    for (int i = 0; i < laeufe; ++i) {
        lauf();
    }
    return std::chrono::duration<double>(Uhr::now() - start).count() / laeufe;
}

void BM_BareParse(benchmark::State& state) {
    bereiteHostVor();
    const std::string text = testhost::vollstaendigeEds();
    for (auto _ : state) {
        bareParse(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

// The whole job; ratio_to_bare_parse is its time over that of the bare parse of the same text,
// measured in the same run right after it.
void BM_Hauptjob(benchmark::State& state) {
    bereiteHostVor();
    const std::string text = testhost::vollstaendigeEds();
    std::string ergebnisXml;
    hauptjob(text, ergebnisXml); // builds the validator and its metadata once, outside the figure
    int code = 0;
    const Uhr::time_point start = Uhr::now();
    for (auto _ : state) {
        code = hauptjob(text, ergebnisXml);
        benchmark::DoNotOptimize(ergebnisXml.data());
    }
    const double job =
        std::chrono::duration<double>(Uhr::now() - start).count() / static_cast<double>(state.iterations());
    const double bare =
        sekundenProLauf(static_cast<int>(std::max<benchmark::IterationCount>(state.iterations(), 50)),
                        [&] { bareParse(text); });
    state.counters["ratio_to_bare_parse"] = job / bare;
    state.counters["result_code"] = code;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Hauptjob)->Unit(benchmark::kMicrosecond);

// Eight threads each running the job on their own requests over the one shared validator, against
// one thread running the same number of jobs per thread: throughput_8_to_1 is the ratio of jobs per
// second (8 would be perfect scaling).
void BM_HauptjobNebenlaeufig(benchmark::State& state) {
    bereiteHostVor();
    const std::string text = testhost::vollstaendigeEds();
    const int jobsProFaden = 40;
    const unsigned faeden = 8;
    std::string warm;
    hauptjob(text, warm);
    double verhaeltnis = 0;
    for (auto _ : state) {
        const double einzeln = sekundenProLauf(jobsProFaden, [&] { hauptjob(text, warm); }) * jobsProFaden;
        const Uhr::time_point start = Uhr::now();
        std::vector<std::thread> threads;
        for (unsigned f = 0; f < faeden; ++f) {
            threads.emplace_back([&] {
                std::string ergebnisXml;
                for (int i = 0; i < jobsProFaden; ++i) {
                    hauptjob(text, ergebnisXml);
                }
            });
        }
        for (std::thread& t : threads) {
            t.join();
        }
        const double parallel = std::chrono::duration<double>(Uhr::now() - start).count();
        verhaeltnis = faeden * einzeln / parallel;
    }
    state.counters["throughput_8_to_1"] = verhaeltnis;
    state.counters["hardware_threads"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_HauptjobNebenlaeufig)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The job with 1, 10 and 99 rows of Anlage FV (four fields a row); us_per_row is the time above
// that of one row, per added row.
void BM_HauptjobFvZeilen(benchmark::State& state) {
    bereiteHostVor();
    const int zeilen = static_cast<int>(state.range(0));
    const std::string text = testhost::vollstaendigeEds(zeilen);
    const std::string eineZeile = testhost::vollstaendigeEds(1);
    std::string ergebnisXml;
    hauptjob(text, ergebnisXml);
    const Uhr::time_point start = Uhr::now();
    for (auto _ : state) {
        hauptjob(text, ergebnisXml);
    }
    const double job =
        std::chrono::duration<double>(Uhr::now() - start).count() / static_cast<double>(state.iterations());
    if (zeilen > 1) {
        const double basis = sekundenProLauf(50, [&] { hauptjob(eineZeile, ergebnisXml); });
        state.counters["us_per_row"] = (job - basis) * 1e6 / (zeilen - 1);
    }
}
BENCHMARK(BM_HauptjobFvZeilen)->ArgName("rows")->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMicrosecond);

} // namespace
