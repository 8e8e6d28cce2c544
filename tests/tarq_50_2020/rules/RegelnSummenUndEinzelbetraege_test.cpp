// Declared sums and their single amounts: both rules of every group (the sum differs from the
// total of the single amounts given; the sum is missing although a single amount is given), run
// together through a real run over the 2020 metadata. Every single amount is tested on its own, so
// a field missing from either list of a rule shows.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

// The id and the function of a rule must belong together: the test runs the two functions but
// builds the expected findings from the two ids, so a swapped pair fails.
struct Gruppe {
    RegelId abweichend;
    Regelrumpf abweichendRumpf;
    RegelId fehlend;
    Regelrumpf fehlendRumpf;
    const char* summe;
    // The position of a field decides its amount in the cases that fill the whole group: the first
    // holds 1 step, the second 2, and so on. The list needs at least one entry; a second one adds
    // further cases.
    std::vector<const char*> einzelbetraege;
    // Bases in whole euros (the smallest step is 1 euro); otherwise tax amounts with cents.
    bool volleEuro = false;
    // Every field of the group takes negative amounts (the corrections under paragraph 15a and
    // line 58 take none).
    bool negativ = true;
};

// The cases keep pointers to these elements, so the list is a static local that is built on the
// first call and stays unchanged until the program ends.
const std::vector<Gruppe>& gruppen() {
    using R = R_tarq_50_2020;
    static const std::vector<Gruppe> alle = {
        {RegelId::USt_30314,
         &R::regel_USt_30314,
         RegelId::USt_30364,
         &R::regel_USt_30364,
         "3006001",
         {"3003304", "3003406", "3003506", "3004402", "3003704", "3003804", "3005002", "3005302", "3005004",
          "3005702", "3102901", "3005901"},
         false,
         false},
        {RegelId::USt_30317,
         &R::regel_USt_30317,
         RegelId::USt_30367,
         &R::regel_USt_30367,
         "3006901",
         {"3006201", "3006301", "3006401", "3006503", "3006502", "3006501", "3006601", "3006701", "3006801"}},
        {RegelId::USt_30321,
         &R::regel_USt_30321,
         RegelId::USt_30371,
         &R::regel_USt_30371,
         "3008901",
         {"3008701", "3008801", "3008803"},
         false,
         false},
        {RegelId::USt_30331,
         &R::regel_USt_30331,
         RegelId::USt_30381,
         &R::regel_USt_30381,
         "3008902",
         {"3008702", "3008802", "3008804"},
         false,
         false},
        {RegelId::USt_30342,
         &R::regel_USt_30342,
         RegelId::USt_30392,
         &R::regel_USt_30392,
         "3101501",
         {"3100903", "3101302", "3101304", "3101402"}},
        {RegelId::USt_30345,
         &R::regel_USt_30345,
         RegelId::USt_30415,
         &R::regel_USt_30415,
         "3104201",
         {"3103801", "3103902", "3104001", "3104101"},
         true},
        {RegelId::USt_30346,
         &R::regel_USt_30346,
         RegelId::USt_30416,
         &R::regel_USt_30416,
         "3104601",
         {"3104401", "3104502"},
         true},
        {RegelId::USt_30348_UN,
         &R::regel_USt_30348_UN,
         RegelId::USt_30418_UN,
         &R::regel_USt_30418_UN,
         "3202102",
         {"3201902", "3202002"}},
        {RegelId::USt_30354,
         &R::regel_USt_30354,
         RegelId::USt_30404,
         &R::regel_USt_30404,
         "3102904",
         {"3102805"}},
        {RegelId::USt_30356,
         &R::regel_USt_30356,
         RegelId::USt_30406,
         &R::regel_USt_30406,
         "3102401",
         {"3101702", "3102302", "3102304"}},
        {RegelId::USt_30358,
         &R::regel_USt_30358,
         RegelId::USt_30408,
         &R::regel_USt_30408,
         "3102601",
         {"3102206", "3102308", "3102504"}},
    };
    return alle;
}

