// Tax equals base times rate: each rule reports on the tax of its line when base and tax are both
// given and the tax differs from the rate times the base by more than 1 euro, through a real run
// over the 2020 metadata. The bounds are exact: a difference of exactly 1 euro is not reported, one
// cent more is, also where the product has more places than the amounts.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

enum Satz { PROZENT_19, PROZENT_7, PROZENT_8_3 };

struct Zeile {
    RegelId id;
    Regelrumpf rumpf;
    const char* basis;
    const char* steuer;
    Satz satz;
};

const Zeile ZEILEN[] = {
    {RegelId::USt_30639, &R_tarq_50_2020::regel_USt_30639, "3003303", "3003304", PROZENT_19},
    {RegelId::USt_30640, &R_tarq_50_2020::regel_USt_30640, "3003405", "3003406", PROZENT_19},
    {RegelId::USt_30641, &R_tarq_50_2020::regel_USt_30641, "3003505", "3003506", PROZENT_19},
    {RegelId::USt_30642, &R_tarq_50_2020::regel_USt_30642, "3004401", "3004402", PROZENT_7},
    {RegelId::USt_30643, &R_tarq_50_2020::regel_USt_30643, "3003703", "3003704", PROZENT_7},
    {RegelId::USt_30644, &R_tarq_50_2020::regel_USt_30644, "3003803", "3003804", PROZENT_7},
    {RegelId::USt_30646, &R_tarq_50_2020::regel_USt_30646, "3005003", "3005004", PROZENT_8_3},
    {RegelId::USt_30656, &R_tarq_50_2020::regel_USt_30656, "3100902", "3100903", PROZENT_19},
    {RegelId::USt_30658, &R_tarq_50_2020::regel_USt_30658, "3101301", "3101302", PROZENT_7},
    {RegelId::USt_30660, &R_tarq_50_2020::regel_USt_30660, "3101701", "3101702", PROZENT_19},
    {RegelId::USt_30661, &R_tarq_50_2020::regel_USt_30661, "3102301", "3102302", PROZENT_7},
};

// What the data holds of the line; nullptr: the field is empty. The tax is given per rate.
struct Fall {
    const char* name;
    const char* basis;
    const char* steuer[3];
    bool meldet;
    bool formalFalsch = false;
};

// 1000 at 19, 7 and 8.3 percent: 190, 70, 83. 1234: 234.46, 86.38, 102.422.
const Fall FAELLE[] = {
    {"Genau", "1000", {"190,00", "70,00", "83,00"}, false},
    {"EinEuroZuviel", "1000", {"191,00", "71,00", "84,00"}, false},
    {"EinEuroZuwenig", "1000", {"189,00", "69,00", "82,00"}, false},
    {"EinEuroUndEinCentZuviel", "1000", {"191,01", "71,01", "84,01"}, true},
    {"EinEuroUndEinCentZuwenig", "1000", {"188,99", "68,99", "81,99"}, true},
    {"KrummesProduktObenInnerhalb", "1234", {"235,46", "87,38", "103,42"}, false},
    {"KrummesProduktObenAusserhalb", "1234", {"235,47", "87,39", "103,43"}, true},
    {"KrummesProduktUntenInnerhalb", "1234", {"233,46", "85,38", "101,43"}, false},
    {"KrummesProduktUntenAusserhalb", "1234", {"233,45", "85,37", "101,42"}, true},
    {"NegativGenau", "-1000", {"-190,00", "-70,00", "-83,00"}, false},
    {"NegativZweiEuroDaneben", "-1000", {"-188,00", "-68,00", "-81,00"}, true},
    {"BasisNullSteuerUnterEinEuro", "0", {"0,50", "0,50", "0,50"}, false},
    {"BasisNullSteuerUeberEinEuro", "0", {"1,01", "1,01", "1,01"}, true},
    {"BeideNull", "0", {"0,00", "0,00", "0,00"}, false},
    // One of the two alone is the finding of the rules that require both together.
    {"NurSteuer", nullptr, {"190,00", "70,00", "83,00"}, false},
    {"NurBemessungsgrundlage", "1000", {nullptr, nullptr, nullptr}, false},
    {"Keines", nullptr, {nullptr, nullptr, nullptr}, false},
    {"BemessungsgrundlageFormalFalsch", "12x", {"190,00", "70,00", "83,00"}, false, true},
    {"SteuerFormalFalsch", "1000", {"12x", "12x", "12x"}, false, true},
};

void PrintTo(const Zeile& zeile, std::ostream* aus) {
    *aus << regelEintrag(zeile.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnSteuerGleichBemessungsgrundlageMalSteuersatz
    : public ::testing::TestWithParam<std::tuple<Zeile, Fall>> {};

TEST_P(RegelnSteuerGleichBemessungsgrundlageMalSteuersatz, MeldetAbweichungUeberEinenEuroAufDerSteuer) {
    const auto& [zeile, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(zeile.basis, 1, fall.basis);
    if (const char* steuer = fall.steuer[zeile.satz]; steuer != nullptr)
        lauf.mit(zeile.steuer, 1, steuer);
    const auto meldungen = lauf.pruefe(zeile.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(zeile.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSteuerGleichBemessungsgrundlageMalSteuersatz,
                         ::testing::Combine(::testing::ValuesIn(ZEILEN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

TEST(RegelnSteuerGleichBemessungsgrundlageMalSteuersatz, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf()
                               .mit({{"3005003", 1, "1234"}, {"3005004", 1, "103,43"}})
                               .pruefe(&R_tarq_50_2020::regel_USt_30646);
    const Meldung erwartet{false,
                           "30646",
                           "/USt2A/Umsaetze/Ums_LuF/3005004",
                           {1, 1},
                           "Die angegebene Steuer bei Umsätzen land- und forstwirtschaftlicher Betriebe nach "
                           "§ 24 UStG in Form von "
                           "steuerpflichtigen Umsätzen (einschließlich unentgeltlicher Wertabgaben) von "
                           "Getränken, die in der Anlage "
                           "2 zum UStG nicht aufgeführt sind, sowie von alkoholischen Flüssigkeiten (zum "
                           "Beispiel Wein), entspricht "
                           "nicht 8,3 Prozent der Bemessungsgrundlage ohne Umsatzsteuer."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
