// General information of the form USt2A, name and address of the entrepreneur: for every rule the
// data sets that report and the nearest ones that do not, through a real run over the 2020
// metadata, with a fixed reference date of the run.
#include "RegelLauf.h"

#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using Wert = std::tuple<std::string, int, std::string>;

// The resolved message of the hint USt_30089: its field references become the occurrences.
const char* const ZEITRAUM_HINWEIS =
    "Der Besteuerungszeitraum 2020 der Umsatzsteuererklärung ist noch nicht abgelaufen. Bitte füllen Sie in "
    "diesem Fall den 1. Zeitraum (Feld $/USt2A/Allg/Dauer_Unt_Eig/3001401[1][1]$) und gegebenenfalls den 2. "
    "Zeitraum (Feld $/USt2A/Allg/Dauer_Unt_Eig/3001501[1][1]$) der Dauer der Unternehmereigenschaft aus.";

// The reference date of every case unless the case names one: after the tax year.
const ptime NACH_DEM_STEUERJAHR(date(2021, 3, 5));

// One row of the case table. It is a plain aggregate filled by position, so the member order is
// part of the table's format: moving a member or inserting one in the middle shifts the values of
// the rows below. The two defaulted members stand last so that ordinary rows can leave them out.
struct Fall {
    // Becomes the last part of the test's name through the name function at the instantiation.
    // GoogleTest therefore needs it to be unique within the table and made of ASCII letters,
    // digits and underscores only.
    const char* name;
    // Used to build the expected finding, while rumpf is what actually runs. The two must name the
    // same rule, which the RUMPF macro takes care of.
    RegelId id;
    Regelrumpf rumpf;
    // Field number, an index (1 in every row here) and the value as entered. Fields not listed
    // stay without a value, which is how a row expresses an empty field.
    std::vector<Wert> daten;
    // True expects exactly one finding of the rule, false expects an empty result.
    bool meldet;
    // Only rows of rule 30089 name another date. It comes before formaleBefunde, so a row that
    // expects a formal finding has to repeat the default date to reach the last member.
    ptime stichtag = NACH_DEM_STEUERJAHR;
    // Number of entered values the formal check refuses, counted apart from the rule's own
    // finding. With "12x" in 3011101, for example, rule 30070 stays silent and this is 1.
    std::size_t formaleBefunde = 0;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Fall. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Expands to two initialisers, the id and the pointer to the rule's body, both from one token:
// RUMPF(USt_30070) gives RegelId::USt_30070, &R_tarq_50_2020::regel_USt_30070. It fills two
// members of Fall, so id and rumpf must stay neighbours in this order.
#define RUMPF(id) RegelId::id, &R_tarq_50_2020::regel_##id

// Any field of the form: the form USt2A is present.
const Wert USt2A = {"3000902", 1, "Muster"};
// A field of the annex FV or UN: that annex is present.
const Wert ANLAGE_FV = {"3300201", 1, "Unternehmer 1"};
// Given as the only value it also stands for a declaration without the form USt2A, as in the
// OhneVordruckUSt2A cases of 30089 and 30096.
const Wert ANLAGE_UN = {"3200901", 1, "Bank in Bern"};

// Each rule has at least one reporting row and neighbours that differ from it as little as
// possible, which pins the limits. For 30081 the first period ends on 30.06: a second one starting
// on 29.06 reports, one starting on 30.06 does not, so the comparison is strict. For 30089 the
// dates 2019-06-01 and 2020-12-31 report and 2021-01-01 does not. A refused value counts neither
// as empty nor as usable, hence the silent rows with one formal finding.
const Fall FAELLE[] = {
    // ---- supplementary information (hint) ----
    {"30937_ErklaerungUndErgaenzendeAngaben",
     RUMPF(USt_2020_30937),
     {{"3002201", 1, "1"}, {"3002202", 1, "Text"}},
     true},
    {"30937_NurErgaenzendeAngaben", RUMPF(USt_2020_30937), {{"3002202", 1, "Text"}}, false},
    {"30937_NurErklaerung", RUMPF(USt_2020_30937), {{"3002201", 1, "1"}}, false},
    {"30937_ErklaerungFormalFalsch",
     RUMPF(USt_2020_30937),
     {{"3002201", 1, "2"}, {"3002202", 1, "Text"}},
     false,
     NACH_DEM_STEUERJAHR,
     1},

    // ---- fiscal representative and the annex FV ----
    {"30938_FiskalvertreterOhneAnlageFv", RUMPF(USt_2020_30938), {{"3001801", 1, "1"}}, true},
    {"30938_FiskalvertreterMitAnlageFv", RUMPF(USt_2020_30938), {{"3001801", 1, "1"}, ANLAGE_FV}, false},
    {"30938_WederNoch", RUMPF(USt_2020_30938), {USt2A}, false},
    {"30939_AnlageFvOhneFiskalvertreter", RUMPF(USt_2020_30939), {USt2A, ANLAGE_FV}, true},
    {"30939_AnlageFvMitFiskalvertreter", RUMPF(USt_2020_30939), {{"3001801", 1, "1"}, ANLAGE_FV}, false},
    {"30939_WederNoch", RUMPF(USt_2020_30939), {USt2A}, false},

    // ---- remaining tax ----
    {"30070_VerbleibendeSteuerLeer", RUMPF(USt_30070), {USt2A}, true},
    {"30070_VerbleibendeSteuerNull", RUMPF(USt_30070), {{"3011101", 1, "0,00"}}, false},
    {"30070_VerbleibenderUeberschuss", RUMPF(USt_30070), {{"3011101", 1, "-12,50"}}, false},
    // A value the formal check refuses is not confirmed empty.
    {"30070_VerbleibendeSteuerFormalFalsch",
     RUMPF(USt_30070),
     {{"3011101", 1, "12x"}},
     false,
     NACH_DEM_STEUERJAHR,
     1},

    // ---- duration of the entrepreneurship ----
    {"30081_ZweiterBeginntVorEndeDesErsten",
     RUMPF(USt_30081),
     {{"3001401", 1, "01.01-30.06"}, {"3001501", 1, "15.06-31.12"}},
     true},
    {"30081_ZweiterBeginntEinenTagVorEndeDesErsten",
     RUMPF(USt_30081),
     {{"3001401", 1, "01.01-30.06"}, {"3001501", 1, "29.06-31.12"}},
     true},
    {"30081_ZweiterBeginntAmEndeDesErsten",
     RUMPF(USt_30081),
     {{"3001401", 1, "01.01-30.06"}, {"3001501", 1, "30.06-31.12"}},
     false},
    {"30081_ZweiterBeginntNachEndeDesErsten",
     RUMPF(USt_30081),
     {{"3001401", 1, "01.01-30.06"}, {"3001501", 1, "01.07-31.12"}},
     false},
    {"30081_NurZweiter", RUMPF(USt_30081), {{"3001501", 1, "15.06-31.12"}}, false},
    {"30081_ErsterFormalFalsch",
     RUMPF(USt_30081),
     {{"3001401", 1, "01.01"}, {"3001501", 1, "15.06-31.12"}},
     false,
     NACH_DEM_STEUERJAHR,
     1},
    {"30086_ZweiterOhneErsten", RUMPF(USt_30086), {{"3001501", 1, "01.07-31.12"}}, true},
    {"30086_BeideZeitraeume",
     RUMPF(USt_30086),
     {{"3001401", 1, "01.01-30.06"}, {"3001501", 1, "01.07-31.12"}},
     false},
    {"30086_NurErster", RUMPF(USt_30086), {{"3001401", 1, "01.01-30.06"}}, false},

    // ---- resident abroad and the annex UN ----
    {"30087_ImAuslandOhneAnlageUn", RUMPF(USt_30087), {{"3001402", 1, "1"}}, true},
    {"30087_ImAuslandMitAnlageUn", RUMPF(USt_30087), {{"3001402", 1, "1"}, ANLAGE_UN}, false},
    {"30087_WederNoch", RUMPF(USt_30087), {USt2A}, false},
    {"30088_AnlageUnOhneImAusland", RUMPF(USt_30088), {USt2A, ANLAGE_UN}, true},
    {"30088_AnlageUnMitImAusland", RUMPF(USt_30088), {{"3001402", 1, "1"}, ANLAGE_UN}, false},
    {"30088_WederNoch", RUMPF(USt_30088), {USt2A}, false},

    // ---- the tax year has not ended (hint): the year of the run's date against the tax year ----
    {"30089_StichtagLetzterTagDesSteuerjahrs", RUMPF(USt_30089), {USt2A}, true, ptime(date(2020, 12, 31))},
    {"30089_StichtagVorDemSteuerjahr", RUMPF(USt_30089), {USt2A}, true, ptime(date(2019, 6, 1))},
    {"30089_StichtagErsterTagNachDemSteuerjahr", RUMPF(USt_30089), {USt2A}, false, ptime(date(2021, 1, 1))},
    {"30089_ErsterZeitraumGegeben",
     RUMPF(USt_30089),
     {USt2A, {"3001401", 1, "01.01-30.06"}},
     false,
     ptime(date(2020, 12, 31))},
    {"30089_ZweiterZeitraumGegeben",
     RUMPF(USt_30089),
     {USt2A, {"3001501", 1, "01.07-31.12"}},
     false,
     ptime(date(2020, 12, 31))},
    {"30089_OhneVordruckUSt2A", RUMPF(USt_30089), {ANLAGE_UN}, false, ptime(date(2020, 12, 31))},

    // ---- address of the entrepreneur ----
    {"30092_ZusatzOhneHausnummer", RUMPF(USt_30092), {{"3001204", 1, "a"}}, true},
    {"30092_ZusatzMitHausnummer", RUMPF(USt_30092), {{"3001204", 1, "a"}, {"3001203", 1, "12"}}, false},
    {"30092_HausnummerOhneZusatz", RUMPF(USt_30092), {{"3001203", 1, "12"}}, false},
    {"30092_HausnummerFormalFalsch",
     RUMPF(USt_30092),
     {{"3001204", 1, "a"}, {"3001203", 1, "12a"}},
     false,
     NACH_DEM_STEUERJAHR,
     1},
    {"30093_BesteuerungsartUndUmsaetzeLeer", RUMPF(USt_30093), {USt2A}, true},
    {"30093_BesteuerungsartGegeben", RUMPF(USt_30093), {{"3002203", 1, "2"}}, false},
    {"30093_Umsatz2019Gegeben", RUMPF(USt_30093), {{"3002301", 1, "17500"}}, false},
    {"30093_Umsatz2020Null", RUMPF(USt_30093), {{"3002401", 1, "0"}}, false},
    {"30094_AnschriftLeer", RUMPF(USt_30094), {USt2A}, true},
    {"30094_NurStrasse", RUMPF(USt_30094), {{"3001101", 1, "Hauptstr."}}, false},
    {"30094_NurPostleitzahlUndOrt", RUMPF(USt_30094), {{"3001201", 1, "10115 Berlin"}}, false},
    {"30094_NurPostleitzahlZumPostfach", RUMPF(USt_30094), {{"3001403", 1, "10115"}}, false},
    {"30094_NurPostfach", RUMPF(USt_30094), {{"3001404", 1, "4711"}}, false},
    {"30095_PostfachOhnePostleitzahl", RUMPF(USt_30095), {{"3001404", 1, "4711"}}, true},
    {"30095_PostleitzahlOhnePostfach", RUMPF(USt_30095), {{"3001403", 1, "10115"}}, true},
    {"30095_PostfachMitPostleitzahl",
     RUMPF(USt_30095),
     {{"3001404", 1, "4711"}, {"3001403", 1, "10115"}},
     false},
    {"30095_Keines", RUMPF(USt_30095), {USt2A}, false},
    {"30095_PostleitzahlFormalFalsch",
     RUMPF(USt_30095),
     {{"3001404", 1, "4711"}, {"3001403", 1, "1011"}},
     false,
     NACH_DEM_STEUERJAHR,
     1},
    {"30096_NameLeer", RUMPF(USt_30096), {USt2A}, true},
    {"30096_NameGegeben", RUMPF(USt_30096), {{"3000901", 1, "Muster GmbH"}}, false},
    {"30096_OhneVordruckUSt2A", RUMPF(USt_30096), {ANLAGE_UN}, false},
    {"30097_StrasseOhneHausnummer", RUMPF(USt_30097), {{"3001101", 1, "Hauptstr."}}, true},
    {"30097_StrasseMitHausnummer",
     RUMPF(USt_30097),
     {{"3001101", 1, "Hauptstr."}, {"3001203", 1, "1"}},
     false},
    {"30097_NurHausnummer", RUMPF(USt_30097), {{"3001203", 1, "1"}}, false},
};

#undef RUMPF

// The instantiation puts "Faelle/" in front of this suite name. That keeps the parameterised cases
// apart from the plain TEST cases below, which use the same name without this fixture; GoogleTest
// rejects one suite with two fixture classes.
class RegelnAllgemeineAngabenUndAnschrift : public ::testing::TestWithParam<Fall> {};

// Runs a single rule over the row's data and compares the complete list of findings, so a second
// or foreign finding fails a case just as a missing one does.
TEST_P(RegelnAllgemeineAngabenUndAnschrift, MeldetAufSeinemAnkerNurWennDieBedingungGilt) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    // Has to be set before pruefe starts the run. Setting it for every row keeps the results
    // independent of the day on which the tests are executed.
    lauf.modus.aktuellesDatumFuerTest = fall.stichtag;
    lauf.mit(fall.daten);
    const auto meldungen = lauf.pruefe(fall.rumpf, {0});

