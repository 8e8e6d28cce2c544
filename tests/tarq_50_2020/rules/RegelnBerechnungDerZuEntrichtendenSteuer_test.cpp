// Calculation of the tax to pay: the final line is required, and each computed line is checked
// against its operands, through a real run over the 2020 metadata. Every rule has the cases that
// report and the nearest that do not, the tolerance of line 167 on both sides of its bound.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

// A complete case: the rule and its data stand together because each rule reads different fields,
// so rules and data cannot be crossed as independent parameters.
struct Fall {
    // Becomes the last part of the test name, so it must be unique within the table and hold only
    // letters, digits and underscores, or GoogleTest rejects the instantiation.
    const char* name;
    RegelId id;
    Regelrumpf rumpf;
    // Field, value as entered (form instance 1, row 1); fields not named are empty.
    std::vector<std::tuple<std::string, int, std::string>> werte;
    bool meldet;
    // Values the formal check refuses.
    unsigned formalFalsch = 0;
    // Passed to pruefe unchanged. Most cases keep the default; the case without the main form uses
    // {0}. As the last member it can only be set when formalFalsch is written out too, hence the 0
    // before it.
    std::vector<long> formIndex = {1};
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class RegelnBerechnungDerZuEntrichtendenSteuer : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnBerechnungDerZuEntrichtendenSteuer, MeldetAufDerBerechnetenZeile) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);
    const auto meldungen = lauf.pruefe(fall.rumpf, fall.formIndex);

    // The whole list is compared, so a second finding or one on another field fails the test just
    // as a missing one does.
    EXPECT_EQ(meldungen, meldungenVon(fall.id, fall.meldet));
    // Checked in each case, also where 0 is expected: a mistyped amount in the table would
    // otherwise be refused and could make a silent rule look correct.
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formalFalsch);
}

using enum RegelId;
// Checks presence only: 3011401 with "0,00" or "-12,34" satisfies the rule. The refused "12x" does
// not count as empty either, so it gives a formal finding and none from the rule.
constexpr auto R30620 = &R_tarq_50_2020::regel_USt_30620;
// Empty operands count as zero once at least one operand is given. With none given, 500,00 in
// 3009801 is not compared at all; with 3009502 at "0,00" the sum is 0 and the same 500,00 is
// reported. In JedeZeileZaehlt 1 + 2 + 3 + 4 + 5 = 15, so leaving out an operand would break the
// match.
constexpr auto R30630 = &R_tarq_50_2020::regel_USt_30630;
// Both deductions count: 1000 - 700 - 1 = 299, so 300,00 is reported as soon as 3010001 holds
// 1,00. An empty 3009801 is taken as 0 if a deduction is given, so 300,00 in 3009901 yields -300,
// not 300.
constexpr auto R30632 = &R_tarq_50_2020::regel_USt_30632;
// The comparison is exact to the cent: the five operands add up to 15,00 and 14,99 is reported.
// Signs are kept, as in -250 + 50 = -200, where the three empty operands count as zero.
constexpr auto R30634 = &R_tarq_50_2020::regel_USt_30634;
// The bound itself is still accepted: against 1000,00 both 990,00 and 1010,00 pass, while 989,99
// and 1010,01 are reported. The tolerance works the same way below zero: against -50 the value
// -60,00 passes and -60,01 is reported.
constexpr auto R30636 = &R_tarq_50_2020::regel_USt_30636;
// Unlike the rule before it, this one grants no 10 euros: -500 - 200 = -700, and -699,00 is
// already reported. With 3011301 alone the missing minuend is 0, which gives -200.
constexpr auto R30638 = &R_tarq_50_2020::regel_USt_30638;

