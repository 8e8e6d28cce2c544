// Entries not allowed for small businesses: every case runs all eleven rules through a real run
// over the 2020 metadata and lists the findings it expects. Each field of each rule's section is
// given on its own, so a field missing from a rule's list (or standing in the wrong one) shows.
// Anchor and number of each rule are written out here, not taken from the table.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using R = R_tarq_50_2020;
using Wert = std::pair<std::string, std::string>;

// Values as entered: bases in whole euros, taxes with cents, boxes "X", texts free.
struct Regel {
    RegelId id;
    Regelrumpf rumpf;
    const char* anker;
    const char* nummer;
    // The entries the rule does not allow; for USt_30760 a field of the annex UN.
    std::vector<Wert> abschnitt;
};

const std::vector<Regel>& regeln() {
    static const std::vector<Regel> alle = {
        {RegelId::USt_30700,
         &R::regel_USt_30700,
         "3002401",
         "30700",
         {{"3003303", "1000"},
          {"3003304", "190,00"},
          {"3003405", "1000"},
          {"3003406", "190,00"},
          {"3003505", "1000"},
          {"3003506", "190,00"},
          {"3004401", "1000"},
          {"3004402", "70,00"},
          {"3003703", "1000"},
          {"3003704", "70,00"},
          {"3003803", "1000"},
          {"3003804", "70,00"},
          {"3005001", "1000"},
          {"3005002", "50,00"},
          {"3102901", "-19,00"},
          {"3102801", "100"}}},
        {RegelId::USt_30705,
         &R::regel_USt_30705,
         "3002401",
         "30705",
         {{"3006201", "19,00"},
          {"3006301", "19,00"},
          {"3006401", "19,00"},
          {"3006503", "19,00"},
          {"3006502", "19,00"},
          {"3006501", "19,00"},
          {"3006601", "19,00"},
          {"3006801", "19,00"}}},
        {RegelId::USt_30710, &R::regel_USt_30710, "3007801", "30710", {{"3007801", "X"}, {"3007802", "X"}}},
        {RegelId::USt_30720,
         &R::regel_USt_30720,
         "3002401",
         "30720",
         {{"3007901", "X"}, {"3008001", "X"}, {"3008202", "X"}, {"3008401", "X"}, {"3008402", "Umbau"}}},
        {RegelId::USt_30725,
         &R::regel_USt_30725,
         "3002401",
         "30725",
         {{"3008701", "10,00"}, {"3008801", "10,00"}, {"3008803", "10,00"}, {"3008901", "30,00"}}},
        {RegelId::USt_30730,
         &R::regel_USt_30730,
         "3002401",
         "30730",
         {{"3010001", "30,00"}, {"3010602", "15,00"}}},
        {RegelId::USt_30735,
         &R::regel_USt_30735,
         "3002401",
         "30735",
         {{"3103801", "1000"},
          {"3103901", "4 Nr. 2"},
          {"3103902", "1000"},
          {"3104001", "1000"},
          {"3104101", "1000"},
          {"3104201", "4000"},
          {"3104901", "4 Nr. 8"},
          {"3104902", "1000"}}},
        {RegelId::USt_30740, &R::regel_USt_30740, "3105201", "30740", {{"3105201", "1000"}}},
        {RegelId::USt_30745, &R::regel_USt_30745, "3105301", "30745", {{"3105301", "1000"}}},
        {RegelId::USt_30755, &R::regel_USt_30755, "3106001", "30755", {{"3106001", "1000"}}},
        {RegelId::USt_30760, &R::regel_USt_30760, "3002401", "30760", {{"3200901", "Bank in Wien"}}},
    };
    return alle;
}

Meldung meldungDer(const Regel& regel) {
    return meldungAuf(regel.id, regel.nummer, regel.anker, false);
}

struct Fall {
    std::string name;
    std::vector<Wert> werte;
    std::vector<RegelId> meldet;
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

const Wert UMSATZ_2019{"3002301", "15000"};
const Wert UMSATZ_2020{"3002401", "17500"};

std::vector<Fall> faelle() {
    std::vector<Fall> alle;
    std::vector<Wert> jedeAngabe;
    for (const Regel& regel : regeln()) {
        const std::string id(regelEintrag(regel.id).id);
        for (const Wert& angabe : regel.abschnitt) {
            alle.push_back({id + "_" + angabe.first + "_Umsatz2020", {UMSATZ_2020, angabe}, {regel.id}});
            jedeAngabe.push_back(angabe);
        }
        // The 2019 turnover alone, a turnover of 0, and every entry of the section at once (still
        // one finding).
        alle.push_back({id + "_Umsatz2019", {UMSATZ_2019, regel.abschnitt.front()}, {regel.id}});
        alle.push_back({id + "_Umsatz2020Null", {{"3002401", "0"}, regel.abschnitt.front()}, {regel.id}});
        std::vector<Wert> abschnitt = regel.abschnitt;
        abschnitt.push_back(UMSATZ_2019);
        abschnitt.push_back(UMSATZ_2020);
        alle.push_back({id + "_GanzerAbschnitt", abschnitt, {regel.id}});
    }
    alle.push_back({"OhneUmsatzJedeAngabe", jedeAngabe, {}});
    alle.push_back({"NurUmsaetze", {UMSATZ_2019, UMSATZ_2020}, {}});
    // A turnover the format refuses (above 22000) is no turnover given.
    alle.push_back({"UmsatzFormalFalschJedeAngabe", jedeAngabe, {}, 1});
    alle.back().werte.push_back({"3002301", "22001"});
    // The allowed entries: input tax on new vehicles (line 129), the change of the taxation form
    // (third box of line 141).
    alle.push_back({"ErlaubteAngaben", {UMSATZ_2020, {"3006701", "19,00"}, {"3007803", "X"}}, {}});
    return alle;
}

class RegelnKleinunternehmerUnzulaessigeAngaben : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnKleinunternehmerUnzulaessigeAngaben, MeldetGenauDieErwartetenRegeln) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);

    EXPECT_EQ(lauf.pruefe(aufrufeDer(regeln())), meldungenDer(regeln(), fall.meldet, meldungDer));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnKleinunternehmerUnzulaessigeAngaben, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
