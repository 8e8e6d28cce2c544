// Base and tax given together, further lines: each rule reports its base field when exactly one
// of base and tax is given, through a real run over the 2020 metadata.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

// One rule under test with the two fields whose presence it checks. It is kept apart from Fall
// because the data situations are the same for each rule, so that rules and situations can be
// crossed.
struct Zeile {
    RegelId id;
    Regelrumpf rumpf;
    const char* basis;
    const char* steuer;
};

// Ten rules crossed with the eight entries of FAELLE give 80 tests; a rule added here runs through
// all eight without further code.
const Zeile ZEILEN[] = {
    {RegelId::USt_30091, &R_tarq_50_2020::regel_USt_30091, "3005001", "3005002"},
    {RegelId::USt_30101, &R_tarq_50_2020::regel_USt_30101, "3005301", "3005302"},
    {RegelId::USt_30113, &R_tarq_50_2020::regel_USt_30113, "3005701", "3005702"},
    {RegelId::USt_30115, &R_tarq_50_2020::regel_USt_30115, "3101303", "3101304"},
    {RegelId::USt_30120, &R_tarq_50_2020::regel_USt_30120, "3101401", "3101402"},
    {RegelId::USt_30125, &R_tarq_50_2020::regel_USt_30125, "3102303", "3102304"},
    {RegelId::USt_30131, &R_tarq_50_2020::regel_USt_30131, "3102804", "3102805"},
    {RegelId::USt_30137, &R_tarq_50_2020::regel_USt_30137, "3102205", "3102206"},
    {RegelId::USt_30139, &R_tarq_50_2020::regel_USt_30139, "3102307", "3102308"},
    {RegelId::USt_30147, &R_tarq_50_2020::regel_USt_30147, "3102503", "3102504"},
};

// What the data holds of the line; nullptr: the field is empty.
struct Fall {
    const char* name;
    const char* basis;
    const char* steuer;
    bool meldet;
    // The value of the base is refused by the formal check.
    bool basisFormalFalsch = false;
};

// An amount of zero counts as given: "0" alone is reported, "0" together with "0,00" is not. A
// rule that looked for an amount other than zero would fail NurBemessungsgrundlageNull and
// NurSteuerNull.
const Fall FAELLE[] = {
    {"NurBemessungsgrundlage", "1000", nullptr, true},
    {"NurSteuer", nullptr, "190,00", true},
    {"NurBemessungsgrundlageNull", "0", nullptr, true},
    {"NurSteuerNull", nullptr, "0,00", true},
    {"Beide", "1000", "190,00", false},
    {"BeideNull", "0", "0,00", false},
    {"Keines", nullptr, nullptr, false},
    {"SteuerUndBemessungsgrundlageFormalFalsch", "12x", "190,00", false, true},
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Zeile; without it a failure would print the raw bytes of the struct.
void PrintTo(const Zeile& zeile, std::ostream* aus) {
    *aus << regelEintrag(zeile.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBemessungsgrundlageUndSteuerWeitereZeilen
    : public ::testing::TestWithParam<std::tuple<Zeile, Fall>> {};

TEST_P(RegelnBemessungsgrundlageUndSteuerWeitereZeilen,
       MeldetNurEinenDerBeidenWerteAufDerBemessungsgrundlage) {
    const auto& [zeile, fall] = GetParam();
    RegelLauf lauf;
    lauf.mitFallsGegeben(zeile.basis, 1, fall.basis);
    lauf.mitFallsGegeben(zeile.steuer, 1, fall.steuer);
    const auto meldungen = lauf.pruefe(zeile.rumpf);

    EXPECT_EQ(meldungen, meldungenVon(zeile.id, fall.meldet));
    // For "12x" with "190,00" the rule stays silent, yet one formal finding is expected. This
    // shows that the base was refused and not taken as empty, since the tax alone would be
    // reported.
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.basisFormalFalsch ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBemessungsgrundlageUndSteuerWeitereZeilen,
                         ::testing::Combine(::testing::ValuesIn(ZEILEN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

TEST(RegelnBemessungsgrundlageUndSteuerWeitereZeilen, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf().mit("3005002", 1, "160,00").pruefe(&R_tarq_50_2020::regel_USt_30091);
    // Written out instead of built by meldungenVon, so that number, path and text are pinned
    // literally. Only the tax 3005002 is entered, and the finding is expected on the empty base
    // 3005001.
    const Meldung erwartet{false,
                           "30091",
                           "/USt2A/Umsaetze/Ums_and/3005001",
                           {1, 1},
                           "Bei den Umsätzen zu anderen Steuersätzen müssen die Bemessungsgrundlage ohne "
                           "Umsatzsteuer und die Steuer gemeinsam angegeben werden."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