    std::vector<Meldung> erwartet;
    if (fall.meldet) {
        erwartet.push_back(meldungVon(fall.id));
        // The text of this hint contains field references that the run resolves, so the expected
        // text is replaced by the resolved one. back() is valid here because the finding was
        // pushed just above.
        if (fall.id == RegelId::USt_30089)
            erwartet.back().text = ZEITRAUM_HINWEIS;
    }
    EXPECT_EQ(meldungen, erwartet);
    // Checked in silent rows too. It shows whether a rule was quiet because of its condition or
    // because a value had been refused, and it catches test data that breaks a format by mistake.
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RegelnAllgemeineAngabenUndAnschrift, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

// A run without a test date of its own takes the local date of the runtime's clock.
TEST(RegelnAllgemeineAngabenUndAnschrift, ZeitraumHinweisNimmtOhneTestdatumDasOrtsdatum) {
    // Leaves aktuellesDatumFuerTest untouched, so the date has to come from the clock. The fixed
    // clock is a named local and therefore lives until pruefe has returned; as an unnamed
    // temporary it would be gone before the run began.
    const auto lauf = [](ptime jetzt) {
        const vindelrules_39_0::RuntimeClock::Fixed uhr(jetzt);
        RegelLauf l;
        return l.mit({USt2A}).pruefe(&R_tarq_50_2020::regel_USt_30089, {0});
    };
    // One hour before the year changes still counts as the tax year, while midnight of 2021-01-01
    // below no longer does.
    const auto imSteuerjahr = lauf(ptime(date(2020, 12, 31), boost::posix_time::hours(23)));
    // ASSERT rather than EXPECT, because the following lines read element 0 and must not run on an
    // empty result.
    ASSERT_EQ(imSteuerjahr.size(), 1u);
    EXPECT_TRUE(imSteuerjahr[0].hinweis);
    EXPECT_EQ(imSteuerjahr[0].text, ZEITRAUM_HINWEIS);
    EXPECT_TRUE(lauf(ptime(date(2021, 1, 1))).empty());
}

// Hints and errors written out: kind, number, field and text as the result sink receives them.
TEST(RegelnAllgemeineAngabenUndAnschrift, MeldungenTragenArtNummerFeldUndText) {
    // The data triggers both rules through the same gap: the addition "a" without a house number
    // gives 30092, the street without one gives 30097. Both therefore name the missing field
    // 3001203.
    RegelLauf lauf;
    lauf.mit({{"3001101", 1, "Hauptstr."}, {"3001204", 1, "a"}});
    const auto meldungen =
        lauf.pruefe({{&R_tarq_50_2020::regel_USt_30092, {1}}, {&R_tarq_50_2020::regel_USt_30097, {1}}});
    // Listed in the order of the calls, since vectors compare element by element. The leading flag
    // is the kind: false for an error, true for a hint.
    const std::vector<Meldung> erwartet = {
        {false,
         "30092",
         "/USt2A/Allg/Unternehmen/Adr/3001203",
         {1, 1},
         "Es wurde ein Hausnummerzusatz angegeben, jedoch keine Hausnummer."},
        {true,
         "30097",
         "/USt2A/Allg/Unternehmen/Adr/3001203",
         {1, 1},
         "Es wurde eine Straße eingegeben, aber keine Hausnummer. Bitte die Hausnummer ergänzen."},
    };
    EXPECT_EQ(meldungen, erwartet);
}

} // namespace
} // namespace tarq_50_2020::regel_test