// An amount of `schritte` smallest steps of the group's format, as entered ("-0,05", "12").
std::string betrag(const Gruppe& g, long schritte) {
    // With whole euros a step is one euro, so the number is the text as it stands, minus sign
    // included.
    if (g.volleEuro)
        return std::to_string(schritte);
    // Sign, euros and cents are put together separately because the integer division drops the
    // sign of small amounts: -5 / 100 is 0. So -5 becomes "-" + "0" + "," + "0" + "5" = "-0,05",
    // and -123 becomes "-1,23".
    const long cent = std::labs(schritte) % 100;
    return (schritte < 0 ? "-" : "") + std::to_string(std::labs(schritte) / 100) + "," +
           (cent < 10 ? "0" : "") + std::to_string(cent);
}

// One data set with the outcome of both rules. No case expects both findings, since one rule needs
// a sum that is given and the other a sum that is empty.
struct Fall {
    std::string name;
    const Gruppe* gruppe;
    // Delivered values; the sum's value, when given, comes first.
    std::vector<std::pair<std::string, std::string>> werte;
    bool abweichendMeldet;
    bool fehlendMeldet;
    // The number of values in the data that the formal check is expected to refuse.
    std::size_t formaleBefunde = 0;

    friend void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }
};

// The cases of one group. The single amounts hold 1, 2, 3 ... steps, so a single amount left out
// of the total changes it.
void faelleDerGruppe(const Gruppe& g, std::vector<Fall>& faelle) {
    const std::string id(regelEintrag(g.abweichend).id);
    const std::size_t n = g.einzelbetraege.size();
    // Fills every single amount of the group and, unless summeAbstand is nullopt, puts the sum in
    // front, off the true total by summeAbstand steps. With three single amounts the total is 1 +
    // 2 + 3 = 6 steps, so a distance of 1 gives the sum "0,07" in a group with cents. A vorzeichen
    // of -1 turns all amounts negative.
    auto alle = [&](int vorzeichen, std::optional<long> summeAbstand) {
        std::vector<std::pair<std::string, std::string>> werte;
        long gesamt = 0;
        // The total has to be known before the first value is added, because the sum goes to the
        // front of the list.
        for (std::size_t i = 0; i < n; ++i)
            gesamt += vorzeichen * static_cast<long>(i + 1);
        if (summeAbstand)
            werte.emplace_back(g.summe, betrag(g, gesamt + *summeAbstand));
        for (std::size_t i = 0; i < n; ++i)
            werte.emplace_back(g.einzelbetraege[i], betrag(g, vorzeichen * static_cast<long>(i + 1)));
        return werte;
    };
    // The id of the first rule in front of the name keeps the names of different groups apart;
    // GoogleTest needs unique test names made of letters, digits and underscores.
    auto fall = [&](const std::string& name, std::vector<std::pair<std::string, std::string>> werte,
                    bool abweichend, bool fehlend, std::size_t formal = 0) {
        faelle.push_back({id + "_" + name, &g, std::move(werte), abweichend, fehlend, formal});
    };

    fall("Keines", {}, false, false);
    // A sum without any single amount is not compared with a total of 0, so neither rule reports
    // it, whatever its value.
    fall("NurSumme", {{g.summe, betrag(g, 5)}}, false, false);
    fall("NurSummeNull", {{g.summe, betrag(g, 0)}}, false, false);
    fall("SummeGleichDenEinzelbetraegen", alle(1, 0), false, false);
    // One step to either side must already be reported, so there is no tolerance. In the group
    // with one single amount, the lower case compares a sum of "0,00" with "0,01", which shows
    // that a sum of 0 is compared as well.
    fall("SummeEinenSchrittDarueber", alle(1, 1), true, false);
    fall("SummeEinenSchrittDarunter", alle(1, -1), true, false);
    if (g.negativ)
        fall("NegativeSummeGleichDenEinzelbetraegen", alle(-1, 0), false, false);
    fall("EinzelbetraegeOhneSumme", alle(1, std::nullopt), false, true);
    auto summeFalsch = alle(1, 0);
    // Relies on the sum being the first value. A refused sum counts neither as differing nor as
    // missing, so only the formal finding remains.
    summeFalsch.front().second = "12x";
    fall("SummeFormalFalsch", summeFalsch, false, false, 1);

    // These cases need two different fields; with one single amount, front() and back() would be
    // the same field and index 1 would not exist.
    if (n >= 2) {
        // Only the first and the last single amount are given, and the empty ones between them add
        // nothing. With twelve fields that is 1 + 12 = 13 steps, "0,13", where all twelve together
        // would make 78.
        fall("SummeGleichDenGegebenenEinzelbetraegen",
             {{g.summe, betrag(g, 1 + static_cast<long>(n))},
              {g.einzelbetraege.front(), betrag(g, 1)},
              {g.einzelbetraege.back(), betrag(g, static_cast<long>(n))}},
             false, false);
        // A single amount the run cannot evaluate makes the total unknown; a missing sum is still
        // reported through the other single amounts.
        fall("EinzelbetragFormalFalschSummeDerAnderen",
             {{g.summe, betrag(g, 2)}, {g.einzelbetraege[0], "12x"}, {g.einzelbetraege[1], betrag(g, 1)}},
             false, false, 1);
        fall("EinzelbetragFormalFalschOhneSumme",
             {{g.einzelbetraege[0], "12x"}, {g.einzelbetraege[1], betrag(g, 1)}}, false, true, 1);
    } else {
        // The only single amount is refused, so there is no total that the sum could differ from.
        fall("EinzelbetragFormalFalsch", {{g.summe, betrag(g, 2)}, {g.einzelbetraege[0], "12x"}}, false,
             false, 1);
        // Unlike in the larger groups, no other single amount is left to show that the sum is
        // missing, so the second rule stays silent too.
        fall("EinzelbetragFormalFalschOhneSumme", {{g.einzelbetraege[0], "12x"}}, false, false, 1);
    }

    // Each field stands alone here, so no other single amount can hide that a rule does not read
    // it.
    for (const char* feld : g.einzelbetraege) {
        const std::string kz(feld);
        // An amount of 0 counts as given and therefore requires a sum. If the rule for the missing
        // sum did not read this field, it would see no single amount and report nothing.
        fall("Nur" + kz + "NullOhneSumme", {{feld, betrag(g, 0)}}, false, true);
        // If the rule for the differing sum did not read this field, the data would look like a
        // sum on its own, which is not reported, and the expected finding would be absent.
        fall("Nur" + kz + "SummeAbweichend", {{g.summe, betrag(g, 1)}, {feld, betrag(g, 2)}}, true, false);
        fall("Nur" + kz + "SummeGleich", {{g.summe, betrag(g, 3)}, {feld, betrag(g, 3)}}, false, false);
    }
}

