// The module's main job on a fully filled 2020 declaration (read, formal check, every rule, result
// document) against a bare SAX2 parse of the same text, both from memory; the job on eight
// threads over the shared validator against one; the job over 1, 10 and 99 rows of Anlage FV; and
// the one-time build of metadata, rule set and validator that every process pays before its first
// job.

#include "hoststub/StandIn.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"
#include "tests/support/VollstaendigeEds.h"
#include "ust/entry/VRValidatorZugang.h"
#include "ust/service/UStDataProcessingService.h"
#include "util/xml/ParseSpeicher.h"
#include "util/xml/SaxSafety.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <latch>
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

// The floor: the parser of the module's reader, set up as the reader sets it up (the same
// features, its memory, the text read where it is) with no-op handlers.
void bareParse(const std::string& text) {
    util::xml::ParseSpeicher::Leihe speicher;
    const std::unique_ptr<xercesc::SAX2XMLReader> reader =
        util::xml::createDeclarationReader(speicher.speicher());
    xercesc::DefaultHandler handler;
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    reader->setLexicalHandler(&handler);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "bench",
                                      false, &speicher.speicher());
    quelle.setCopyBufToStream(false);
    reader->parse(quelle);
}

// Read and process as the host does; answers the result code.
int hauptjob(const std::string& text, std::string& ergebnisXml) {
    hoststub::ProcessingRequest request(text);
    // With the module's store of step trees, as the module's service factory builds it.
    ust::UStDataProcessingService service(&ust::getVRValidator(), nullptr, 0, nullptr,
                                          new hoststub::StubHostContext, &ust::getSchrittVorrat());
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

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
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

// The whole job; ratio_to_bare_parse is its time over that of the bare parse of the same text: the
// median of RUNDEN rounds, each timing JE_RUNDE jobs and then JE_RUNDE bare parses, so that the two
// see the same load from the rest of the machine (one long stretch of each would put them in
// different moments of a busy machine); the lowest and highest round's ratio stand beside it.
void BM_Hauptjob(benchmark::State& state) {
    constexpr int RUNDEN = 15;
    constexpr int JE_RUNDE = 20;
    bereiteHostVor();
    const std::string text = testhost::vollstaendigeEds();
    std::string ergebnisXml;
    hauptjob(text, ergebnisXml); // builds the validator and its metadata once, outside the figure
    int code = 0;
    for (auto _ : state) {
        code = hauptjob(text, ergebnisXml);
        benchmark::DoNotOptimize(ergebnisXml.data());
    }
    std::vector<double> verhaeltnisse;
    for (int runde = 0; runde < RUNDEN; ++runde) {
        const double job = sekundenProLauf(JE_RUNDE, [&] { hauptjob(text, ergebnisXml); });
        const double bare = sekundenProLauf(JE_RUNDE, [&] { bareParse(text); });
        verhaeltnisse.push_back(job / bare);
    }
    state.counters["ratio_to_bare_parse"] = median(verhaeltnisse);
    state.counters["ratio_to_bare_parse_min"] = *std::min_element(verhaeltnisse.begin(), verhaeltnisse.end());
    state.counters["ratio_to_bare_parse_max"] = *std::max_element(verhaeltnisse.begin(), verhaeltnisse.end());
    state.counters["result_code"] = code;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Hauptjob)->Unit(benchmark::kMicrosecond);

// Eight threads each running the job on their own requests over the one shared validator, against
// one thread running the same number of jobs: throughput_8_to_1 is the ratio of jobs per second (8
// would be perfect scaling). Each iteration is one round: the jobs alone, then the eight threads,
// which have each run one job before a common start so that the figure shows the steady state of
// warm threads, as in a host's pool, not their first job. The figure is the median of the rounds'
// ratios, with the lowest and highest beside it; alone and together taking turns within a round
// lets both see the same load from the rest of the machine. cpu_per_job_8_to_1 is the CPU time of a
// job on the eight threads over that of a job alone: 1 when the jobs do not slow each other down
// (shared cache lines, the allocator, spinning), whatever else the machine is running meanwhile. A
// thread that waits for a lock sleeps and uses no CPU meanwhile; waits_per_job counts those sleeps
// (the threads' voluntary context switches) per job on the eight threads. load_average is the
// machine's one-minute load when the rounds begin: with fewer free cores than eight threads the
// figure shows the machine, not the module.
double fadenCpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long fadenWartezeiten() {
    rusage nutzung{};
    getrusage(RUSAGE_THREAD, &nutzung);
    return nutzung.ru_nvcsw;
}

void BM_HauptjobNebenlaeufig(benchmark::State& state) {
    bereiteHostVor();
    const std::string text = testhost::vollstaendigeEds();
    const int jobsProFaden = 50;
    const unsigned faeden = 8;
    const double jobsGemeinsam = static_cast<double>(faeden) * jobsProFaden;
    std::string warm;
    // Once a process has started a thread, the allocator locks on every call; the warm-up job runs
    // on a thread of its own so that the first round's jobs alone run as the later rounds' do.
    std::thread([&] { hauptjob(text, warm); }).join();
    double last[1] = {0};
    getloadavg(last, 1);
    std::vector<double> verhaeltnisse;
    std::vector<double> cpuVerhaeltnisse;
    long wartezeiten = 0;
    for (auto _ : state) {
        const double cpuStart = fadenCpuSekunden();
        const double einzeln = sekundenProLauf(jobsProFaden, [&] { hauptjob(text, warm); }) * jobsProFaden;
        const double cpuEinzeln = (fadenCpuSekunden() - cpuStart) / jobsProFaden;

        std::latch bereit(faeden + 1);
        std::latch los(1);
        std::vector<double> cpu(faeden);
        std::vector<long> gewartet(faeden);
        std::vector<std::thread> threads;
        for (unsigned f = 0; f < faeden; ++f) {
            threads.emplace_back([&, f] {
                std::string ergebnisXml;
                hauptjob(text, ergebnisXml);
                bereit.count_down();
                los.wait();
                const double cpuFaden = fadenCpuSekunden();
                const long warteFaden = fadenWartezeiten();
                for (int i = 0; i < jobsProFaden; ++i) {
                    hauptjob(text, ergebnisXml);
                }
                cpu[f] = fadenCpuSekunden() - cpuFaden;
                gewartet[f] = fadenWartezeiten() - warteFaden;
            });
        }
        bereit.arrive_and_wait();
        const Uhr::time_point start = Uhr::now();
        los.count_down();
        for (std::thread& t : threads) {
            t.join();
        }
        const double parallel = std::chrono::duration<double>(Uhr::now() - start).count();
        verhaeltnisse.push_back(faeden * einzeln / parallel);
        double cpuSumme = 0;
        for (unsigned f = 0; f < faeden; ++f) {
            cpuSumme += cpu[f];
            wartezeiten += gewartet[f];
        }
        cpuVerhaeltnisse.push_back(cpuSumme / jobsGemeinsam / cpuEinzeln);
    }
    state.counters["throughput_8_to_1"] = median(verhaeltnisse);
    state.counters["throughput_8_to_1_min"] = *std::min_element(verhaeltnisse.begin(), verhaeltnisse.end());
    state.counters["throughput_8_to_1_max"] = *std::max_element(verhaeltnisse.begin(), verhaeltnisse.end());
    state.counters["cpu_per_job_8_to_1"] = median(cpuVerhaeltnisse);
    state.counters["waits_per_job"] =
        static_cast<double>(wartezeiten) / (static_cast<double>(state.iterations()) * jobsGemeinsam);
    state.counters["hardware_threads"] = std::thread::hardware_concurrency();
    state.counters["load_average"] = last[0];
}
BENCHMARK(BM_HauptjobNebenlaeufig)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// What a fresh process builds before its first job: the metadata from the module's tables, and
// a validator over it whose first call builds the rule set. The process keeps one of each for its
// life; this builds new ones every iteration and destroys them outside the figure.
void BM_EinmaligerAufbau(benchmark::State& state) {
    for (auto _ : state) {
        auto meta = std::make_unique<tarq_50_2020::Meta_tarq_50_2020>();
        auto validator = std::make_unique<tarq_50_2020::VRValidator_tarq_50_2020>(
            [&meta]() -> vindelrules_39_0::IMetaDatenartVZApp& { return *meta; });
        benchmark::DoNotOptimize(&validator->getMeta());
        state.PauseTiming();
        validator.reset();
        meta.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EinmaligerAufbau)->Unit(benchmark::kMillisecond);

} // namespace
