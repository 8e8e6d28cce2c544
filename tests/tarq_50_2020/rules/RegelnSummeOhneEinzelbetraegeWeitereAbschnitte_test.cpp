// Sums given without single amounts: each rule reports its sum when the sum holds a value, whatever
// it is, while every single amount is empty; bases and text fields beside the single amounts do not
// count. Through a real run over the 2020 metadata.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

struct Summe {
    RegelId id;
    Regelrumpf rumpf;
    const char* summe;
    std::vector<const char*> einzelbetraege;
    // Fields of the same lines that are no single amounts (bases of the tax amounts, the text of
    // the paragraph of the law), with a valid value.
    std::vector<std::pair<const char*, const char*>> andere;
    // A value of the sum's format and one of the single amounts' format.
    const char* wert;
};

const std::vector<Summe>& summen() {
    using R = R_tarq_50_2020;
    static const std::vector<Summe> alle = {
        {RegelId::USt_30800,
         &R::regel_USt_30800,
         "3101501",
         {"3100903", "3101302", "3101304", "3101402"},
         {{"3100902", "4000"}, {"3101301", "1000"}, {"3101303", "1000"}, {"3101401", "1000"}},
         "190,00"},
        {RegelId::USt_30801, &R::regel_USt_30801, "3102904", {"3102805"}, {{"3102804", "1000"}}, "190,00"},
        {RegelId::USt_30802,
         &R::regel_USt_30802,
         "3102401",
         {"3101702", "3102302", "3102304"},
         {{"3101701", "1000"}, {"3102301", "1000"}, {"3102303", "1000"}},
         "190,00"},
        {RegelId::USt_30803,
         &R::regel_USt_30803,
         "3102601",
         {"3102206", "3102308", "3102504"},
         {{"3102205", "1000"}, {"3102307", "1000"}, {"3102503", "1000"}},
         "190,00"},
        {RegelId::USt_30804,
         &R::regel_USt_30804,
         "3104201",
         {"3103801", "3103902", "3104001", "3104101"},
         {{"3103901", "§ 4 Nr. 2 UStG"}},
         "1000"},
        {RegelId::USt_30805,
         &R::regel_USt_30805,
         "3104601",
         {"3104401", "3104502"},
         {{"3104501", "11"}},
         "1000"},
    };
    return alle;
}

struct Fall {
    std::string name;
    const Summe* summe;
    std::vector<std::pair<std::string, std::string>> werte;
    bool meldet;
    std::size_t formaleBefunde = 0;

    friend void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }
};

std::vector<Fall> alleFaelle() {
    std::vector<Fall> faelle;
    for (const Summe& s : summen()) {
        const std::string id(regelEintrag(s.id).id);
        const bool volleEuro = std::string(s.wert).find(',') == std::string::npos;
        auto fall = [&](const std::string& name, std::vector<std::pair<std::string, std::string>> werte,
                        bool meldet, std::size_t formal = 0) {
            faelle.push_back({id + "_" + name, &s, std::move(werte), meldet, formal});
        };
        fall("SummeOhneEinzelbetraege", {{s.summe, s.wert}}, true);
        fall("SummeNullOhneEinzelbetraege", {{s.summe, volleEuro ? "0" : "0,00"}}, true);
        fall("NegativeSummeOhneEinzelbetraege", {{s.summe, volleEuro ? "-1" : "-0,01"}}, true);
        std::vector<std::pair<std::string, std::string>> mitAnderen{{s.summe, s.wert}};
        for (const auto& [feld, wert] : s.andere)
            mitAnderen.emplace_back(feld, wert);
        fall("SummeMitFeldernDieKeineEinzelbetraegeSind", mitAnderen, true);
        fall("Keines", {}, false);
        fall("SummeFormalFalsch", {{s.summe, "12x"}}, false, 1);
        // A single amount the run cannot evaluate is not known to be empty.
        fall("EinzelbetragFormalFalsch", {{s.summe, s.wert}, {s.einzelbetraege.front(), "12x"}}, false, 1);
        for (const char* feld : s.einzelbetraege) {
            const std::string kz(feld);
            // The sum need not match: any single amount given, 0 included, keeps the rule quiet.
            fall("SummeMit" + kz + "Null", {{s.summe, s.wert}, {feld, volleEuro ? "0" : "0,00"}}, false);
            fall("Nur" + kz, {{feld, s.wert}}, false);
        }
    }
    return faelle;
}

class RegelnSummeOhneEinzelbetraegeWeitereAbschnitte : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnSummeOhneEinzelbetraegeWeitereAbschnitte, MeldetDieSummeWennAlleEinzelbetraegeLeerSind) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    for (const auto& [feld, wert] : fall.werte)
        lauf.mit(feld, 1, wert);
    const auto meldungen = lauf.pruefe(fall.summe->rumpf);

    EXPECT_EQ(meldungen, meldungenVon(fall.summe->id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummeOhneEinzelbetraegeWeitereAbschnitte,
                         ::testing::ValuesIn(alleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

TEST(RegelnSummeOhneEinzelbetraegeWeitereAbschnitte, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf().mit("3104201", 1, "1000").pruefe(&R_tarq_50_2020::regel_USt_30804);
    const Meldung erwartet{
        false,
        "30804",
        "/USt2A/Ums_stfrei/Mit_VoSt_Abz/Ums_stfrei_weit/3104201",
        {1, 1},
        "Die Summe der weiteren steuerfreien Umsätze mit Vorsteuerabzug wurde angegeben, es "
        "wurden jedoch keine einzelnen Beträge erklärt."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
