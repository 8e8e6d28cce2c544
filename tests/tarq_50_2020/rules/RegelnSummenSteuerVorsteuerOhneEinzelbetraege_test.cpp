// Sums of tax, input tax, corrections and creditable amounts given without any single amount: each
// rule reports its sum when the sum is given and every single amount of it is empty, through a
// real run over the 2020 metadata.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

struct SummenRegel {
    RegelId id;
    Regelrumpf rumpf;
    // The finding as the result sink receives it: rule number and the path of the sum field.
    const char* nummer;
    const char* summenPfad;
    const char* summe;
    std::vector<const char*> einzelbetraege;
};

const SummenRegel REGELN[] = {
    {RegelId::USt_30900,
     &R_tarq_50_2020::regel_USt_30900,
     "30900",
     "/USt2A/Umsaetze/Ums_Sum/3006001",
     "3006001",
     {"3003304", "3003406", "3003506", "3004402", "3003704", "3003804", "3005002", "3005302", "3005004",
      "3005702", "3102901", "3005901"}},
    {RegelId::USt_30901,
     &R_tarq_50_2020::regel_USt_30901,
     "30901",
     "/USt2A/Abz_VoSt/Abz_VoSt_Sum/3006901",
     "3006901",
     {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801"}},
    {RegelId::USt_30902,
     &R_tarq_50_2020::regel_USt_30902,
     "30902",
     "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/VoSt_Ber_Betr_Sum/3008901",
     "3008901",
     {"3008701", "3008801", "3008803"}},
    {RegelId::USt_30903,
     &R_tarq_50_2020::regel_USt_30903,
     "30903",
     "/USt2A/Ber_VoSt_15a/VoSt_Ber_Betr/VoSt_Ber_Betr_Sum/3008902",
     "3008902",
     {"3008702", "3008802", "3008804"}},
    // The form suffix of the id is no part of the rule number.
    {RegelId::USt_30950_UN,
     &R_tarq_50_2020::regel_USt_30950_UN,
     "30950",
     "/UN/Anrech_Betr/3202102",
     "3202102",
     {"3201902", "3202002"}},
};

// What the data holds; nullptr: the sum is empty. einzelbetrag: the value given to each single
// amount in turn (one run per single amount), nullptr: all single amounts empty.
struct Fall {
    const char* name;
    const char* summe;
    const char* einzelbetrag;
    bool meldet;
    bool formalFalsch = false;
};

const Fall FAELLE[] = {
    {"SummeOhneEinzelbetraege", "1234,56", nullptr, true},
    {"SummeNullOhneEinzelbetraege", "0,00", nullptr, true},
    {"SummeMitJeweilsEinemEinzelbetrag", "1234,56", "1234,56", false},
    // A single amount of 0 is given.
    {"SummeMitJeweilsEinemEinzelbetragNull", "1234,56", "0,00", false},
    {"EinzelbetragOhneSumme", nullptr, "1234,56", false},
    {"Keines", nullptr, nullptr, false},
    // The refused sum cannot be evaluated.
    {"SummeFormalFalschOhneEinzelbetraege", "12x", nullptr, false, true},
};

void PrintTo(const SummenRegel& regel, std::ostream* aus) {
    *aus << regelEintrag(regel.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

Meldung befund(const SummenRegel& regel) {
    return {false, regel.nummer, regel.summenPfad, {1, 1}, std::string(regelEintrag(regel.id).meldung)};
}

std::vector<Meldung> lauf(const SummenRegel& regel, const Fall& fall, const char* einzelbetrag,
                          std::size_t& formaleBefunde) {
    RegelLauf l;
    if (fall.summe != nullptr)
        l.mit(regel.summe, 1, fall.summe);
    if (einzelbetrag != nullptr)
        l.mit(einzelbetrag, 1, fall.einzelbetrag);
    const auto meldungen = l.pruefe(regel.rumpf);
    formaleBefunde = l.formaleBefunde.size();
    return meldungen;
}

class RegelnSummenSteuerVorsteuerOhneEinzelbetraege
    : public ::testing::TestWithParam<std::tuple<SummenRegel, Fall>> {};

TEST_P(RegelnSummenSteuerVorsteuerOhneEinzelbetraege, MeldetDieSummeNurOhneJedenEinzelbetrag) {
    const auto& [regel, fall] = GetParam();
    const std::vector<Meldung> erwartet =
        fall.meldet ? std::vector<Meldung>{befund(regel)} : std::vector<Meldung>{};
    std::vector<const char*> belegt{nullptr};
    if (fall.einzelbetrag != nullptr)
        belegt = regel.einzelbetraege;
    for (const char* einzelbetrag : belegt) {
        SCOPED_TRACE(einzelbetrag != nullptr ? einzelbetrag : "ohne Einzelbetrag");
        std::size_t formaleBefunde = 0;
        EXPECT_EQ(lauf(regel, fall, einzelbetrag, formaleBefunde), erwartet);
        EXPECT_EQ(formaleBefunde, fall.formalFalsch ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenSteuerVorsteuerOhneEinzelbetraege,
                         ::testing::Combine(::testing::ValuesIn(REGELN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// The two sums of the corrections each take only their own side of lines 147 to 149: amounts of
// the other side leave the sum without single amounts.
TEST(RegelnSummenSteuerVorsteuerOhneEinzelbetraege, BerichtigungssummenZaehlenNurIhreEigeneSeite) {
    const SummenRegel& abziehbar = REGELN[2];
    const SummenRegel& zurueckzuzahlen = REGELN[3];
    EXPECT_EQ(RegelLauf()
                  .mit({{"3008901", 1, "300,00"},
                        {"3008702", 1, "100,00"},
                        {"3008802", 1, "100,00"},
                        {"3008804", 1, "100,00"}})
                  .pruefe(abziehbar.rumpf),
              std::vector<Meldung>{befund(abziehbar)});
    EXPECT_EQ(RegelLauf()
                  .mit({{"3008902", 1, "300,00"},
                        {"3008701", 1, "100,00"},
                        {"3008801", 1, "100,00"},
                        {"3008803", 1, "100,00"}})
                  .pruefe(zurueckzuzahlen.rumpf),
              std::vector<Meldung>{befund(zurueckzuzahlen)});
}

} // namespace
} // namespace tarq_50_2020::regel_test
