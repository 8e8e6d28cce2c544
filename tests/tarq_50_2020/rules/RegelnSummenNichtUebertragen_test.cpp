// Sums not carried into the calculation of the tax: each rule reports when its sum is given and
// the line of the calculation that takes it over is empty, through a real run over the 2020
// metadata. Half of the rules report on the sum, half on the line of the calculation.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

struct Paar {
    RegelId id;
    Regelrumpf rumpf;
    const char* summe;
    const char* zeile;
};

const Paar PAARE[] = {
    {RegelId::USt_30142, &R_tarq_50_2020::regel_USt_30142, "3006001", "3009201"},
    {RegelId::USt_30146, &R_tarq_50_2020::regel_USt_30146, "3102601", "3009502"},
    {RegelId::USt_30150, &R_tarq_50_2020::regel_USt_30150, "3006901", "3009901"},
    {RegelId::USt_30160, &R_tarq_50_2020::regel_USt_30160, "3008901", "3010001"},
    {RegelId::USt_30170, &R_tarq_50_2020::regel_USt_30170, "3008902", "3009701"},
    {RegelId::USt_30180, &R_tarq_50_2020::regel_USt_30180, "3101501", "3009401"},
    {RegelId::USt_30190, &R_tarq_50_2020::regel_USt_30190, "3102401", "3009501"},
    {RegelId::USt_30193, &R_tarq_50_2020::regel_USt_30193, "3102904", "3009602"},
};

// What the data holds of sum and line; nullptr: the field is empty.
struct Fall {
    const char* name;
    const char* summe;
    const char* zeile;
    bool meldet;
    bool formalFalsch = false;
};

const Fall FAELLE[] = {
    {"SummeOhneZeile", "1234,56", nullptr, true},
    {"SummeNullOhneZeile", "0,00", nullptr, true},
    {"SummeUndZeileGleich", "1234,56", "1234,56", false},
    // A line that differs from its sum is another rule's finding.
    {"SummeUndZeileVerschieden", "1234,56", "99,00", false},
    {"ZeileOhneSumme", nullptr, "1234,56", false},
    {"Keines", nullptr, nullptr, false},
    {"SummeFormalFalschOhneZeile", "12x", nullptr, false, true},
};

void PrintTo(const Paar& paar, std::ostream* aus) {
    *aus << regelEintrag(paar.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnSummenNichtUebertragen : public ::testing::TestWithParam<std::tuple<Paar, Fall>> {};

TEST_P(RegelnSummenNichtUebertragen, MeldetDieGegebeneSummeBeiLeererZeileDerBerechnung) {
    const auto& [paar, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(paar.summe, 1, fall.summe);
    lauf.mitFallsGegeben(paar.zeile, 1, fall.zeile);
    const auto meldungen = lauf.pruefe(paar.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(paar.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenNichtUebertragen,
                         ::testing::Combine(::testing::ValuesIn(PAARE), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// The anchor of each rule, written out: the sum for four rules, the line of the calculation for
// the other four.
struct AnkerFall {
    const char* name;
    Regelrumpf rumpf;
    const char* summe;
    Meldung erwartet;
};

void PrintTo(const AnkerFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnSummenNichtUebertragenAnker : public ::testing::TestWithParam<AnkerFall> {};

TEST_P(RegelnSummenNichtUebertragenAnker, MeldetAufSeinemAnkerfeld) {
    const AnkerFall& fall = GetParam();
    EXPECT_EQ(RegelLauf().mit(fall.summe, 1, "10,00").pruefe(fall.rumpf),
              std::vector<Meldung>{fall.erwartet});
}

const AnkerFall ANKER_FAELLE[] = {
    {"USt_30142AufDerSumme",
     &R_tarq_50_2020::regel_USt_30142,
     "3006001",
     {false,
      "30142",
      "/USt2A/Umsaetze/Ums_Sum/3006001",
      {1, 1},
      "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
      "Wertabgaben wurde nicht in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen."}},
    {"USt_30146AufDerZeileDerBerechnung",
     &R_tarq_50_2020::regel_USt_30146,
     "3102601",
     {false,
      "30146",
      "/USt2A/Berech_USt/3009502",
      {1, 1},
      "Die Summe der Umsatzsteuer, die vom Leistungsempfänger nach § 13b UStG geschuldet wird, wurde nicht "
      "in das "
      "Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen."}},
    {"USt_30160AufDerSumme",
     &R_tarq_50_2020::regel_USt_30160,
     "3008901",
     {false,
      "30160",
      "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/VoSt_Ber_Betr_Sum/3008901",
      {1, 1},
      "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG nachträglich abziehbar sind wurde nicht "
      "in das "
      "Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen."}},
    {"USt_30193AufDerZeileDerBerechnung",
     &R_tarq_50_2020::regel_USt_30193,
     "3102904",
     {false,
      "30193",
      "/USt2A/Berech_USt/3009602",
      {1, 1},
      "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 "
      "Nummer 6 "
      "UStG), wurde nicht in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen."}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenNichtUebertragenAnker, ::testing::ValuesIn(ANKER_FAELLE),
                         [](const ::testing::TestParamInfo<AnkerFall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
