/*
 * Pins down how the existence operators answer for filled, empty, wrong and filtered fields. A
 * table pairs each operator, held as a member pointer, with data, a template list and the expected
 * answer; one loop loads the data and calls the operator through the pointer. The remaining tests
 * use the shared fixture for stopping early, container lookups, the effect of a partial check and
 * row order. Where a condition rests on a field or row being empty, the best answer is an
 * uncertain one.
 */
#include "RuntimeControllerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vindelrules_39_0::controllertest {
namespace {

using namespace Bedingung;
using Operator = BedingungsErgebnis (RuntimeController::*)(const IterationState&, const TemplateListe&);

// The data of a case: rows of A filled ("" leaves a row empty), and which fields are marked wrong.
struct Daten {
    std::map<std::pair<std::string, int>, std::string> werte;
    std::vector<std::pair<std::string, int>> falsche;
};

// The list is kept as a function, so the templates are built when the case runs and not while the
// static table is initialised.
struct Fall {
    const char* beschreibung;
    Operator op;
    Daten daten;
    std::function<TemplateListe()> liste;
    BedingungsErgebnis erwartet;
};

// Attaching this filter is enough to weaken a fulfilled answer: rows 1 to 3 of A are all filled,
// yet the filtered range gives ERFUELLT_UNSICHER where the plain one gives ERFUELLT.
const AllesFilter filter;

// Keeps the order of the names, which decides what an operator sees first.
TemplateListe felder(std::initializer_list<const char*> namen) {
    TemplateListe liste;
    for (const char* name : namen)
        liste.push_back(Lauf::feld(name));
    return liste;
}

const Daten A1_B1{{{{"A", 1}, "1"}, {{"B", 1}, "2"}}, {}};
const Daten NUR_A1{{{{"A", 1}, "1"}}, {}};
// Three rows let ranges end at the data (3) or beyond it (5, 99). alleBelegt counts the empty rows
// 4 and 5 and fails.
const Daten A_ZEILEN_1_BIS_3{{{{"A", 1}, "1"}, {{"A", 2}, "2"}, {{"A", 3}, "3"}}, {}};
// A holds a value as well as the mark, which shows that the operators take a wrong field as
// neither filled nor empty.
const Daten A1_FALSCH{{{{"A", 1}, "1"}}, {{"A", 1}}};
const Daten A1_FALSCH_B1{{{{"A", 1}, "1"}, {{"B", 1}, "2"}}, {{"A", 1}}};

// Empty lists differ by operator: alleBelegt is fulfilled, alleLeer only uncertainly, while
// einerBelegt, einerLeer and teilweiseBelegt are not fulfilled.
const Fall FAELLE[] = {
    {"alleBelegt: empty list", &RuntimeController::alleBelegt, {}, [] { return TemplateListe{}; }, ERFUELLT},
    {"alleBelegt: all filled", &RuntimeController::alleBelegt, A1_B1,
     [] {
         return felder({"A", "B"});
     },
     ERFUELLT},
    {"alleBelegt: one empty", &RuntimeController::alleBelegt, NUR_A1,
     [] {
         return felder({"A", "B"});
     },
     NICHT_ERFUELLT},
    {"alleBelegt: range beyond the data is not cut", &RuntimeController::alleBelegt, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("A", 1, 5)}; }, NICHT_ERFUELLT},
    {"alleBelegt: range within the data", &RuntimeController::alleBelegt, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("A", 1, 3)}; }, ERFUELLT},
    {"alleBelegt: filtered range is uncertain", &RuntimeController::alleBelegt, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("A", 1, 3, &filter)}; }, ERFUELLT_UNSICHER},
    {"alleBelegt: wrong field", &RuntimeController::alleBelegt, A1_FALSCH, [] { return felder({"A"}); },
     NICHT_ERFUELLT},

    {"alleLeer: empty list",
     &RuntimeController::alleLeer,
     {},
     [] { return TemplateListe{}; },
     ERFUELLT_UNSICHER},
    {"alleLeer: all empty", &RuntimeController::alleLeer, NUR_A1,
     [] {
         return felder({"B", "C"});
     },
     ERFUELLT_UNSICHER},
    {"alleLeer: one filled", &RuntimeController::alleLeer, NUR_A1,
     [] {
         return felder({"B", "A"});
     },
     NICHT_ERFUELLT},
    {"alleLeer: wrong field is not empty", &RuntimeController::alleLeer, A1_FALSCH,
     [] { return felder({"A"}); }, NICHT_ERFUELLT},
    {"alleLeer: rows beyond the data are not visited", &RuntimeController::alleLeer, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("B", 1, 99)}; }, ERFUELLT_UNSICHER},

    {"einerBelegt: empty list",
     &RuntimeController::einerBelegt,
     {},
     [] { return TemplateListe{}; },
     NICHT_ERFUELLT},
    {"einerBelegt: second filled", &RuntimeController::einerBelegt, NUR_A1,
     [] {
         return felder({"B", "A"});
     },
     ERFUELLT},
    {"einerBelegt: none filled", &RuntimeController::einerBelegt, NUR_A1,
     [] {
         return felder({"B", "C"});
     },
     NICHT_ERFUELLT},
    {"einerBelegt: a wrong field counts as not filled", &RuntimeController::einerBelegt, A1_FALSCH,
     [] { return felder({"A"}); }, NICHT_ERFUELLT},
    {"einerBelegt: in a range", &RuntimeController::einerBelegt, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("A", 1, 99)}; }, ERFUELLT},
    {"einerBelegt: in a filtered range", &RuntimeController::einerBelegt, A_ZEILEN_1_BIS_3,
     [] { return TemplateListe{Lauf::zeilen("A", 1, 99, &filter)}; }, ERFUELLT_UNSICHER},

    {"einerLeer: empty list",
     &RuntimeController::einerLeer,
     {},
     [] { return TemplateListe{}; },
     NICHT_ERFUELLT},
    {"einerLeer: one empty", &RuntimeController::einerLeer, NUR_A1,
     [] {
         return felder({"A", "B"});
     },
     ERFUELLT_UNSICHER},
    {"einerLeer: not evaluable and filled", &RuntimeController::einerLeer, A1_FALSCH_B1,
     [] {
         // A is wrong and therefore not empty, and B is filled, so nothing is left to fulfil the
         // condition.
         return felder({"A", "B"});
     },
     NICHT_ERFUELLT},

    {"teilweiseBelegt: empty list",
     &RuntimeController::teilweiseBelegt,
     {},
     [] { return TemplateListe{}; },
     NICHT_ERFUELLT},
    {"teilweiseBelegt: both empty", &RuntimeController::teilweiseBelegt, NUR_A1,
     [] {
         return felder({"B", "C"});
     },
     NICHT_ERFUELLT},
    {"teilweiseBelegt: both filled", &RuntimeController::teilweiseBelegt, A1_B1,
     [] {
         return felder({"A", "B"});
     },
     NICHT_ERFUELLT},
    {"teilweiseBelegt: one filled, one empty", &RuntimeController::teilweiseBelegt, NUR_A1,
     [] {
         return felder({"A", "C"});
     },
     ERFUELLT_UNSICHER},
    {"teilweiseBelegt: not evaluable between them", &RuntimeController::teilweiseBelegt, A1_FALSCH_B1,
     [] {
         // B filled and C empty decide the case; the wrong A between them must not end the search.
         return felder({"B", "A", "C"});
     },
     ERFUELLT_UNSICHER},

    {"mehrAlsEinerBelegt: one filled", &RuntimeController::mehrAlsEinerBelegt, NUR_A1,
     [] {
         return felder({"A", "B"});
     },
     NICHT_ERFUELLT},
    {"mehrAlsEinerBelegt: two filled", &RuntimeController::mehrAlsEinerBelegt, A1_B1,
     [] {
         return felder({"A", "B"});
     },
     ERFUELLT},
    {"mehrAlsEinerBelegt: a filtered range contributed", &RuntimeController::mehrAlsEinerBelegt, A1_B1,
     [] {
         // The range over A adds one filled field and B the second. Two are enough, but one came
         // through a filter, hence uncertain.
         return TemplateListe{Lauf::zeilen("A", 1, 9, &filter), Lauf::feld("B")};
     },
     ERFUELLT_UNSICHER},

    {"nichtGenauEinerBelegt: all empty", &RuntimeController::nichtGenauEinerBelegt, NUR_A1,
     [] {
         // None filled is also "not exactly one", but it rests on empty fields; with two filled
         // the answer is certain.
         return felder({"B", "C"});
     },
     ERFUELLT_UNSICHER},
    {"nichtGenauEinerBelegt: exactly one", &RuntimeController::nichtGenauEinerBelegt, NUR_A1,
     [] {
         return felder({"A", "B"});
     },
     NICHT_ERFUELLT},
    {"nichtGenauEinerBelegt: two", &RuntimeController::nichtGenauEinerBelegt, A1_B1,
     [] {
         return felder({"A", "B"});
     },
     ERFUELLT},
};