// A group with n single amounts yields 14 cases for n = 1 and 12 + 3n for larger n, one fewer
// where negative amounts are not taken.
std::vector<Fall> alleFaelle() {
    std::vector<Fall> faelle;
    for (const Gruppe& g : gruppen())
        faelleDerGruppe(g, faelle);
    return faelle;
}

class RegelnSummenUndEinzelbetraege : public ::testing::TestWithParam<Fall> {};

// Both rules see the same data in one run, so a finding by the wrong rule fails the case just as a
// missing one does.
TEST_P(RegelnSummenUndEinzelbetraege, MeldetAbweichendeUndFehlendeSummeAufDerSumme) {
    const Fall& fall = GetParam();
    const Gruppe& g = *fall.gruppe;
    RegelLauf lauf;
    for (const auto& [feld, wert] : fall.werte)
        lauf.mit(feld, 1, wert);
    const auto meldungen = lauf.pruefe({{g.abweichendRumpf}, {g.fehlendRumpf}});

    // Filled in the order in which the rules are called, because the lists are compared element by
    // element.
    std::vector<Meldung> erwartet;
    if (fall.abweichendMeldet)
        erwartet.push_back(meldungVon(g.abweichend));
    if (fall.fehlendMeldet)
        erwartet.push_back(meldungVon(g.fehlend));
    EXPECT_EQ(meldungen, erwartet);
    // Also guards the cases without findings: a value refused by mistake could silence a rule and
    // let such a case pass for the wrong reason.
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenUndEinzelbetraege, ::testing::ValuesIn(alleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

// Amounts are exact decimals: ten single amounts of 0,10 make exactly 1,00.
TEST(RegelnSummenUndEinzelbetraege, RechnetMitExaktenDezimalbetraegen) {
    // Three amounts of 0,10 stand against a sum of 0,30. In binary floating point 0.1 + 0.1 + 0.1
    // is slightly more than 0.3, so a total kept as double would be reported here as differing.
    RegelLauf lauf;
    lauf.mit("3006901", 1, "0,30")
        .mit({{"3006201", 1, "0,10"}, {"3006301", 1, "0,10"}, {"3006401", 1, "0,10"}});
    EXPECT_EQ(lauf.pruefe(&R_tarq_50_2020::regel_USt_30317), std::vector<Meldung>{});
}

// The findings written out: the rules of the annex UN report their numbers without the suffix of
// their ids, on the sum of the annex.
struct AnkerFall {
    const char* name;
    Regelrumpf rumpf;
    std::vector<std::tuple<std::string, int, std::string>> werte;
    // Written out in full instead of being built from the rule id, so a changed number, path or
    // text shows up here.
    Meldung erwartet;

    friend void PrintTo(const AnkerFall& fall, std::ostream* aus) { *aus << fall.name; }
};

class RegelnSummenUndEinzelbetraegeAnker : public ::testing::TestWithParam<AnkerFall> {};

// Runs one rule alone on fresh data and expects exactly one finding.
TEST_P(RegelnSummenUndEinzelbetraegeAnker, MeldetNummerFeldUndTextDerRegel) {
    const AnkerFall& fall = GetParam();
    EXPECT_EQ(RegelLauf().mit(fall.werte).pruefe(fall.rumpf), std::vector<Meldung>{fall.erwartet});
}

// The values also touch edge cases: a difference of one cent (99,99 against 100,00), an amount of
// 0,00 that still requires a sum, the group with one single amount, and a group in whole euros.
const AnkerFall ANKER_FAELLE[] = {
    {"USt_30348_UN",
     &R_tarq_50_2020::regel_USt_30348_UN,
     {{"3202102", 1, "100,00"}, {"3201902", 1, "99,99"}},
     {false,
      "30348",
      "/UN/Anrech_Betr/3202102",
      {1, 1},
      "Die angegebene Summe der anrechenbaren Beträge stimmt nicht mit der Summe der einzelnen Beträge "
      "überein."}},
    {"USt_30418_UN",
     &R_tarq_50_2020::regel_USt_30418_UN,
     {{"3202002", 1, "0,00"}},
     {false,
      "30418",
      "/UN/Anrech_Betr/3202102",
      {1, 1},
      "Die Summe der anrechenbaren Beträge wurde nicht angegeben, es wurden jedoch die einzelnen Beträge "
      "erklärt."}},
    {"USt_30354",
     &R_tarq_50_2020::regel_USt_30354,
     {{"3102904", 1, "19,00"}, {"3102805", 1, "19,01"}},
     {false,
      "30354",
      "/USt2A/Auslag_13a/Auslag_13a_Sum/3102904",
      {1, 1},
      "Die angegebene Summe der Umsatzsteuer, die vom Auslagerer oder Lagerhalter geschuldet wird (§ 13a "
      "Absatz 1 Nummer 6 UStG), stimmt nicht mit der Summe der einzelnen Beträge überein."}},
    {"USt_30416",
     &R_tarq_50_2020::regel_USt_30416,
     {{"3104502", 1, "1"}},
     {false,
      "30416",
      "/USt2A/Ums_stfrei/Ohne_VoSt_Abz/Nicht_Ges_Ums/3104601",
      {1, 1},
      "Die Summe der steuerfreien Umsätze ohne Vorsteuerabzug, die nicht zum Gesamtumsatz (§ 19 Absatz 3 "
      "UStG) gehören nach § 4 Nummer 12 UStG (Vermietung und Verpachtung von Grundstücken und so weiter), "
      "wurde nicht angegeben, es wurden jedoch die einzelnen Beträge erklärt."}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnSummenUndEinzelbetraegeAnker, ::testing::ValuesIn(ANKER_FAELLE),
                         [](const ::testing::TestParamInfo<AnkerFall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