// The cases are grouped by rule. For the rules that compare amounts, an empty computed line or a
// complete lack of operands means silence, and so does a refused value in the line or an operand;
// only USt_30620 reports an empty line. Amounts are text with a decimal comma, as entered.
const Fall FAELLE[] = {
    // Line 169 is required whatever else the declaration holds, also without the main form (the
    // module runs the rule once per declaration).
    {"USt_30620_OhneDaten", USt_30620, R30620, {}, true, 0, {0}},
    {"USt_30620_AbschlusszahlungLeer", USt_30620, R30620, {{"3011101", 1, "100,00"}}, true},
    {"USt_30620_AbschlusszahlungNull", USt_30620, R30620, {{"3011401", 1, "0,00"}}, false},
    {"USt_30620_Erstattungsanspruch", USt_30620, R30620, {{"3011401", 1, "-12,34"}}, false},
    {"USt_30620_AbschlusszahlungFormalFalsch", USt_30620, R30620, {{"3011401", 1, "12x"}}, false, 1},

    // Line 157 against lines 152 to 156: 1900 + 0 + empty + empty + 100.
    {"USt_30630_GleichDerSumme",
     USt_30630,
     R30630,
     {{"3009801", 1, "2000,00"}, {"3009201", 1, "1900,00"}, {"3009401", 1, "0,00"}, {"3009602", 1, "100,00"}},
     false},
    {"USt_30630_EinenCentDarueber",
     USt_30630,
     R30630,
     {{"3009801", 1, "2000,01"}, {"3009201", 1, "1900,00"}, {"3009401", 1, "0,00"}, {"3009602", 1, "100,00"}},
     true},
    {"USt_30630_EinenCentDarunter",
     USt_30630,
     R30630,
     {{"3009801", 1, "1999,99"}, {"3009201", 1, "1900,00"}, {"3009401", 1, "0,00"}, {"3009602", 1, "100,00"}},
     true},
    {"USt_30630_JedeZeileZaehlt",
     USt_30630,
     R30630,
     {{"3009801", 1, "15,00"},
      {"3009201", 1, "1,00"},
      {"3009401", 1, "2,00"},
      {"3009501", 1, "3,00"},
      {"3009502", 1, "4,00"},
      {"3009602", 1, "5,00"}},
     false},
    {"USt_30630_KeineZeileGegeben", USt_30630, R30630, {{"3009801", 1, "500,00"}}, false},
    {"USt_30630_NurNullzeileGegeben",
     USt_30630,
     R30630,
     {{"3009801", 1, "500,00"}, {"3009502", 1, "0,00"}},
     true},
    {"USt_30630_ZwischensummeLeer", USt_30630, R30630, {{"3009201", 1, "1900,00"}}, false},
    {"USt_30630_ZeileFormalFalsch",
     USt_30630,
     R30630,
     {{"3009801", 1, "500,00"}, {"3009201", 1, "12x"}},
     false,
     1},

    // Line 160 against 157 - 158 - 159.
    {"USt_30632_GleichDerDifferenz",
     USt_30632,
     R30632,
     {{"3010201", 1, "300,00"}, {"3009801", 1, "1000,00"}, {"3009901", 1, "700,00"}},
     false},
    {"USt_30632_NachtraeglichAbziehbarNichtBeruecksichtigt",
     USt_30632,
     R30632,
     {{"3010201", 1, "300,00"}, {"3009801", 1, "1000,00"}, {"3009901", 1, "700,00"}, {"3010001", 1, "1,00"}},
     true},
    {"USt_30632_BeideAbzuegeBeruecksichtigt",
     USt_30632,
     R30632,
     {{"3010201", 1, "299,00"}, {"3009801", 1, "1000,00"}, {"3009901", 1, "700,00"}, {"3010001", 1, "1,00"}},
     false},
    // 0 - (-300) - 0: the input tax is subtracted, not added.
    {"USt_30632_NegativeVorsteuer",
     USt_30632,
     R30632,
     {{"3010201", 1, "300,00"}, {"3009901", 1, "-300,00"}},
     false},
    {"USt_30632_VorsteuerAddiert",
     USt_30632,
     R30632,
     {{"3010201", 1, "300,00"}, {"3009901", 1, "300,00"}},
     true},
    {"USt_30632_KeinOperandGegeben", USt_30632, R30632, {{"3010201", 1, "300,00"}}, false},
    {"USt_30632_VerbleibenderBetragLeer", USt_30632, R30632, {{"3009801", 1, "1000,00"}}, false},

    // Line 165 against lines 160 to 164.
    {"USt_30634_GleichDerSumme",
     USt_30634,
     R30634,
     {{"3010601", 1, "15,00"},
      {"3010201", 1, "1,00"},
      {"3009701", 1, "2,00"},
      {"3010301", 1, "3,00"},
      {"3010401", 1, "4,00"},
      {"3010501", 1, "5,00"}},
     false},
    {"USt_30634_EinenCentDarunter",
     USt_30634,
     R30634,
     {{"3010601", 1, "14,99"},
      {"3010201", 1, "1,00"},
      {"3009701", 1, "2,00"},
      {"3010301", 1, "3,00"},
      {"3010401", 1, "4,00"},
      {"3010501", 1, "5,00"}},
     true},
    {"USt_30634_Ueberschuss",
     USt_30634,
     R30634,
     {{"3010601", 1, "-200,00"}, {"3010201", 1, "-250,00"}, {"3010501", 1, "50,00"}},
     false},
    {"USt_30634_KeinOperandGegeben", USt_30634, R30634, {{"3010601", 1, "15,00"}}, false},
    {"USt_30634_UmsatzsteuerLeer", USt_30634, R30634, {{"3010201", 1, "15,00"}}, false},

    // Line 167 against 165 - 166 within 10 euros: 1000 - 0.
    {"USt_30636_Gleich",
     USt_30636,
     R30636,
     {{"3011101", 1, "1000,00"}, {"3010601", 1, "1000,00"}, {"3010602", 1, "0,00"}},
     false},
    {"USt_30636_GenauZehnDarunter",
     USt_30636,
     R30636,
     {{"3011101", 1, "990,00"}, {"3010601", 1, "1000,00"}, {"3010602", 1, "0,00"}},
     false},
    {"USt_30636_GenauZehnDarueber",
     USt_30636,
     R30636,
     {{"3011101", 1, "1010,00"}, {"3010601", 1, "1000,00"}, {"3010602", 1, "0,00"}},
     false},
    {"USt_30636_MehrAlsZehnDarunter",
     USt_30636,
     R30636,
     {{"3011101", 1, "989,99"}, {"3010601", 1, "1000,00"}, {"3010602", 1, "0,00"}},
     true},
    {"USt_30636_MehrAlsZehnDarueber",
     USt_30636,
     R30636,
     {{"3011101", 1, "1010,01"}, {"3010601", 1, "1000,00"}, {"3010602", 1, "0,00"}},
     true},
    // 0 - 50 = -50: the creditable amounts are subtracted.
    {"USt_30636_NurAnrechenbareBetraege",
     USt_30636,
     R30636,
     {{"3011101", 1, "-60,00"}, {"3010602", 1, "50,00"}},
     false},
    {"USt_30636_NurAnrechenbareBetraegeMehrAlsZehn",
     USt_30636,
     R30636,
     {{"3011101", 1, "-60,01"}, {"3010602", 1, "50,00"}},
     true},
    {"USt_30636_AnrechenbareBetraegeAddiert",
     USt_30636,
     R30636,
     {{"3011101", 1, "50,00"}, {"3010602", 1, "50,00"}},
     true},
    {"USt_30636_KeinOperandGegeben", USt_30636, R30636, {{"3011101", 1, "1000,00"}}, false},
    {"USt_30636_VerbleibendeUmsatzsteuerLeer", USt_30636, R30636, {{"3010601", 1, "1000,00"}}, false},

    // Line 169 against 167 - 168: -500 - 200.
    {"USt_30638_GleichDerDifferenz",
     USt_30638,
     R30638,
     {{"3011401", 1, "-700,00"}, {"3011101", 1, "-500,00"}, {"3011301", 1, "200,00"}},
     false},
    {"USt_30638_EinenEuroDaneben",
     USt_30638,
     R30638,
     {{"3011401", 1, "-699,00"}, {"3011101", 1, "-500,00"}, {"3011301", 1, "200,00"}},
     true},
    {"USt_30638_VorauszahlungssollAddiert",
     USt_30638,
     R30638,
     {{"3011401", 1, "-300,00"}, {"3011101", 1, "-500,00"}, {"3011301", 1, "200,00"}},
     true},
    {"USt_30638_NurVorauszahlungssoll",
     USt_30638,
     R30638,
     {{"3011401", 1, "-200,00"}, {"3011301", 1, "200,00"}},
     false},
    {"USt_30638_KeinOperandGegeben", USt_30638, R30638, {{"3011401", 1, "-700,00"}}, false},
    {"USt_30638_AbschlusszahlungLeer",
     USt_30638,
     R30638,
     {{"3011101", 1, "-500,00"}, {"3011301", 1, "200,00"}},
     false},
    {"USt_30638_AbschlusszahlungFormalFalsch",
     USt_30638,
     R30638,
     {{"3011401", 1, "12x"}, {"3011101", 1, "-500,00"}},
     false,
     1},
};