TEST(RuntimeControllerExistenz, OperatorsAnswerTheirEdgeCases) {
    for (const Fall& fall : FAELLE) {
        // A new run per case keeps values and marks from leaking into the next one.
        Lauf lauf;
        for (const auto& [feld, wert] : fall.daten.werte)
            lauf.setze(feld.first, feld.second, wert);
        for (const auto& [name, zeile] : fall.daten.falsche)
            lauf.falsch(name, zeile);
        // The parentheses around the member access are needed, since a call binds tighter than the
        // pointer-to-member operator.
        EXPECT_EQ((lauf.ctx().*fall.op)(Lauf::zustand(), fall.liste()), fall.erwartet) << fall.beschreibung;
    }
}

TEST_F(ControllerTest, ExistenceStopsAtTheDecidingOccurrence) {
    // The second template would need a state dimension that does not exist: never expanded.
    setze("A", 1, "1");
    const TemplateListe liste{feld("A"), feld("B", -1)};
    const IterationState kurz({ReservierterIndex::KEIN_USB, 1});
    EXPECT_EQ(ctx().einerBelegt(kurz, liste), ERFUELLT);
    EXPECT_EQ(ctx().alleLeer(kurz, liste), NICHT_ERFUELLT);
    // The value of A settles the two operators above, but not alleBelegt, which must go on to B
    // and throws there.
    EXPECT_THROW(ctx().alleBelegt(kurz, liste), std::runtime_error);
}

