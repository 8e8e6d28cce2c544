// Sums carried into the calculation of the tax: each line of the calculation that differs from the
// sum it takes over is reported on the line, with no tolerance; the creditable amounts of the
// annex UN are also reported when they are not carried over at all. Through a real run over the
// 2020 metadata.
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
    // The line of the calculation (the anchor) and the sum it takes over.
    const char* zeile;
    const char* summe;

    friend void PrintTo(const Paar& paar, std::ostream* aus) { *aus << regelEintrag(paar.id).id; }
};

const Paar PAARE[] = {
    {RegelId::USt_30232, &R_tarq_50_2020::regel_USt_30232, "3009201", "3006001"},
    {RegelId::USt_30240, &R_tarq_50_2020::regel_USt_30240, "3009901", "3006901"},
    {RegelId::USt_30250, &R_tarq_50_2020::regel_USt_30250, "3010001", "3008901"},
    {RegelId::USt_30260, &R_tarq_50_2020::regel_USt_30260, "3009701", "3008902"},
    {RegelId::USt_30270, &R_tarq_50_2020::regel_USt_30270, "3009401", "3101501"},
    {RegelId::USt_30280, &R_tarq_50_2020::regel_USt_30280, "3009501", "3102401"},
    {RegelId::USt_30283, &R_tarq_50_2020::regel_USt_30283, "3009502", "3102601"},
    {RegelId::USt_30311, &R_tarq_50_2020::regel_USt_30311, "3009602", "3102904"},
    {RegelId::USt_30313, &R_tarq_50_2020::regel_USt_30313, "3010602", "3202102"},
};

// What the data holds of line and sum; nullptr: the field is empty. All fields take cents; the
// corrections under paragraph 15a take no sign, so the amounts are not negative.
struct Fall {
    const char* name;
    const char* zeile;
    const char* summe;
    bool meldet;
    bool formalFalsch = false;

    friend void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }
};

const Fall FAELLE[] = {
    {"Gleich", "1234,56", "1234,56", false},
    {"ZeileEinenCentDarueber", "1234,57", "1234,56", true},
    {"ZeileEinenCentDarunter", "1234,55", "1234,56", true},
    {"BeideNull", "0,00", "0,00", false},
    {"NullGegenEinenCent", "0,00", "0,01", true},
    {"NurZeile", "1234,56", nullptr, false},
    {"NurSumme", nullptr, "1234,56", false},
    {"Keines", nullptr, nullptr, false},
    {"ZeileFormalFalsch", "12x", "1234,56", false, true},
    {"SummeFormalFalsch", "1234,56", "12x", false, true},
};

class RegelnSummenUebertragen : public ::testing::TestWithParam<std::tuple<Paar, Fall>> {};

TEST_P(RegelnSummenUebertragen, MeldetDieVonDerSummeAbweichendeZeileDerBerechnung) {
    const auto& [paar, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(paar.zeile, 1, fall.zeile);
    lauf.mitFallsGegeben(paar.summe, 1, fall.summe);
    const auto meldungen = lauf.pruefe(paar.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(paar.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenUebertragen,
                         ::testing::Combine(::testing::ValuesIn(PAARE), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// The creditable amounts of the annex UN (3202102) and the line 3010602 that takes them over: both
// rules of the pair together, called once per declaration ({0}) as the rule sequences do.
struct AnrechenbarFall {
    const char* name;
    const char* zeile;
    const char* summe;
    bool nichtUebertragen;
    bool anders;

    friend void PrintTo(const AnrechenbarFall& fall, std::ostream* aus) { *aus << fall.name; }
};

const AnrechenbarFall ANRECHENBAR_FAELLE[] = {
    {"SummeOhneZeile", nullptr, "500,00", true, false},
    {"SummeNullOhneZeile", nullptr, "0,00", true, false},
    {"Gleich", "500,00", "500,00", false, false},
    {"Verschieden", "500,01", "500,00", false, true},
    {"ZeileOhneAnlageUN", "500,00", nullptr, false, false},
    {"Keines", nullptr, nullptr, false, false},
};

class RegelnSummenUebertragenAnrechenbar : public ::testing::TestWithParam<AnrechenbarFall> {};

TEST_P(RegelnSummenUebertragenAnrechenbar, MeldetFehlendeOderAbweichendeUebertragung) {
    const AnrechenbarFall& fall = GetParam();
    RegelLauf lauf;
    if (fall.zeile != nullptr)
        lauf.mit("3010602", 1, fall.zeile);
    if (fall.summe != nullptr)
        lauf.mit("3202102", 1, fall.summe);
    const auto meldungen =
        lauf.pruefe({{&R_tarq_50_2020::regel_USt_30225, {0}}, {&R_tarq_50_2020::regel_USt_30313, {0}}});

    std::vector<Meldung> erwartet;
    if (fall.nichtUebertragen)
        erwartet.push_back(meldungVon(RegelId::USt_30225));
    if (fall.anders)
        erwartet.push_back(meldungVon(RegelId::USt_30313));
    EXPECT_EQ(meldungen, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenUebertragenAnrechenbar, ::testing::ValuesIn(ANRECHENBAR_FAELLE),
                         [](const ::testing::TestParamInfo<AnrechenbarFall>& p) { return p.param.name; });

// The findings written out: on the line of the calculation, also for the rules that sit in the
// container of their sum.
struct AnkerFall {
    const char* name;
    Regelrumpf rumpf;
    std::vector<std::tuple<std::string, int, std::string>> werte;
    Meldung erwartet;

    friend void PrintTo(const AnkerFall& fall, std::ostream* aus) { *aus << fall.name; }
};

class RegelnSummenUebertragenAnker : public ::testing::TestWithParam<AnkerFall> {};

TEST_P(RegelnSummenUebertragenAnker, MeldetNummerFeldUndTextDerRegel) {
    const AnkerFall& fall = GetParam();
    EXPECT_EQ(RegelLauf().mit(fall.werte).pruefe(fall.rumpf), std::vector<Meldung>{fall.erwartet});
}

const AnkerFall ANKER_FAELLE[] = {
    {"USt_30225",
     &R_tarq_50_2020::regel_USt_30225,
     {{"3202102", 1, "10,00"}},
     {false,
      "30225",
      "/USt2A/Berech_USt/3010602",
      {1, 1},
      "Die Summe der anrechenbaren Beträge wurde nicht in das Schema zur Berechnung der zu entrichtenden "
      "Umsatzsteuer übertragen."}},
    {"USt_30232",
     &R_tarq_50_2020::regel_USt_30232,
     {{"3009201", 1, "10,00"}, {"3006001", 1, "11,00"}},
     {false,
      "30232",
      "/USt2A/Berech_USt/3009201",
      {1, 1},
      "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
      "Wertabgaben wurde fehlerhaft in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer "
      "übertragen."}},
    {"USt_30250",
     &R_tarq_50_2020::regel_USt_30250,
     {{"3010001", 1, "10,00"}, {"3008901", 1, "11,00"}},
     {false,
      "30250",
      "/USt2A/Berech_USt/3010001",
      {1, 1},
      "Die Summe der Vorsteuerbeträge, die auf Grund des § 15a UStG nachträglich abziehbar sind wurde "
      "fehlerhaft in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer übertragen."}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenUebertragenAnker, ::testing::ValuesIn(ANKER_FAELLE),
                         [](const ::testing::TestParamInfo<AnkerFall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
