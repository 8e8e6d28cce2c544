// Partial checks through the module's validator: which rules the changed fields run (from the
// timing trace), and that their findings are those of a full run on the changed occurrences.

#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/tarq_50_2020/validator/ValidatorLauf.h"

#include "tarq_50_2020/VRValidator_tarq_50_2020.h"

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
using formale_pruefung_test::Vorkommen;
using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

// Findings of a partial check together with the ids of the rules it ran, in run order.
struct Teillauf {
    ErgebnisProtokoll ergebnis;
    std::vector<std::string> regeln;
};

// One validator serves all tests of this file, so the metadata is initialised once and each later
// check runs on an instance that has been used before.
VRValidator_tarq_50_2020& validator() {
    static VRValidator_tarq_50_2020 v;
    return v;
}

// daten is taken by value, so each call works on its own copy and the caller's data stays as it
// was.
Teillauf pruefeTeil(MapDaten daten, const std::vector<Vorkommen>& geaendert, int regelart) {
    vindelrules_39_0::IdentifierMenge menge;
    for (const Vorkommen& v : geaendert)
        menge.insert(&v);
    Teillauf lauf;
    ProtokollLogger logger;
    // The list of rules is read from the trace lines; without trace output lauf.regeln could not
    // be filled.
    logger.traceAn = true;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = regelart;
    validator().check(&daten, menge, {}, &lauf.ergebnis, modus, &logger);
    lauf.regeln = gelaufeneRegeln(logger);
    return lauf;
}

struct AusloeserFall {
    const char* name;
    const char* feld;
    int zeile;
    int regelart;
    std::vector<std::string> regeln;
};
void PrintTo(const AusloeserFall& f, std::ostream* os) {
    *os << f.name;
}

class VRValidatorTeilpruefung : public ::testing::TestWithParam<AusloeserFall> {};

// Rules of instance 1 carry no instance suffix in the trace.
TEST_P(VRValidatorTeilpruefung, RunsExactlyTheRulesOfTheChangedFieldAndKind) {
    const AusloeserFall& f = GetParam();
    // The field is only named as changed, its value stays that of the consistent declaration. The
    // rules therefore run but have nothing to report.
    const Teillauf lauf = pruefeTeil(stimmigeErklaerung(), {Vorkommen(f.feld, {1, f.zeile})}, f.regelart);
    // Vectors are compared, so a rule that is missing, extra, repeated or out of order fails the
    // case.
    EXPECT_EQ(lauf.regeln, f.regeln);
    EXPECT_TRUE(lauf.ergebnis.befunde.empty());
}