// The lambda replaces GoogleTest's running numbers with the case names, so a test keeps its name
// when cases are inserted above it. The generator has to return a std::string, hence the
// conversion.
INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBerechnungDerZuEntrichtendenSteuer, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

// Field 3010602 is left empty here and counts as zero: 1010,01 - (1000,00 - 0) = 10,01, one cent
// beyond the tolerance, so exactly one finding is expected.
TEST(RegelnBerechnungDerZuEntrichtendenSteuer, MeldungTraegtNummerFeldUndTextDerRegel) {
    const auto meldungen = RegelLauf()
                               .mit({{"3011101", 1, "1010,01"}, {"3010601", 1, "1000,00"}})
                               .pruefe(&R_tarq_50_2020::regel_USt_30636);
    // Spelled out by hand because the table test takes its expectation from meldungenVon; here a
    // changed number, path or wording shows up directly.
    const Meldung erwartet{
        false,
        "30636",
        "/USt2A/Berech_USt/Verbl_USt/3011101",
        {1, 1},
        "Die angegebene verbleibende Umsatzsteuer / der angegebene verbleibende Überschuss in "
        "der Berechnung der zu entrichtenden Umsatzsteuer stimmt nicht mit der Differenz der "
        "Beträge aus den Zeilen 165 und 166 des Hauptvordrucks der Umsatzsteuer (Vordruck USt "
        "2 A) überein."};
    EXPECT_EQ(meldungen, std::vector<Meldung>{erwartet});
}

} // namespace
} // namespace tarq_50_2020::regel_test
