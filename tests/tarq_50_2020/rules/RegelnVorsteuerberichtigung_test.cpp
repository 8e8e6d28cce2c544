// Hints on the correction of the input-tax deduction, through a real run over the 2020 metadata:
// each rule reports when one side of its pair (a declaration or its details) is given and the other
// is empty; the rules on the change of use only while both small-business turnovers are empty.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using Feldwert = std::pair<const char*, const char*>;

// Values the formats accept: yes flags "1", crosses "X", amounts with cents, texts.
constexpr const char* JA = "1";
constexpr const char* KREUZ = "X";
constexpr const char* BETRAG = "100,00";

struct BerichtigungsRegel {
    RegelId id;
    Regelrumpf rumpf;
    const char* nummer;
    const char* ankerPfad;
    // The side that is given (any one of its fields) and the side that is missing.
    std::vector<Feldwert> gegeben;
    std::vector<Feldwert> fehlend;
    // A value the first given field refuses (its format or its characters).
    const char* falscherWert;
    // Reports only while 3002301 and 3002401 are empty.
    bool nurOhneKleinunternehmerumsatz;
};

const BerichtigungsRegel REGELN[] = {
    {RegelId::USt_30925,
     &R_tarq_50_2020::regel_USt_30925,
     "30925",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3007601",
     {{"3007601", JA}},
     {{"3008701", BETRAG}, {"3008702", BETRAG}},
     "2",
     false},
    {RegelId::USt_30926,
     &R_tarq_50_2020::regel_USt_30926,
     "30926",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3007601",
     {{"3008701", BETRAG}, {"3008702", BETRAG}},
     {{"3007601", JA}},
     "12x",
     false},
    {RegelId::USt_30927,
     &R_tarq_50_2020::regel_USt_30927,
     "30927",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3008501",
     {{"3008501", JA}},
     {{"3008801", BETRAG}, {"3008802", BETRAG}},
     "2",
     false},
    {RegelId::USt_30928,
     &R_tarq_50_2020::regel_USt_30928,
     "30928",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3008501",
     {{"3008801", BETRAG}, {"3008802", BETRAG}},
     {{"3008501", JA}},
     "12x",
     false},
    {RegelId::USt_30929,
     &R_tarq_50_2020::regel_USt_30929,
     "30929",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3008601",
     {{"3008601", JA}},
     {{"3008803", BETRAG}, {"3008804", BETRAG}},
     "2",
     false},
    {RegelId::USt_30930,
     &R_tarq_50_2020::regel_USt_30930,
     "30930",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3008601",
     {{"3008803", BETRAG}, {"3008804", BETRAG}},
     {{"3008601", JA}},
     "12x",
     false},
    {RegelId::USt_30931,
     &R_tarq_50_2020::regel_USt_30931,
     "30931",
     "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/3007801",
     {{"3007601", JA}, {"3008501", JA}, {"3008601", JA}},
     {{"3007801", KREUZ}, {"3007802", KREUZ}, {"3007803", KREUZ}, {"3007901", KREUZ}},
     "2",
     false},
    {RegelId::USt_30932,
     &R_tarq_50_2020::regel_USt_30932,
     "30932",
     "/USt2A/Ber_VoSt_15a/Aend_Verh/3007601",
     {{"3007801", KREUZ}, {"3007802", KREUZ}, {"3007803", KREUZ}, {"3007901", KREUZ}},
     {{"3007601", JA}, {"3008501", JA}, {"3008601", JA}},
     "Y",
     false},
    {RegelId::USt_30933,
     &R_tarq_50_2020::regel_USt_30933,
     "30933",
     "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/3008001",
     {{"3007901", KREUZ}},
     {{"3008001", KREUZ}, {"3008202", KREUZ}, {"3008401", KREUZ}},
     "Y",
     true},
    {RegelId::USt_30934,
     &R_tarq_50_2020::regel_USt_30934,
     "30934",
     "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/3007901",
     {{"3008001", KREUZ}, {"3008202", KREUZ}, {"3008401", KREUZ}},
     {{"3007901", KREUZ}},
     "Y",
     true},
    {RegelId::USt_30935,
     &R_tarq_50_2020::regel_USt_30935,
     "30935",
     "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/3008402",
     {{"3008401", KREUZ}},
     {{"3008402", "Umbau zu Wohnraum"}},
     "Y",
     true},
    {RegelId::USt_30936,
     &R_tarq_50_2020::regel_USt_30936,
     "30936",
     "/USt2A/Ber_VoSt_15a/Grund_Aend_Verh/Nutz_aend/3008401",
     {{"3008402", "Umbau zu Wohnraum"}},
     {{"3008401", KREUZ}},
     "Umbau \u2713",
     true},
};

enum class Daten {
    // Each given field in turn, nothing else.
    JEWEILS_GEGEBEN,
    // The first given field with each missing field in turn.
    GEGEBEN_MIT_JEWEILS_FEHLENDEM,
    // Each missing field in turn, alone.
    JEWEILS_NUR_FEHLENDES,
    KEINE,
    // The first given field with a value its format refuses.
    GEGEBEN_FORMAL_FALSCH,
    // The first given field beside a small-business turnover.
    GEGEBEN_MIT_UMSATZ_2019,
    GEGEBEN_MIT_UMSATZ_2020,
    GEGEBEN_MIT_UMSATZ_NULL,
};

