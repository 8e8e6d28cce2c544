// Anlage FV, the represented entrepreneurs: the six rules run together on each data set, through a
// real run over the 2020 metadata, as the module runs them (31001 with the declaration's form index
// {0}, the others with the form's {1}, or the row rules with the index of a partial check). Every
// case lists all findings of all six rules, so each case is a reporting case of some rules and a
// non-reporting case of the others.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using Wert = std::tuple<std::string, int, std::string>;

// One expected finding: the rule, the row of its anchor and, for a message with placeholders, the
// text as the run resolves it.
struct Befund {
    RegelId id;
    int zeile = 1;
    const char* text = nullptr;
};

struct Fall {
    const char* name;
    std::vector<Wert> daten;
    std::vector<Befund> erwartet;
    // The form index of the two row rules; {1, r}: a partial check of row r.
    std::vector<long> zeilenIndex = {1};
    // Values the formal check refuses.
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// A complete row: name, address and the sum of the tax bases.
std::vector<Wert> zeile(int nr, const std::string& summe) {
    return {{"3300201", nr, "Unternehmer " + std::to_string(nr)},
            {"3300202", nr, "Strasse " + std::to_string(nr)},
            {"3300204", nr, summe}};
}

std::vector<Wert> und(std::vector<Wert> a, const std::vector<Wert>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Wert> gesamt(const std::string& summe) {
    return {{"3300301", 1, summe}};
}

const char* const DRITTER_OHNE_ZWEITEN =
    "Bei den Angaben zu den vertretenen Unternehmern wurde der 3. Unternehmer "
    "angegeben, der vorherige Unternehmer jedoch nicht.";
const char* const SECHSTER_OHNE_FUENFTEN = "Bei den Angaben zu den vertretenen Unternehmern wurde der 6. "
                                           "Unternehmer angegeben, der vorherige Unternehmer jedoch nicht.";

const Fall FAELLE[] = {
    // ---- presence of the annex ----
    {"KeineAnlageFv", {{"3000901", 1, "Unternehmer"}}, {}},
    {"NurGesamtsumme", gesamt("500"), {{RegelId::USt_2020_31001_FV}, {RegelId::USt_2020_31004_FV}}},
    {"NurGesamtsummeNull", gesamt("0"), {{RegelId::USt_2020_31001_FV}, {RegelId::USt_2020_31004_FV}}},
    {"NurEineAnschrift", {{"3300202", 1, "Strasse 1"}}, {{RegelId::USt_2020_31000_FV}}},

    // ---- total against the rows: exact, no tolerance ----
    {"SummeGleichGesamt", und(und(zeile(1, "200"), zeile(2, "300")), gesamt("500")), {}},
    {"SummeEinsUeberGesamt",
     und(und(zeile(1, "200"), zeile(2, "301")), gesamt("500")),
     {{RegelId::USt_2020_31002_FV}}},
    {"SummeEinsUnterGesamt",
     und(und(zeile(1, "200"), zeile(2, "299")), gesamt("500")),
     {{RegelId::USt_2020_31002_FV}}},
    {"NurEineZeilensummeUnterGesamt", und(zeile(1, "200"), gesamt("500")), {{RegelId::USt_2020_31002_FV}}},
    {"NullGleichNull", und(zeile(1, "0"), gesamt("0")), {}},
    {"NegativeSummeGleichGesamt", und(und(zeile(1, "-200"), zeile(2, "700")), gesamt("500")), {}},
    // An empty row sum counts as 0; the row itself is incomplete.
    {"DritteZeileOhneSumme",
     und(und(und(zeile(1, "200"), zeile(2, "300")), gesamt("500")),
         {{"3300201", 3, "Unternehmer 3"}, {"3300202", 3, "Strasse 3"}}),
     {{RegelId::USt_2020_31000_FV, 3}}},
    {"ZeilensummenOhneGesamt", und(zeile(1, "200"), zeile(2, "300")), {{RegelId::USt_2020_31003_FV}}},
    {"ZeilensummeNullOhneGesamt", zeile(1, "0"), {{RegelId::USt_2020_31003_FV}}},
    // A row sum the formal check refuses: the sum of the rows is undefined, no row is confirmed
    // empty, and the row is not incomplete (its other fields are given).
    {"ZeilensummeNichtAuswertbar", und(und(zeile(1, "200"), zeile(2, "12x")), gesamt("200")), {}, {1}, 1},
    {"NurGesamtUndNichtAuswertbareZeilensumme", und(gesamt("500"), {{"3300204", 1, "12x"}}), {}, {1}, 1},

    // ---- rows: complete, none left out ----
    {"ZeilenEinsUndDreiOhneZwei",
     und(und(zeile(1, "200"), zeile(3, "300")), gesamt("500")),
     {{RegelId::USt_2020_31005_FV, 3, DRITTER_OHNE_ZWEITEN}}},
    {"ZeilenEinsUndDreiOhneZweiDritteOhneAnschrift",
     und(und(zeile(1, "200"), gesamt("500")), {{"3300201", 3, "Unternehmer 3"}, {"3300204", 3, "300"}}),
     {{RegelId::USt_2020_31000_FV, 3}, {RegelId::USt_2020_31005_FV, 3, DRITTER_OHNE_ZWEITEN}}},
    {"ZeileVierOhneAnschrift",
     und(und(und(und(zeile(1, "100"), zeile(2, "100")), zeile(3, "100")), gesamt("400")),
         {{"3300201", 4, "Unternehmer 4"}, {"3300204", 4, "100"}}),
     {{RegelId::USt_2020_31000_FV, 4}}},
    // Only a name counts for a row left out before it.
    {"ZweiteZeileNurAnschrift",
     und(und(zeile(1, "200"), gesamt("200")), {{"3300202", 2, "Strasse 2"}}),
     {{RegelId::USt_2020_31000_FV, 2}}},
    {"ErsteZeileNurName", {{"3300201", 1, "Unternehmer 1"}}, {{RegelId::USt_2020_31000_FV}}},
    // A field with rows elsewhere widens the rows walked; the empty rows of the annex report nothing.
    {"ZeileZehnAusserhalbDerAnlage",
     und(und(und(zeile(1, "100"), zeile(2, "100")), gesamt("200")), {{"3007401", 10, "Grundstueck"}}),
     {}},

    // ---- the form index of the row rules ----
    {"TeilpruefungZeileSechs",
     und(und(zeile(1, "200"), gesamt("200")),
         {{"3300201", 3, "Unternehmer 3"}, {"3300201", 6, "Unternehmer 6"}}),
     {{RegelId::USt_2020_31000_FV, 6}, {RegelId::USt_2020_31005_FV, 6, SECHSTER_OHNE_FUENFTEN}},
     {1, 6}},
    {"VollpruefungDerselbenDaten",
     und(und(zeile(1, "200"), gesamt("200")),
         {{"3300201", 3, "Unternehmer 3"}, {"3300201", 6, "Unternehmer 6"}}),
     {{RegelId::USt_2020_31000_FV, 3},
      {RegelId::USt_2020_31000_FV, 6},
      {RegelId::USt_2020_31005_FV, 3, DRITTER_OHNE_ZWEITEN},
      {RegelId::USt_2020_31005_FV, 6, SECHSTER_OHNE_FUENFTEN}}},
    {"TeilpruefungUeberDerLetztenZeile",
     und(und(zeile(1, "200"), gesamt("200")),
         {{"3300201", 3, "Unternehmer 3"}, {"3300201", 6, "Unternehmer 6"}}),
     {},
     {1, 7}},
    {"ZweiteInstanz", und(und(zeile(1, "200"), gesamt("200")), {{"3300201", 3, "Unternehmer 3"}}), {}, {2}},
};

class RegelnVertreteneUnternehmer : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnVertreteneUnternehmer, MeldetGenauDieFalschenZeilenUndSummen) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.daten);
    const auto meldungen = lauf.pruefe({{&R_tarq_50_2020::regel_USt_2020_31000_FV, fall.zeilenIndex},
                                        {&R_tarq_50_2020::regel_USt_2020_31001_FV, {0}},
                                        {&R_tarq_50_2020::regel_USt_2020_31002_FV, {1}},
                                        {&R_tarq_50_2020::regel_USt_2020_31003_FV, {1}},
                                        {&R_tarq_50_2020::regel_USt_2020_31004_FV, {1}},
                                        {&R_tarq_50_2020::regel_USt_2020_31005_FV, fall.zeilenIndex}});
    std::vector<Meldung> erwartet;
    for (const Befund& b : fall.erwartet) {
        erwartet.push_back(meldungVon(b.id, b.zeile));
        if (b.text != nullptr)
            erwartet.back().text = b.text;
    }
    EXPECT_EQ(meldungen, erwartet);
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnVertreteneUnternehmer, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

