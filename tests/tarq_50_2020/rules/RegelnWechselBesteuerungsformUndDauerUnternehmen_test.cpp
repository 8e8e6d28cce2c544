// Hints on the change of the taxation form and the duration of the business: every case runs the
// four hint rules through a real run over the 2020 metadata and lists the hints it expects. Anchor
// and number of each rule are written out here, not taken from the table; all four are hints.
#include "RegelLauf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using R = R_tarq_50_2020;

struct Regel {
    RegelId id;
    Regelrumpf rumpf;
    const char* anker;
    const char* nummer;
};

const Regel REGELN[] = {
    {RegelId::USt_30681, &R::regel_USt_30681, "3102801", "30681"},
    {RegelId::USt_30682, &R::regel_USt_30682, "3102901", "30682"},
    {RegelId::USt_30683, &R::regel_USt_30683, "3102801", "30683"},
    {RegelId::USt_30676, &R::regel_USt_30676, "3001401", "30676"},
};

Meldung hinweisDer(const Regel& regel) {
    return meldungAuf(regel.id, regel.nummer, regel.anker, true);
}

struct Fall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> werte;
    std::vector<RegelId> meldet;
    std::size_t formaleBefunde = 0;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Line 56 is a tax with cents, line 57 a base in whole euros; the period is day and month of
// begin and end.
std::pair<std::string, std::string> steuer(const char* wert) {
    return {"3102901", wert};
}
const std::pair<std::string, std::string> ANZAHLUNGEN{"3102801", "2000"};
const std::pair<std::string, std::string> UMSATZ_2019{"3002301", "15000"};
const std::pair<std::string, std::string> UMSATZ_2020_NULL{"3002401", "0"};
std::pair<std::string, std::string> zeitraum(const char* wert) {
    return {"3001401", wert};
}

const Fall FAELLE[] = {
    {"Nichts", {}, {}},
    // Additional tax with the prepayments: line 57 is wanted only with a credit.
    {"NachsteuerMitAnzahlungen", {steuer("500,00"), ANZAHLUNGEN}, {RegelId::USt_30681}},
    {"NachsteuerEinCentMitAnzahlungen", {steuer("0,01"), ANZAHLUNGEN}, {RegelId::USt_30681}},
    {"SteuerNullMitAnzahlungen", {steuer("0,00"), ANZAHLUNGEN}, {}},
    {"AnrechnungMitAnzahlungen", {steuer("-500,00"), ANZAHLUNGEN}, {}},
    // A credit without the prepayments.
    {"AnrechnungOhneAnzahlungen", {steuer("-500,00")}, {RegelId::USt_30683}},
    {"AnrechnungEinCentOhneAnzahlungen", {steuer("-0,01")}, {RegelId::USt_30683}},
    {"SteuerNullOhneAnzahlungen", {steuer("0,00")}, {}},
    {"NachsteuerOhneAnzahlungen", {steuer("500,00")}, {}},
    // The prepayments without line 56.
    {"AnzahlungenOhneSteuer", {ANZAHLUNGEN}, {RegelId::USt_30682}},
    // A line 56 the format refuses is neither given nor empty.
    {"SteuerFormalFalschMitAnzahlungen", {steuer("5x"), ANZAHLUNGEN}, {}, 1},
    {"SteuerFormalFalschOhneAnzahlungen", {steuer("-5x")}, {}, 1},
    // A small business, even with a turnover of 0, gets none of the three.
    {"KleinunternehmerNachsteuerMitAnzahlungen", {UMSATZ_2019, steuer("500,00"), ANZAHLUNGEN}, {}},
    {"KleinunternehmerAnrechnungOhneAnzahlungen", {UMSATZ_2020_NULL, steuer("-500,00")}, {}},
    {"KleinunternehmerAnzahlungenOhneSteuer", {UMSATZ_2019, ANZAHLUNGEN}, {}},
    // The duration of the business.
    {"ZeitraumGanzesJahr", {zeitraum("01.01-31.12")}, {RegelId::USt_30676}},
    {"ZeitraumBisEndeJuni", {zeitraum("01.01-30.06")}, {}},
    {"ZeitraumAbZweitemJanuar", {zeitraum("02.01-31.12")}, {}},
    {"ZeitraumBisDreissigsterDezember", {zeitraum("01.01-30.12")}, {}},
    {"ZeitraumFormalFalsch", {zeitraum("32.01-31.12")}, {}, 1},
};

class RegelnWechselBesteuerungsformUndDauerUnternehmen : public ::testing::TestWithParam<Fall> {};

TEST_P(RegelnWechselBesteuerungsformUndDauerUnternehmen, GibtGenauDieErwartetenHinweise) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.werte);

    EXPECT_EQ(lauf.pruefe(aufrufeDer(REGELN)), meldungenDer(REGELN, fall.meldet, hinweisDer));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnWechselBesteuerungsformUndDauerUnternehmen,
                         ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

} // namespace
} // namespace tarq_50_2020::regel_test
