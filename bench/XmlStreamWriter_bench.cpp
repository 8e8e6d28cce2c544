/*
 * Measures writing an XML document into a string, once with plain values and once with values that
 * contain markup characters. Both share one routine, so the difference between them shows the cost
 * of escaping.
 */
#include "util/xml/XmlStreamWriter.h"

#include <benchmark/benchmark.h>

#include <string>

using tarq::util::xml::XmlStreamWriter;

namespace {

// A result-document-like output: one root with many short text elements and attributes.
void writeDocument(benchmark::State& state, const std::string& value) {
    const int elements = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new string for each document, so its growth counts towards the time.
        std::string out;
        XmlStreamWriter w(&out, "UTF-8", true);
        w.setDefaultNamespace("http://example.org/tarq");
        w.writeStartDocument();
        w.writeStartElement("Root");
        for (int i = 0; i < elements; ++i) {
            w.writeStartElement("Feld");
            // The value goes out twice per element, as attribute and as text: 1000 elements write
            // 2000 values.
            w.writeAttribute("name", value);
            w.writeTextElement("Wert", value);
            w.writeEndElement();
        }
        w.writeEndDocument();
        // Overwritten, not summed: each iteration writes the same document, and the total is
        // multiplied out below.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

void BM_WritePlainValues(benchmark::State& state) {
    writeDocument(state, "Umsatzsteuer 2020 Zeile 42");
}

void BM_WriteEscapedValues(benchmark::State& state) {
    writeDocument(state, "A & B <GmbH> \"Zeile\" 42");
}

} // namespace

BENCHMARK(BM_WritePlainValues)->Arg(1000)->Arg(100000);
BENCHMARK(BM_WriteEscapedValues)->Arg(1000)->Arg(100000);
