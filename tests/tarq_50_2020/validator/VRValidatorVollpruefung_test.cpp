// Full checks through the module's validator over the 2020 metadata and the real rule bodies:
// which rules run in which order (from the timing trace of the run) and what they report.

#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/tarq_50_2020/validator/ValidatorLauf.h"

#include "tarq_50_2020/RegelFolgen.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"
#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/Regelart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq_50_2020::validator_test {
namespace {

using formale_pruefung_test::ErgebnisProtokoll;
using formale_pruefung_test::MapDaten;
using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

// Findings of a full check together with the trace ids of the rules it ran, in run order.
struct Lauf {
    ErgebnisProtokoll ergebnis;
    std::vector<std::string> regeln;
};

// The static validator is shared by all calls, so runs of different kinds follow one another on
// the same instance. Logger and findings are new for each call, which keeps one run's trace out of
// the next.
Lauf pruefeAlles(MapDaten daten, int regelart) {
    static VRValidator_tarq_50_2020 validator;
    Lauf lauf;
    ProtokollLogger logger;
    logger.traceAn = true;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = regelart;
    validator.checkAll(&daten, {}, &lauf.ergebnis, modus, &logger);
    lauf.regeln = gelaufeneRegeln(logger);
    return lauf;
}

// Rules at document level appear in the trace with instance 0, so USt_30089 is expected as
// USt_30089(0).
std::vector<std::string> mitNullSuffix(std::vector<std::string> ids) {
    for (std::string& id : ids)
        id += "(0)";
    return ids;
}

// The number of rules of the kind in the rule table (its figures: RegelTabelle_test.cpp).
std::size_t anzahlRegeln(int regelart) {
    // Counts from the rule table itself and not from regelLauf, which gives the tests a second
    // source for the expected number.
    const auto regeln = alleRegeln();
    return static_cast<std::size_t>(
        std::count_if(regeln.begin(), regeln.end(),
                      [regelart](const RegelEintrag& e) { return regelart == ALLE || e.art == regelart; }));
}

// The expected order is derived from regelLauf, so a rule missing there would be missing on both
// sides of the comparison. The count from the rule table catches that case.
TEST(VRValidatorVollpruefung, CleanDeclarationRunsEveryRuleInItsOrderAndGivesNoFinding) {
    const Lauf lauf = pruefeAlles(stimmigeErklaerung(), ALLE);
    EXPECT_EQ(lauf.regeln, erwarteterLauf(regelLauf(ALLE)));
    EXPECT_EQ(lauf.regeln.size(), anzahlRegeln(ALLE));
    // Reports each finding with its rule, field and text, so a failure shows which part of the
    // declaration no longer fits.
    for (const formale_pruefung_test::Befund& b : lauf.ergebnis.befunde)
        ADD_FAILURE() << b.regel << " " << b.id << " auf " << b.feld << ": " << b.text;
}

struct ArtFall {
    const char* name;
    int regelart;
};
void PrintTo(const ArtFall& f, std::ostream* os) {
    *os << f.name;
}

class VRValidatorVollpruefungArt : public ::testing::TestWithParam<ArtFall> {};

// Repeats the check of order and count per kind, so a filter that drops or mixes in rules of the
// other kind is noticed even if the run of both kinds is right.
TEST_P(VRValidatorVollpruefungArt, RunsTheRulesOfTheKindInTheirOrder) {
    const Lauf lauf = pruefeAlles(stimmigeErklaerung(), GetParam().regelart);
    EXPECT_EQ(lauf.regeln, erwarteterLauf(regelLauf(GetParam().regelart)));
    EXPECT_EQ(lauf.regeln.size(), anzahlRegeln(GetParam().regelart));
    EXPECT_TRUE(lauf.ergebnis.befunde.empty());
}

INSTANTIATE_TEST_SUITE_P(Regelarten, VRValidatorVollpruefungArt,
                         ::testing::Values(ArtFall{"Fehler", FEHLER}, ArtFall{"Hinweis", HINWEIS},
                                           ArtFall{"Alle", ALLE}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// The expected run is the full one minus the ids that contain _UN and lack the suffix (0):
// USt_30610_UN goes, USt_30673_UN(0) stays because it runs once for the document.
TEST(VRValidatorVollpruefung, WithoutFormUNItsGroupIsLeftOutButItsDocumentLevelRulesRun) {
    const Lauf lauf = pruefeAlles(ohne(stimmigeErklaerung(), "32"), FEHLER);
    std::vector<std::string> erwartet;
    for (const std::string& id : erwarteterLauf(regelLauf(FEHLER)))
        if (id.find("_UN") == std::string::npos || id.find("(0)") != std::string::npos)
            erwartet.push_back(id);
    EXPECT_EQ(lauf.regeln, erwartet);
    // These three lines test the filter itself; if the suffix or the naming changed, the
    // comparison above could still pass with a wrong expectation.
    EXPECT_NE(std::find(erwartet.begin(), erwartet.end(), "USt_30673_UN(0)"), erwartet.end());
    EXPECT_NE(std::find(erwartet.begin(), erwartet.end(), "USt_30545_UN(0)"), erwartet.end());
    EXPECT_EQ(std::find(erwartet.begin(), erwartet.end(), "USt_30610_UN"), erwartet.end());
}

// The first group of the sequence holds the document-level rules, so first(1) is the whole
// expected run on empty data. Of the hints, USt_30089 is the only one at that level.
TEST(VRValidatorVollpruefung, WithoutAnyFormOnlyTheDocumentLevelRulesRun) {
    EXPECT_EQ(pruefeAlles(MapDaten(), FEHLER).regeln, erwarteterLauf(regelLauf(FEHLER).first(1)));
    EXPECT_EQ(pruefeAlles(MapDaten(), FEHLER).regeln.size(), regelLauf(FEHLER).front().regeln.size());
    EXPECT_EQ(pruefeAlles(MapDaten(), HINWEIS).regeln, mitNullSuffix({"USt_30089"}));
}

// The clean declaration is tight: one total off by the second row is the one finding.
TEST(VRValidatorVollpruefung, FindingsOfTheRulesReachTheCallersSink) {
    MapDaten daten = stimmigeErklaerung();
    // Overwrites the total 15000 of the consistent declaration; 12000 is the sum of the first row
    // alone, without the 3000 of the second.
    daten.mit("3300301", {1, 1}, "12000");
    const Lauf lauf = pruefeAlles(daten, ALLE);
    EXPECT_EQ(regelBefunde(lauf.ergebnis),
              (std::vector<Befund>{{true, "31002", "/FV/Aufst_aller_vertr_Unt/3300301", {1, 1}}}));
}

// The test calls the validator directly because pruefeAlles does not hand out its logger, and an
// exception would take it along.
TEST(VRValidatorVollpruefung, AnUnsupportedRuleKindFailsBeforeAnyRuleRuns) {
    MapDaten daten = stimmigeErklaerung();
    ErgebnisProtokoll ergebnis;
    ProtokollLogger logger;
    logger.traceAn = true;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = 7;
    VRValidator_tarq_50_2020 validator;
    try {
        validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The caller gets the plain text; the name of the entry point is added in the log line
        // alone.
        EXPECT_EQ(std::string(e.what()), "Regelart 7 wird nicht unterstuetzt.");
    }
    EXPECT_TRUE(gelaufeneRegeln(logger).empty());
    EXPECT_EQ(
        logger.zeilenDerEbene("error"),
        (std::vector<Zeile>{{"error", "Unerwarteter Fehler in Validator_tarq_50_2020::checkAll(): Regelart 7 "
                                      "wird nicht unterstuetzt."}}));
}

} // namespace
} // namespace tarq_50_2020::validator_test