struct Fall {
    const char* name;
    Daten daten;
    // For the rules without the small-business condition and for those with it.
    bool meldet;
    bool meldetMitBedingung;
};

const Fall FAELLE[] = {
    {"JeweilsGegebenOhneGegenseite", Daten::JEWEILS_GEGEBEN, true, true},
    {"GegebenMitJeweilsEinemFeldDerGegenseite", Daten::GEGEBEN_MIT_JEWEILS_FEHLENDEM, false, false},
    {"JeweilsNurGegenseite", Daten::JEWEILS_NUR_FEHLENDES, false, false},
    {"Keines", Daten::KEINE, false, false},
    {"GegebenFormalFalsch", Daten::GEGEBEN_FORMAL_FALSCH, false, false},
    {"GegebenMitKleinunternehmerumsatz2019", Daten::GEGEBEN_MIT_UMSATZ_2019, true, false},
    {"GegebenMitKleinunternehmerumsatz2020", Daten::GEGEBEN_MIT_UMSATZ_2020, true, false},
    // A turnover of 0 is given as well.
    {"GegebenMitKleinunternehmerumsatzNull", Daten::GEGEBEN_MIT_UMSATZ_NULL, true, false},
};

void PrintTo(const BerichtigungsRegel& regel, std::ostream* aus) {
    *aus << regelEintrag(regel.id).id;
}
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// The data sets of a case, one run each.
std::vector<std::vector<Feldwert>> datensaetze(const BerichtigungsRegel& regel, Daten daten) {
    const Feldwert erstes = regel.gegeben.front();
    switch (daten) {
    case Daten::JEWEILS_GEGEBEN: {
        std::vector<std::vector<Feldwert>> saetze;
        for (const Feldwert& f : regel.gegeben)
            saetze.push_back({f});
        return saetze;
    }
    case Daten::GEGEBEN_MIT_JEWEILS_FEHLENDEM: {
        std::vector<std::vector<Feldwert>> saetze;
        for (const Feldwert& f : regel.fehlend)
            saetze.push_back({erstes, f});
        return saetze;
    }
    case Daten::JEWEILS_NUR_FEHLENDES: {
        std::vector<std::vector<Feldwert>> saetze;
        for (const Feldwert& f : regel.fehlend)
            saetze.push_back({f});
        return saetze;
    }
    case Daten::KEINE:
        return {{}};
    case Daten::GEGEBEN_FORMAL_FALSCH:
        return {{{erstes.first, regel.falscherWert}}};
    case Daten::GEGEBEN_MIT_UMSATZ_2019:
        return {{erstes, {"3002301", "17500"}}};
    case Daten::GEGEBEN_MIT_UMSATZ_2020:
        return {{erstes, {"3002401", "17500"}}};
    case Daten::GEGEBEN_MIT_UMSATZ_NULL:
        return {{erstes, {"3002301", "0"}}};
    }
    return {};
}

class RegelnVorsteuerberichtigung : public ::testing::TestWithParam<std::tuple<BerichtigungsRegel, Fall>> {};

TEST_P(RegelnVorsteuerberichtigung, MeldetEineSeiteOhneIhreGegenseite) {
    const auto& [regel, fall] = GetParam();
    const bool meldet = regel.nurOhneKleinunternehmerumsatz ? fall.meldetMitBedingung : fall.meldet;
    const std::vector<Meldung> erwartet =
        meldet ? std::vector<Meldung>{{true,
                                       regel.nummer,
                                       regel.ankerPfad,
                                       {1, 1},
                                       std::string(regelEintrag(regel.id).meldung)}}
               : std::vector<Meldung>{};
    for (const auto& satz : datensaetze(regel, fall.daten)) {
        RegelLauf lauf;
        std::string beschreibung = "Daten:";
        for (const auto& [feld, wert] : satz) {
            lauf.mit(feld, 1, wert);
            beschreibung += std::string(" ") + feld + "=" + wert;
        }
        SCOPED_TRACE(beschreibung);
        EXPECT_EQ(lauf.pruefe(regel.rumpf), erwartet);
        EXPECT_EQ(lauf.formaleBefunde.size(), fall.daten == Daten::GEGEBEN_FORMAL_FALSCH ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVorsteuerberichtigung,
                         ::testing::Combine(::testing::ValuesIn(REGELN), ::testing::ValuesIn(FAELLE)),
                         NachRegelUndFall());

// The two sides of a pair report on different occasions, never both: a declaration of line 137
// with only a repayable amount is complete for both rules.
TEST(RegelnVorsteuerberichtigungPaar, DeklarationMitNurEinemRueckzahlungsbetragIstVollstaendig) {
    const auto meldungen =
        RegelLauf()
            .mit({{"3007601", 1, "1"}, {"3008702", 1, "100,00"}})
            .pruefe({{&R_tarq_50_2020::regel_USt_30925}, {&R_tarq_50_2020::regel_USt_30926}});
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
} // namespace tarq_50_2020::regel_test