TEST_F(ControllerTest, ContainerVorhandenAgainstTheContainerRegister) {
    // Instances 1 and 3 leave a gap at 2, so the checks below tell a lookup by exact number from a
    // mere upper limit. No container is written directly here; only values of A are.
    setze("A", 1, "x", 1);
    setze("A", 1, "x", 3);
    const IterationState leer;
    const RtIdentifierTemplate ohne;
    // A 0 as second argument leaves the instance open, while 3 or 2 names one. As third argument,
    // 0 and -2 find F here and 4 does not.
    EXPECT_EQ(ctx().containerVorhanden("F", 0, 0, leer, ohne), ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("X", 0, 0, leer, ohne), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 0, -2, leer, ohne), ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 0, 4, leer, ohne), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 3, -2, leer, ohne), ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 2, -2, leer, ohne), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 3, 0, leer, ohne), ERFUELLT);
    EXPECT_EQ(ctx().containerVorhanden("F", 2, 0, leer, ohne), NICHT_ERFUELLT);
    // An unresolved semantic instance names no instance.
    EXPECT_EQ(ctx().containerVorhanden("F", ReservierterIndex::SEMANTISCH, -2, leer, ohne), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().vordruckVorhanden("F", 1, 0), ERFUELLT);
    EXPECT_EQ(ctx().vordruckVorhanden("F", 2, 0), NICHT_ERFUELLT);
}

TEST_F(ControllerTest, ContainerFehltIsNeverAnsweredDuringAPartialCheck) {
    setze("A", 1, "x");
    EXPECT_EQ(ctx().containerFehlt("X", 1, -2, zustand(), RtIdentifierTemplate()), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().containerFehlt("F", 1, -2, zustand(), RtIdentifierTemplate()), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().vordruckFehlt("X", 1, -2, RtIdentifierTemplate()), ERFUELLT_UNSICHER);
    store().setRelevanteFelder({occ("A", 1)});
    ctx().bereiteTeilpruefungVor();
    // The same question about X was answered as uncertain above; once the partial check is
    // prepared, a missing container no longer fulfils the condition.
    EXPECT_EQ(ctx().containerFehlt("X", 1, -2, zustand(), RtIdentifierTemplate()), NICHT_ERFUELLT);
}

TEST_F(ControllerTest, ZeilenNichtAufsteigendLooksAtTheRowBefore) {
    setze("A", 1, "a");
    setze("A", 3, "c");
    setze("B", 4, "d");
    // Both templates use -1 and so take their row from the state. The condition is met when the
    // current row is filled and the one before is empty in all listed fields: row 3 holds A while
    // row 2 is empty. Row 1 has no predecessor and cannot meet it.
    const TemplateListe liste{feld("A", -1), feld("B", -1)};
    EXPECT_EQ(ctx().zeilenNichtAufsteigend(zustand(1), liste), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().zeilenNichtAufsteigend(zustand(3), liste), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().zeilenNichtAufsteigend(zustand(4), liste), NICHT_ERFUELLT); // row 3 holds A
    EXPECT_EQ(ctx().zeilenNichtAufsteigend(zustand(5), liste), NICHT_ERFUELLT); // row 5 is empty
    // Four calls have left no log line, so the operator is silent until debugging is on; one
    // further call then adds exactly one line.
    EXPECT_TRUE(logger.zeilen.empty());
    logger.debugAn = true;
    ctx().zeilenNichtAufsteigend(zustand(1), liste);
    EXPECT_EQ(logger.zeilen, std::vector<std::string>{"DEBUG zeilenNichtAufsteigend"});
}

} // namespace
} // namespace vindelrules_39_0::controllertest
