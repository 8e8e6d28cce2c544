// Supplementary data on turnover: every case runs all eight rules through a real run over the
// 2020 metadata and lists the findings it expects, on both sides of the threshold of 10000 and of
// every "less than" against a sum or a turnover. Anchor, number and kind of each rule are written
// out here, not taken from the table.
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

struct Regel {
    RegelId id;
    Regelrumpf rumpf;
    const char* anker;
    const char* nummer;
    bool hinweis;
};

const Regel REGELN[] = {
    {RegelId::USt_30807, &R::regel_USt_30807, "3105602", "30807", true},
    {RegelId::USt_30808, &R::regel_USt_30808, "3105501", "30808", true},
    {RegelId::USt_30809, &R::regel_USt_30809, "3105101", "30809", false},
    {RegelId::USt_30810, &R::regel_USt_30810, "3105101", "30810", true},
    {RegelId::USt_30811, &R::regel_USt_30811, "3105101", "30811", true},
    {RegelId::USt_30812, &R::regel_USt_30812, "3105102", "30812", false},
    {RegelId::USt_30813, &R::regel_USt_30813, "3105101", "30813", false},
    {RegelId::USt_30814, &R::regel_USt_30814, "3002401", "30814", true},
};

Meldung meldungDer(const Regel& regel) {
    return meldungAuf(regel.id, regel.nummer, regel.anker, regel.hinweis);
}

struct Fall {
    const char* name;
    std::vector<Wert> werte;
    std::vector<RegelId> meldet;
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// All amounts in whole euros.
Wert zeile106(const char* w) {
    return {"3105501", w};
}
Wert zeile109(const char* w) {
    return {"3105101", w};
}
Wert zeile110(const char* w) {
    return {"3105102", w};
}
Wert zeile38(const char* w) {
    return {"3003303", w};
}
Wert zeile40(const char* w) {
    return {"3003505", w};
}
Wert zeile41(const char* w) {
    return {"3004401", w};
}
Wert umsatz2019(const char* w) {
    return {"3002301", w};
}
Wert umsatz2020(const char* w) {
    return {"3002401", w};
}

using enum RegelId;

const Fall FAELLE[] = {
    {"Nichts", {}, {}},
    // Line 111: the sale of a business as a whole, whatever its amount.
    {"GeschaeftsveraeusserungNull", {{"3105602", "0"}}, {USt_30807}},
    {"Geschaeftsveraeusserung", {{"3105602", "250000"}}, {USt_30807}},
    // Line 109 at the threshold; lines 38 and 40 empty read as 0 that may be larger.
    {"Zeile109UeberSchwelle", {zeile109("10001")}, {USt_30809}},
    {"Zeile109AufSchwelle", {zeile109("10000")}, {USt_30810}},
    {"Zeile109Eins", {zeile109("1")}, {USt_30810}},
    {"Zeile109Null", {zeile109("0")}, {}},
    {"Zeile109FormalFalsch", {zeile109("10x")}, {}, 1},
    // Line 109 against lines 38 and 40 (line 41 does not count).
    {"Zeile109GedecktDurchZeile38", {zeile109("10000"), zeile38("10000")}, {}},
    {"Zeile109EinEuroUeberZeile38", {zeile109("10000"), zeile38("9999")}, {USt_30810}},
    {"Zeile109GedecktDurchZeilen38Und40", {zeile109("10000"), zeile38("5000"), zeile40("5000")}, {}},
    {"Zeile109EinEuroUeberZeilen38Und40", {zeile109("10000"), zeile38("5000"), zeile40("4999")}, {USt_30810}},
    {"Zeile109NurZeile41", {zeile109("10000"), zeile41("10000")}, {USt_30810}},
    // Line 109 of a small business against its turnover of 2020.
    {"Zeile109EinEuroUeberUmsatz2020", {zeile109("10000"), umsatz2020("9999")}, {USt_30811}},
    {"Zeile109GedecktDurchUmsatz2020", {zeile109("10000"), umsatz2020("10000")}, {}},
    {"Zeile109NurUmsatz2019", {zeile109("10000"), umsatz2019("20000")}, {USt_30811}},
    {"Zeile109UmsatzNullNull", {zeile109("1"), umsatz2019("0"), umsatz2020("0")}, {USt_30811}},
    {"Zeile109UeberSchwelleKleinunternehmer", {zeile109("10001"), umsatz2020("5000")}, {USt_30809}},
    // Line 110 at the threshold.
    {"Zeile110UeberSchwelle", {zeile110("10001")}, {USt_30812}},
    {"Zeile110AufSchwelle", {zeile110("10000")}, {}},
    // Lines 109 and 110 together (line 38 covers line 109).
    {"Zeilen109Und110", {zeile109("5"), zeile38("5"), zeile110("5")}, {USt_30813}},
    {"Zeile109UndZeile110Null", {zeile109("5"), zeile38("5"), zeile110("0")}, {}},
    {"Zeile109NullUndZeile110", {zeile109("0"), zeile110("5")}, {}},
    {"Zeilen109Und110UeberSchwelle",
     {zeile109("10001"), zeile110("10001")},
     {USt_30809, USt_30812, USt_30813}},
    // Line 106 against lines 38 and 41 (line 40 does not count).
    {"Zeile106", {zeile106("1000")}, {USt_30808}},
    {"Zeile106Null", {zeile106("0")}, {}},
    {"Zeile106FormalFalsch", {zeile106("1000x")}, {}, 1},
    {"Zeile106GedecktDurchZeilen38Und41", {zeile106("1000"), zeile38("600"), zeile41("400")}, {}},
    {"Zeile106EinEuroUeberZeilen38Und41", {zeile106("1000"), zeile38("600"), zeile41("399")}, {USt_30808}},
    {"Zeile106NurZeile40", {zeile106("1000"), zeile40("1000")}, {USt_30808}},
    // Line 106 of a small business against its turnover of 2020, reported on that turnover.
    {"Zeile106EinEuroUeberUmsatz2020", {zeile106("1000"), umsatz2020("999")}, {USt_30814}},
    {"Zeile106GedecktDurchUmsatz2020", {zeile106("1000"), umsatz2020("1000")}, {}},
    {"Zeile106NurUmsatz2019", {zeile106("1000"), umsatz2019("20000")}, {USt_30814}},
};

class RegelnErgaenzendeAngabenZuUmsaetzen : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnErgaenzendeAngabenZuUmsaetzen, MeldetGenauDieErwartetenRegeln) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);

    EXPECT_EQ(lauf.pruefe(aufrufeDer(REGELN)), meldungenDer(REGELN, fall.meldet, meldungDer));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnErgaenzendeAngabenZuUmsaetzen, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

} // namespace
} // namespace tarq_50_2020::regel_test
