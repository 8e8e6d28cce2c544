#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/interfaces/IIdentifier.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace vindelrules_39_0;

class Feld : public IIdentifier {
public:
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new Feld(*this); }

private:
    std::string name_ = "/USt2A/Betrag";
    std::vector<int> indices_{1};
};

// The formal check of one money amount with cents, as the formal check runs it for every
// occurrence: the patterns are compiled once, so a check only matches.
void BM_PruefeGeldBetrag(benchmark::State& state) {
    const FormatDefinitionZahl format(FormatDatenZahl{true, true, false, 12, 2, 2, -1, 0, -1, 14, 1, "", ""});
    const DarstellungsInformation darstellung(',', Darstellungseinstellungen(), 2020);
    const Feld feld;
    FormatPruefKontext kontext;
    kontext.wert = "123456,78";
    kontext.identifier = &feld;
    kontext.darstellung = &darstellung;
    kontext.keineMeldung = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(format.pruefe(kontext, nullptr));
}
BENCHMARK(BM_PruefeGeldBetrag);

} // namespace