using L = std::vector<std::string>;
// With ALLE the kinds are not regrouped: 3001203 runs the error USt_30092 before the hint
// USt_30097, and 3201302 runs USt_30616_UN before the hint USt_30684_UN, whereas a full run puts a
// group's hints first. The cases with an empty list cover fields without rules of the requested
// kind and fields without any rules.
INSTANTIATE_TEST_SUITE_P(
    Felder, VRValidatorTeilpruefung,
    ::testing::Values(
        AusloeserFall{"Steuer3011301Fehler", "3011301", 1, FEHLER, L{"USt_30915"}},
        AusloeserFall{"Steuer3011301Hinweis", "3011301", 1, HINWEIS, L{}},
        AusloeserFall{"Steuer3011301Alle", "3011301", 1, ALLE, L{"USt_30915"}},
        AusloeserFall{"Hausnummer3001203AlleFehlerVorHinweis", "3001203", 1, ALLE,
                      L{"USt_30092", "USt_30097"}},
        AusloeserFall{"Dauer3001401Fehler", "3001401", 1, FEHLER, L{}},
        AusloeserFall{"Dauer3001401Hinweis", "3001401", 1, HINWEIS, L{"USt_30089", "USt_30676"}},
        AusloeserFall{"Dauer3001401Alle", "3001401", 1, ALLE, L{"USt_30089", "USt_30676"}},
        AusloeserFall{"Nummer160Hinweis", "3009501", 1, HINWEIS, L{}},
        AusloeserFall{"Nummer160Fehler", "3009501", 1, FEHLER, L{"USt_30190", "USt_30280", "USt_30500"}},
        AusloeserFall{"AnlageUN3202102", "3202102", 1, ALLE,
                      L{"USt_30348_UN", "USt_30418_UN", "USt_30950_UN", "USt_30545_UN"}},
        AusloeserFall{"AnlageUN3201302Alle", "3201302", 1, ALLE, L{"USt_30616_UN", "USt_30684_UN"}},
        AusloeserFall{"AnlageFVZeile2", "3300201", 2, ALLE,
                      L{"USt_2020_31000_FV", "USt_2020_31001_FV", "USt_2020_31005_FV"}},
        AusloeserFall{"VorsatzStNr", "StNr", 1, FEHLER,
                      L{"Vorsatzdaten_ordNrArt_Steuernummer", "Vorsatzdaten_ordNrArt_NeuaufnahmeStNr"}},
        AusloeserFall{"VorsatzAbsOrt", "AbsOrt", 1, ALLE, L{"Vorsatzdaten_AbsOrt_Pflichtfeld_tarq"}},
        AusloeserFall{"ESt1AFeldOhneRegeln", "0100070", 1, ALLE, L{}},
        AusloeserFall{"USt2AFeldOhneRegeln", "3001001", 1, ALLE, L{}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Two changed rows of one field make one trigger (the runtime merges them, the differing row
// becomes 0): the field's rules run once and walk both rows. The row rule USt_2020_31000_FV reads
// name, address and sum of each row, so all three are among the changed fields.
TEST(VRValidatorTeilpruefungZeilen, TwoChangedRowsRunTheFieldsRulesOnceAndReportEachRow) {
    // 3300202 is missing from both rows of the data but is still named as changed below: a removed
    // value is a change like any other.
    MapDaten daten = ohne(stimmigeErklaerung(), "3300202");
    std::vector<Vorkommen> geaendert;
    // Three fields times two rows give six changed occurrences, yet the expected list has three
    // rules, the same ones that 3300201 triggers alone in the case AnlageFVZeile2.
    for (const char* feld : {"3300201", "3300202", "3300204"})
        for (int zeile : {1, 2})
            geaendert.emplace_back(feld, std::vector<int>{1, zeile});

    const Teillauf lauf = pruefeTeil(daten, geaendert, FEHLER);
    EXPECT_EQ(lauf.regeln, (L{"USt_2020_31000_FV", "USt_2020_31001_FV", "USt_2020_31005_FV"}));
    // Each finding sits on the row's name field 3300201, not on the missing 3300202; the last
    // index tells the rows apart.
    const std::vector<Befund> erwartet = {{true, "31000", "/FV/Aufst_aller_vertr_Unt/3300201", {1, 1}},
                                          {true, "31000", "/FV/Aufst_aller_vertr_Unt/3300201", {1, 2}}};
    EXPECT_EQ(regelBefunde(lauf.ergebnis), erwartet);

    // The same findings as the full run of the rule set.
    ErgebnisProtokoll voll;
    ProtokollLogger logger;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = FEHLER;
    // The full check gets the same data and the same rule kind, since a run with hints could add
    // findings that the partial check cannot have.
    validator().checkAll(&daten, {}, &voll, modus, &logger);
    EXPECT_EQ(regelBefunde(voll), erwartet);
}

// Only the changed row is the subject: row 1 lacks its address too, but only row 2 changed.
TEST(VRValidatorTeilpruefungZeilen, OneChangedRowReportsOnlyThatRow) {
    MapDaten daten = ohne(stimmigeErklaerung(), "3300202");
    std::vector<Vorkommen> geaendert;
    for (const char* feld : {"3300201", "3300202", "3300204"})
        geaendert.emplace_back(feld, std::vector<int>{1, 2});
    // The data are those of the test before, where both rows are reported; the one finding left
    // here is due to the smaller set of changed occurrences.
    const Teillauf lauf = pruefeTeil(daten, geaendert, FEHLER);
    EXPECT_EQ(regelBefunde(lauf.ergebnis),
              (std::vector<Befund>{{true, "31000", "/FV/Aufst_aller_vertr_Unt/3300201", {1, 2}}}));
}

// 3011301 does trigger a rule for errors, so the empty rule list below comes from the refused kind
// and not from a field without rules. The log line joins the name of the entry point and the
// exception's own text.
TEST(VRValidatorTeilpruefungZeilen, AnUnsupportedRuleKindFailsBeforeAnyRuleRuns) {
    MapDaten daten = stimmigeErklaerung();
    const Vorkommen geaendert("3011301", {1, 1});
    ErgebnisProtokoll ergebnis;
    ProtokollLogger logger;
    logger.traceAn = true;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = 3;
    EXPECT_THROW(validator().check(&daten, {&geaendert}, {}, &ergebnis, modus, &logger), std::runtime_error);
    EXPECT_TRUE(gelaufeneRegeln(logger).empty());
    EXPECT_EQ(
        logger.zeilenDerEbene("error"),
        (std::vector<Zeile>{{"error", "Unerwarteter Fehler in Validator_tarq_50_2020::check(): Regelart 3 "
                                      "wird nicht unterstuetzt."}}));
}

} // namespace
} // namespace tarq_50_2020::validator_test
