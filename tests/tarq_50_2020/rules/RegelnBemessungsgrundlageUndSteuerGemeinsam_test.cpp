// Base and tax given together: each rule reports on the tax of its line when exactly one of base
// and tax is given, whatever the amount, through a real run over the 2020 metadata.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

struct Zeile {
    RegelId id;
    Regelrumpf rumpf;
    const char* basis;
    const char* steuer;
};

const Zeile ZEILEN[] = {
    {RegelId::USt_30649, &R_tarq_50_2020::regel_USt_30649, "3003303", "3003304"},
    {RegelId::USt_30650, &R_tarq_50_2020::regel_USt_30650, "3003405", "3003406"},
    {RegelId::USt_30651, &R_tarq_50_2020::regel_USt_30651, "3003505", "3003506"},
    {RegelId::USt_30652, &R_tarq_50_2020::regel_USt_30652, "3004401", "3004402"},
    {RegelId::USt_30653, &R_tarq_50_2020::regel_USt_30653, "3003703", "3003704"},
    {RegelId::USt_30654, &R_tarq_50_2020::regel_USt_30654, "3003803", "3003804"},
    {RegelId::USt_30655, &R_tarq_50_2020::regel_USt_30655, "3005003", "3005004"},
    {RegelId::USt_30669, &R_tarq_50_2020::regel_USt_30669, "3100902", "3100903"},
    {RegelId::USt_30670, &R_tarq_50_2020::regel_USt_30670, "3101301", "3101302"},
    {RegelId::USt_30671, &R_tarq_50_2020::regel_USt_30671, "3101701", "3101702"},
    {RegelId::USt_30672, &R_tarq_50_2020::regel_USt_30672, "3102301", "3102302"},
};

// What the data holds of the line; nullptr: the field is empty.
struct Fall {
    const char* name;
    const char* basis;
    const char* steuer;
    bool meldet;
    bool formalFalsch = false;
};

const Fall FAELLE[] = {
    {"NurBemessungsgrundlage", "1000", nullptr, true},
    {"NurSteuer", nullptr, "190,00", true},
    {"NurBemessungsgrundlageNull", "0", nullptr, true},
    {"NurSteuerNull", nullptr, "0,00", true},
    // Both given: the amounts are compared by the rules of tax equals base times rate.
    {"BeideMitFalscherSteuer", "1000", "1,00", false},
    {"BeideNull", "0", "0,00", false},
    {"Keines", nullptr, nullptr, false},
    // A refused value is not evaluable: the one field left is not enough for "only one of them".
    {"SteuerUndBemessungsgrundlageFormalFalsch", "12x", "190,00", false, true},
    {"NurBemessungsgrundlageFormalFalsch", "12x", nullptr, false, true},
};

void PrintTo(const Zeile& zeile, std::ostream* aus) {
    *aus << regelEintrag(zeile.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBemessungsgrundlageUndSteuerGemeinsam : public ::testing::TestWithParam<std::tuple<Zeile, Fall>> {
};

TEST_P(RegelnBemessungsgrundlageUndSteuerGemeinsam, MeldetNurEinenDerBeidenWerteAufDerSteuer) {
    const auto& [zeile, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(zeile.basis, 1, fall.basis);
    lauf.mitFallsGegeben(zeile.steuer, 1, fall.steuer);
    const auto meldungen = lauf.pruefe(zeile.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(zeile.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBemessungsgrundlageUndSteuerGemeinsam,
                         ::testing::Combine(::testing::ValuesIn(ZEILEN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// The base alone is reported on the tax, the field that is missing.
TEST(RegelnBemessungsgrundlageUndSteuerGemeinsam, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf().mit("3003303", 1, "1000").pruefe(&R_tarq_50_2020::regel_USt_30649);
    const Meldung erwartet{
        false,
        "30649",
        "/USt2A/Umsaetze/Ums_allg/3003304",
        {1, 1},
        "Bei den Umsätzen zum allgemeinen Steuersatz mit Lieferungen und sonstigen Leistungen zu "
        "19 Prozent müssen die Bemessungsgrundlage ohne Umsatzsteuer und die Steuer gemeinsam "
        "angegeben werden."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
