// Lookups that the formal check and the rule operators make for every field
// value, over a module of the size of the 2020 declaration (223 fields).

#include "tarq_50_2020/ModulDeskriptor.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace vindelrules_39_0;

const FormatDefinitionDaten ZAHL = FormatDatenZahl{true, true, false, 10, 2, 2, -1, 1, -1, 13, 0, "", ""};

// Holds the generated tables together with the metadata built over them. The rows carry bare char
// pointers into texte, so the strings have to live as long as the rows are read.
struct Modul {
    // A deque, because appending to it leaves existing strings where they are; in a vector a
    // reallocation would move short strings and leave the pointers from text() dangling.
    std::deque<std::string> texte;
    std::vector<MetaFeldDaten> felder;
    std::vector<MetaContainerDaten> container;
    // Declared last, so it is destroyed before the tables and strings it was built from.
    std::unique_ptr<MetaDatenartVZApp> meta;

    const char* text(std::string t) { return texte.emplace_back(std::move(t)).c_str(); }

    Modul() {
        container.push_back({"/F", 1, "", -1, ""});
        for (int g = 0; g < 20; ++g)
            container.push_back({text("/F/G" + std::to_string(g)), 0, "", -1, ""});
        // Closing row: the table is handed over as a bare pointer without a length.
        container.push_back({nullptr, -1, nullptr, -1, nullptr});
        // Field 111 gets the name 3000111 and, as 111 % 20 is 11, the path /F/G11/3000111. The
        // benchmarks below ask for exactly these literals, so a change to the numbering has to
        // change them too.
        for (int i = 0; i < 223; ++i) {
            MetaFeldDaten f{};
            f.interneNr = i;
            f.uniqueName = text(std::to_string(3000000 + i));
            f.pfad = text("/F/G" + std::to_string(i % 20) + "/" + f.uniqueName);
            // Every third field repeats up to 99 rows; 111 is divisible by 3, so the field looked
            // up below is one of them.
            f.maxZeile = i % 3 == 0 ? 99 : 1;
            f.formatTyp = 0;
            f.formatDaten = &ZAHL;
            f.formatKennzeichen = f.sonderdruck = f.eingefuegtKennzeichen = f.vordruckZeilennummer = "";
            f.druckText = f.oberflaechenText = "";
            felder.push_back(f);
        }
        // An empty row closes the field table, which is also passed without a length.
        felder.push_back(MetaFeldDaten{});
        // The 2020 module's descriptor without the generator's and the annexes' texts.
        tarq_50_2020::ModulDeskriptor beschreibung = tarq_50_2020::modulDeskriptor;
        beschreibung.anwendung = "Produkt";
        beschreibung.vrServletname = beschreibung.vrHostname = "";
        beschreibung.jahressteuer = 0;
        beschreibung.anhaengeVersion = beschreibung.anhaengeNamespace = "";
        const MetaDatenartVZAppDaten d = tarq_50_2020::deskriptorDatenVon(beschreibung, nullptr, nullptr);
        const MetaFeldDaten* tabellen[] = {felder.data(), nullptr};
        // The data pointers are taken only now, after the last push_back, since growth of a vector
        // would invalidate them.
        meta = std::make_unique<MetaDatenartVZApp>(d, tabellen, nullptr, container.data());
    }
};

// Built on the first call and shared by the benchmarks here, each of which calls it before its
// timed loop, so the build stays out of the figures.
Modul& modul() {
    static Modul m;
    return m;
}

void BM_FeldwertFragen(benchmark::State& state) {
    const IMetaDataValidierung& meta = modul().meta->getMetaDataValidierung();
    const std::string name = "3000111";
    for (auto _ : state) {
        benchmark::DoNotOptimize(meta.istQuelldatenart());
        benchmark::DoNotOptimize(meta.getFormatDefinition(name));
        benchmark::DoNotOptimize(meta.getFeldMaxIndices(name).size());
        benchmark::DoNotOptimize(meta.getMaxUSB(name));
    }
}
BENCHMARK(BM_FeldwertFragen);

void BM_EindeutigerNameEinesPfades(benchmark::State& state) {
    const IMetaDataValidierung& meta = modul().meta->getMetaDataValidierung();
    const std::string pfad = "/F/G11/3000111";
    for (auto _ : state)
        benchmark::DoNotOptimize(meta.getUniqueName(pfad));
}
BENCHMARK(BM_EindeutigerNameEinesPfades);

void BM_MetaFeldUeberSchluessel(benchmark::State& state) {
    const IMetaDatenartVZApp& meta = *modul().meta;
    const MetaParameter parameter{std::string("3000111")};
    for (auto _ : state)
        benchmark::DoNotOptimize(meta.getWertParams("MetaFeld", parameter));
}
BENCHMARK(BM_MetaFeldUeberSchluessel);

} // namespace
