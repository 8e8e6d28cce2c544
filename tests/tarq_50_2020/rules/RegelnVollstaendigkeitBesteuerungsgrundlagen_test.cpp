// Completeness of the tax bases: a declaration with one of the ten general entries but none of the
// 80 numbered fields relevant for the calculation is reported on 3002301, unless the remaining tax
// and the final amount are both given as 0. Through a real run over the 2020 metadata; every field
// of both lists is tested on its own, with a valid value of the fully filled declaration.
#include "RegelLauf.h"

#include "tests/tarq_50_2020/FormalePruefungDatensatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

const std::vector<std::string> ALLGEMEIN = {"3000601", "3001701", "3001401", "3001402", "3001501",
                                            "3001801", "3002201", "3002203", "3011101", "3011401"};

const std::vector<std::string> VERKENNZIFFERT = {
    "3002301", "3002401", "3003303", "3003405", "3003505", "3004401", "3003703", "3003803", "3005001",
    "3005002", "3005201", "3005301", "3005302", "3005003", "3005701", "3005702", "3005801", "3102901",
    "3102801", "3005901", "3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601",
    "3006701", "3006801", "3007301", "3007601", "3008501", "3008601", "3008901", "3008902", "3010301",
    "3010401", "3010501", "3100901", "3100902", "3101301", "3101303", "3101304", "3101401", "3101402",
    "3101801", "3101701", "3102301", "3102303", "3102304", "3102205", "3102206", "3102307", "3102308",
    "3102503", "3102504", "3102804", "3102805", "3103301", "3103401", "3103501", "3104201", "3104401",
    "3104502", "3104902", "3105301", "3105501", "3105601", "3105101", "3105102", "3105602", "3105702",
    "3105801", "3105901", "3106001", "3201101", "3201902", "3202002", "3201901", "3202905"};

// A value of the field that its format accepts.
std::string gueltigerWert(const std::string& feld) {
    const auto& datensatz = formale_pruefung_test::vollstaendigerDatensatz;
    const auto it = std::find_if(datensatz.begin(), datensatz.end(),
                                 [&](const auto& z) { return feld == z.feld && z.zeile == 1; });
    if (it == datensatz.end())
        throw std::logic_error("kein Wert fuer " + feld);
    return it->wert;
}

struct Fall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> werte;
    bool meldet;
    std::size_t formaleBefunde = 0;

    friend void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }
};

std::vector<Fall> alleFaelle() {
    std::vector<Fall> faelle = {
        {"Keines", {}, false},
        {"VerbleibendUndAbschlussNull", {{"3011101", "0,00"}, {"3011401", "0,00"}}, false},
        {"VerbleibendUndAbschlussNullMitAllgemeinerAngabe",
         {{"3000601", "1"}, {"3011101", "0,00"}, {"3011401", "0,00"}},
         false},
        {"VerbleibendNullAbschlussNegativ", {{"3011101", "0,00"}, {"3011401", "-120,00"}}, true},
        {"VerbleibendNullAbschlussLeer", {{"3011101", "0,00"}}, true},
        {"VerbleibendLeerAbschlussNull", {{"3011401", "0,00"}}, true},
        {"VerbleibendEinCentAbschlussNull", {{"3011101", "0,01"}, {"3011401", "0,00"}}, true},
        {"VerbleibendMinusEinCentAbschlussNull", {{"3011101", "-0,01"}, {"3011401", "0,00"}}, true},
        {"VerbleibendNullAbschlussEinCent", {{"3011101", "0,00"}, {"3011401", "0,01"}}, true},
        {"NurVerkennziffertesFeld", {{"3002301", "21800"}}, false},
        // Neither given nor empty: the remaining tax the run cannot evaluate.
        {"VerbleibendFormalFalschAbschlussNull",
         {{"3000601", "1"}, {"3011101", "12x"}, {"3011401", "0,00"}},
         false,
         1},
        {"VerkennziffertesFeldFormalFalsch", {{"3000601", "1"}, {"3002301", "12x"}}, false, 1},
    };
    for (const std::string& feld : ALLGEMEIN)
        faelle.push_back({"Nur" + feld, {{feld, gueltigerWert(feld)}}, true});
    for (const std::string& feld : VERKENNZIFFERT)
        faelle.push_back(
            {"AllgemeineAngabeMit" + feld, {{"3000601", "1"}, {feld, gueltigerWert(feld)}}, false});
    return faelle;
}

class RegelnVollstaendigkeitBesteuerungsgrundlagen : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnVollstaendigkeitBesteuerungsgrundlagen, MeldetAllgemeineAngabenOhneVerkennzifferteFelder) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    for (const auto& [feld, wert] : fall.werte)
        lauf.mit(feld, 1, wert);
    // Run once per declaration, as the rule sequences do.
    const auto meldungen = lauf.pruefe(&R_tarq_50_2020::regel_USt_30449, {0});

    EXPECT_EQ(meldungen,
              fall.meldet ? std::vector<Meldung>{meldungVon(RegelId::USt_30449)} : std::vector<Meldung>{});
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVollstaendigkeitBesteuerungsgrundlagen,
                         ::testing::ValuesIn(alleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

// Reported on the empty 3002301 of the small businesses.
TEST(RegelnVollstaendigkeitBesteuerungsgrundlagen, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf().mit("3000601", 1, "1").pruefe(&R_tarq_50_2020::regel_USt_30449, {0});
    const Meldung erwartet{
        false,
        "30449",
        "/USt2A/Kleinuntern/3002301",
        {1, 1},
        "Die Besteuerungsgrundlagen wurden unvollständig eingegeben (es wurde keines der für "
        "die Berechnung der Umsatzsteuer relevanten, verkennzifferten Felder gefüllt)."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
