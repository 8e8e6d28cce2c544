// Calculation lines whose source sum is empty: each rule reports when its line of the calculation
// holds an amount and the sum carried into it is empty, through a real run over the 2020
// metadata. The rule of the annex UN reports on the sum of the annex, also when the annex is absent.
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
    const char* zeile;
    const char* summe;
};

const Paar PAARE[] = {
    {RegelId::USt_30452, &R_tarq_50_2020::regel_USt_30452, "3009201", "3006001"},
    {RegelId::USt_30460, &R_tarq_50_2020::regel_USt_30460, "3009901", "3006901"},
    {RegelId::USt_30470, &R_tarq_50_2020::regel_USt_30470, "3010001", "3008901"},
    {RegelId::USt_30480, &R_tarq_50_2020::regel_USt_30480, "3009701", "3008902"},
    {RegelId::USt_30490, &R_tarq_50_2020::regel_USt_30490, "3009401", "3101501"},
    {RegelId::USt_30500, &R_tarq_50_2020::regel_USt_30500, "3009501", "3102401"},
    {RegelId::USt_30503, &R_tarq_50_2020::regel_USt_30503, "3009502", "3102601"},
    {RegelId::USt_30540, &R_tarq_50_2020::regel_USt_30540, "3009602", "3102904"},
    {RegelId::USt_30545_UN, &R_tarq_50_2020::regel_USt_30545_UN, "3010602", "3202102"},
};

// What the data holds of line and sum; nullptr: the field is empty.
struct Fall {
    const char* name;
    const char* zeile;
    const char* summe;
    bool meldet;
    bool formalFalsch = false;
};

const Fall FAELLE[] = {
    {"ZeileOhneSumme", "1900,00", nullptr, true},
    {"ZeileNullOhneSumme", "0,00", nullptr, true},
    {"ZeileUndSummeGleich", "1900,00", "1900,00", false},
    // A line that differs from its sum is another rule's finding.
    {"ZeileUndSummeVerschieden", "1900,00", "99,00", false},
    {"ZeileUndSummeNull", "1900,00", "0,00", false},
    {"SummeOhneZeile", nullptr, "1900,00", false},
    {"Keines", nullptr, nullptr, false},
    {"ZeileFormalFalschOhneSumme", "12x", nullptr, false, true},
    // A sum the formal check refused is not evaluable, so it does not count as empty.
    {"ZeileMitSummeFormalFalsch", "1900,00", "12x", false, true},
};

void PrintTo(const Paar& paar, std::ostream* aus) {
    *aus << regelEintrag(paar.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBerechnungszeilenOhneSumme : public ::testing::TestWithParam<std::tuple<Paar, Fall>> {};

TEST_P(RegelnBerechnungszeilenOhneSumme, MeldetDieGegebeneZeileBeiLeererSumme) {
    const auto& [paar, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(paar.zeile, 1, fall.zeile);
    lauf.mitFallsGegeben(paar.summe, 1, fall.summe);
    const auto meldungen = lauf.pruefe(paar.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(paar.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungszeilenOhneSumme,
                         ::testing::Combine(::testing::ValuesIn(PAARE), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// Findings written out: the anchor on the line of the calculation for the main form, on the sum of
// the annex UN for its rule; the one message with a full stop between its sentences.
struct AnkerFall {
    const char* name;
    Regelrumpf rumpf;
    std::vector<std::tuple<std::string, int, std::string>> werte;
    std::vector<long> formIndex;
    Meldung erwartet;
};

void PrintTo(const AnkerFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBerechnungszeilenOhneSummeAnker : public ::testing::TestWithParam<AnkerFall> {};

TEST_P(RegelnBerechnungszeilenOhneSummeAnker, MeldetAufSeinemAnkerfeld) {
    const AnkerFall& fall = GetParam();
    EXPECT_EQ(RegelLauf().mit(fall.werte).pruefe(fall.rumpf, fall.formIndex),
              std::vector<Meldung>{fall.erwartet});
}

const char* const MELDUNG_30545 =
    "Die Summe der anrechenbaren Beträge wurde in das Schema zur Berechnung der zu "
    "entrichtenden Umsatzsteuer eingetragen, das zu übertragende Feld selbst wurde "
    "jedoch nicht gefüllt.";

const AnkerFall ANKER_FAELLE[] = {
    {"USt_30452AufDerZeileDerBerechnung",
     &R_tarq_50_2020::regel_USt_30452,
     {{"3009201", 1, "1900,00"}},
     {1},
     {false,
      "30452",
      "/USt2A/Berech_USt/3009201",
      {1, 1},
      "Die Summe der Umsatzsteuer auf steuerpflichtige Lieferungen, sonstige Leistungen und unentgeltliche "
      "Wertabgaben wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen, das zu "
      "übertragende Feld selbst wurde jedoch nicht gefüllt."}},
    {"USt_30540MitPunktZwischenDenSaetzen",
     &R_tarq_50_2020::regel_USt_30540,
     {{"3009602", 1, "10,00"}},
     {1},
     {false,
      "30540",
      "/USt2A/Berech_USt/3009602",
      {1, 1},
      "Die Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a Absatz 1 "
      "Nummer 6 "
      "UStG), wurde in das Schema zur Berechnung der zu entrichtenden Umsatzsteuer eingetragen. Das zu "
      "übertragende Feld selbst wurde jedoch nicht gefüllt."}},
    // The module runs this rule once per declaration: the annex UN may be there or not.
    {"USt_30545_UNAufDerSummeDerVorhandenenAnlage",
     &R_tarq_50_2020::regel_USt_30545_UN,
     {{"3010602", 1, "50,00"}, {"3201902", 1, "50,00"}},
     {0},
     {false, "30545", "/UN/Anrech_Betr/3202102", {1, 1}, MELDUNG_30545}},
    {"USt_30545_UNAufDerSummeDerFehlendenAnlage",
     &R_tarq_50_2020::regel_USt_30545_UN,
     {{"3010602", 1, "50,00"}},
     {0},
     {false, "30545", "/UN/Anrech_Betr/3202102", {1, 1}, MELDUNG_30545}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungszeilenOhneSummeAnker, ::testing::ValuesIn(ANKER_FAELLE),
                         [](const ::testing::TestParamInfo<AnkerFall>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
} // namespace tarq_50_2020::regel_test