// The anchors written out: the name of the row for the row rules and 31001, the total for the others.
TEST(RegelnVertreteneUnternehmer, MeldungenTragenNummerFeldZeileUndText) {
    RegelLauf lauf;
    lauf.mit(und(gesamt("500"), {{"3300201", 2, "Unternehmer 2"}}));
    const auto meldungen = lauf.pruefe({{&R_tarq_50_2020::regel_USt_2020_31000_FV, {1}},
                                        {&R_tarq_50_2020::regel_USt_2020_31004_FV, {1}},
                                        {&R_tarq_50_2020::regel_USt_2020_31005_FV, {1}}});
    const std::vector<Meldung> erwartet = {
        {false,
         "31000",
         "/FV/Aufst_aller_vertr_Unt/3300201",
         {1, 2},
         "Auf der Anlage FV müssen der Name, die Anschrift und die Summe der jeweiligen Bemessungsgrundlagen "
         "jedes vertretenen Unternehmers angegeben werden."},
        {false,
         "31004",
         "/FV/Aufst_aller_vertr_Unt/3300301",
         {1, 1},
         "Die Summe der Summen der jeweiligen Bemessungsgrundlagen auf der Anlage FV wurde angegeben, es "
         "wurden "
         "jedoch keine einzelnen Beträge erklärt."},
        {false,
         "31005",
         "/FV/Aufst_aller_vertr_Unt/3300201",
         {1, 2},
         "Bei den Angaben zu den vertretenen Unternehmern wurde der 2. Unternehmer angegeben, der vorherige "
         "Unternehmer jedoch nicht."},
    };
    EXPECT_EQ(meldungen, erwartet);
}

} // namespace
} // namespace tarq_50_2020::regel_test
