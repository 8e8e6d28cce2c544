// Single entries of the sales and general sections, through a real run over the 2020 metadata: the
// hint on a tax of 0 beside a base other than 0 at other tax rates, and the flag for supplementary
// information and its text given one without the other.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

struct Fall {
    const char* name;
    Regelrumpf rumpf;
    std::vector<std::tuple<std::string, int, std::string>> werte;
    std::vector<Meldung> erwartet;
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Hint 30916 on the base of line 45.
const Meldung STEUER_NULL{true,
                          "30916",
                          "/USt2A/Umsaetze/Ums_and/3005001",
                          {1, 1},
                          std::string(regelEintrag(RegelId::USt_30916).meldung)};

// Error 30917 on the flag; each field reference becomes the path the data gives its occurrence
// (field path and indices here), between "$" for the caller to render.
const Meldung ERGAENZENDE_ANGABEN{false,
                                  "30917",
                                  "/USt2A/Allg/Erg_Ang_Erkl/3002201",
                                  {1, 1},
                                  "Es wurde im Feld $/USt2A/Allg/Erg_Ang_Erkl/3002201[1][1]$ angegeben, dass "
                                  "noch weitere oder abweichende Angaben oder "
                                  "Sachverhalte "
                                  "zu berücksichtigen sind. Im Feld $/USt2A/Allg/Erg_Ang_Erkl/3002202[1][1]$ "
                                  "wurden jedoch keine Angaben gemacht, oder umgekehrt."};

constexpr auto STEUER_NULL_REGEL = &R_tarq_50_2020::regel_USt_30916;
constexpr auto ERGAENZENDE_ANGABEN_REGEL = &R_tarq_50_2020::regel_USt_30917;

const Fall FAELLE[] = {
    // ---- USt_30916: both given, the base not 0 and the tax 0 ----
    {"SteuerNullBeiBemessungsgrundlage",
     STEUER_NULL_REGEL,
     {{"3005001", 1, "1000"}, {"3005002", 1, "0,00"}},
     {STEUER_NULL}},
    {"SteuerNullBeiBemessungsgrundlageEins",
     STEUER_NULL_REGEL,
     {{"3005001", 1, "1"}, {"3005002", 1, "0,00"}},
     {STEUER_NULL}},
    {"SteuerNullBeiNegativerBemessungsgrundlage",
     STEUER_NULL_REGEL,
     {{"3005001", 1, "-1000"}, {"3005002", 1, "0,00"}},
     {STEUER_NULL}},
    {"SteuerNullBeiBemessungsgrundlageNull",
     STEUER_NULL_REGEL,
     {{"3005001", 1, "0"}, {"3005002", 1, "0,00"}},
     {}},
    {"SteuerEinCent", STEUER_NULL_REGEL, {{"3005001", 1, "1000"}, {"3005002", 1, "0,01"}}, {}},
    {"SteuerMinusEinCent", STEUER_NULL_REGEL, {{"3005001", 1, "1000"}, {"3005002", 1, "-0,01"}}, {}},
    {"SteuerLeer", STEUER_NULL_REGEL, {{"3005001", 1, "1000"}}, {}},
    {"BemessungsgrundlageLeer", STEUER_NULL_REGEL, {{"3005002", 1, "0,00"}}, {}},
    {"BemessungsgrundlageFormalFalsch",
     STEUER_NULL_REGEL,
     {{"3005001", 1, "10x"}, {"3005002", 1, "0,00"}},
     {},
     1},
    {"SteuerFormalFalsch", STEUER_NULL_REGEL, {{"3005001", 1, "1000"}, {"3005002", 1, "0x"}}, {}, 1},

    // ---- USt_30917: flag and text given together or not at all ----
    {"KennzeichenOhneText", ERGAENZENDE_ANGABEN_REGEL, {{"3002201", 1, "1"}}, {ERGAENZENDE_ANGABEN}},
    {"TextOhneKennzeichen",
     ERGAENZENDE_ANGABEN_REGEL,
     {{"3002202", 1, "Siehe Anlage"}},
     {ERGAENZENDE_ANGABEN}},
    {"KennzeichenUndText",
     ERGAENZENDE_ANGABEN_REGEL,
     {{"3002201", 1, "1"}, {"3002202", 1, "Siehe Anlage"}},
     {}},
    {"Keines", ERGAENZENDE_ANGABEN_REGEL, {}, {}},
    // The refused flag is left out; the text alone does not hold.
    {"KennzeichenFormalFalschMitText",
     ERGAENZENDE_ANGABEN_REGEL,
     {{"3002201", 1, "2"}, {"3002202", 1, "Siehe Anlage"}},
     {},
     1},
    {"KennzeichenFormalFalschOhneText", ERGAENZENDE_ANGABEN_REGEL, {{"3002201", 1, "2"}}, {}, 1},
};

class RegelnEinzelangabenUmsaetzeUndAllgemeines : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnEinzelangabenUmsaetzeUndAllgemeines, MeldetWieDieRegelLautet) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);
    EXPECT_EQ(lauf.pruefe(fall.rumpf), fall.erwartet);
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnEinzelangabenUmsaetzeUndAllgemeines, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

} // namespace
} // namespace tarq_50_2020::regel_test
