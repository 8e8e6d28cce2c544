/*
 * Exercises IterationInterval, a lower and an upper bound per dimension, and IntervalIterator,
 * which walks the tuples between them. The tests collect a walk through alleZustaende or alleTupel
 * and compare it with the expected tuples, with or without a filter, a dimension table or a source
 * of semantic values attached. Those helpers are attached by pointer and consulted during the
 * walk, so they are declared before the interval and a change to them shows in the next walk. The
 * other tests cover counting, narrowing and building intervals from templates or identifiers.
 */
#include "FakeIterationsDaten.h"

#include "vindelrules/identifiers/IVorkommenFilter.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

using namespace vindelrules_39_0;
using iteration_test::FakeDimensionTable;
using iteration_test::FakeIterationsDaten;

namespace {

using Tupel = std::vector<long>;

// Every state of the interval; fails the test instead of hanging.
std::vector<IterationState> alleZustaende(const IterationInterval& intervall,
                                          std::size_t hoechstens = 10000) {
    std::vector<IterationState> zustaende;
    for (IntervalIterator it(intervall); it.hasNext();) {
        zustaende.push_back(it.next());
        // Checked after the insertion, so a limit of 5 trips on the sixth state. ADD_FAILURE is
        // used because the fatal FAIL cannot appear in a function that returns a value.
        if (zustaende.size() > hoechstens) {
            ADD_FAILURE() << "iteration does not end";
            break;
        }
    }
    return zustaende;
}

// Keeps the indices only. States that differ just in their semantic value look the same here, so
// tests about those values use alleZustaende.
std::vector<Tupel> alleTupel(const IterationInterval& intervall) {
    std::vector<Tupel> tupel;
    for (const IterationState& zustand : alleZustaende(intervall))
        tupel.push_back(zustand.getIndizes());
    return tupel;
}

// Lets even rows through: of rows 1 to 6 it keeps 2, 4 and 6. It reads position 2, so it suits
// intervals with at least three dimensions.
class UngeradeZeilenWeg : public IVorkommenFilter {
public:
    bool akzeptiert(const IterationState& zustand) const override { return zustand.get(2) % 2 == 0; }
};

} // namespace

TEST(IntervalIterator, SingleTupleIntervalOfTheRuleBodies) {
    const IterationInterval intervall({-2, 1, 1}, {-2, 1, 1});
    const std::vector<IterationState> zustaende = alleZustaende(intervall);
    ASSERT_EQ(zustaende.size(), 1u);
    EXPECT_EQ(zustaende[0], IterationState({-2, 1, 1}));
    EXPECT_EQ(intervall.firstState(), IterationState({-2, 1, 1}));
}

TEST(IntervalIterator, WalksLexicographicallyWithTheLastDimensionFastest) {
    const IterationInterval intervall({1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(alleTupel(intervall),
              (std::vector<Tupel>{
                  {1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}}));
    EXPECT_EQ(intervall.anzahlTupel(), 8);
}

TEST(IntervalIterator, NextAfterTheLastTupleThrowsNoSuchElement) {
    const IterationInterval intervall({-2, 1, 1}, {-2, 1, 2});
    IntervalIterator it(intervall);
    it.next();
    it.next();
    EXPECT_FALSE(it.hasNext());
    // Written out instead of EXPECT_THROW because the message is checked as well as the type.
    try {
        it.next();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

TEST(IntervalIterator, EmptyIntervalYieldsNothingAndFirstStateIsTheLowerBound) {
    // Dimension 1 runs from 3 to 2. One empty dimension makes the count 0, whatever the others
    // hold, but firstState still answers with the lower bound, so it is no proof that a tuple
    // exists.
    const IterationInterval intervall({-2, 3, 1}, {-2, 2, 5});
    EXPECT_TRUE(alleTupel(intervall).empty());
    EXPECT_EQ(intervall.anzahlTupel(), 0);
    EXPECT_EQ(intervall.firstState(), IterationState({-2, 3, 1}));

    // The semantic marker -6 does not survive in firstState: the lower bound {-2, -6, 1} comes
    // back as {-2, 1, 1}.
    const IterationInterval semantisch({-2, -6, 1}, {-2, -6, 0});
    EXPECT_EQ(semantisch.firstState(), IterationState({-2, 1, 1}));
}

TEST(IntervalIterator, IntervalWithoutDimensionsEnds) {
    // With no dimensions the count is the empty product 1, so exactly one empty state is due. The
    // limit of 5 turns an endless walk into a quick failure.
    const IterationInterval intervall({}, {});
    const std::vector<IterationState> zustaende = alleZustaende(intervall, 5);
    ASSERT_EQ(zustaende.size(), 1u);
    EXPECT_TRUE(zustaende[0].istLeer());
    EXPECT_EQ(intervall.anzahlTupel(), 1);
}

TEST(IntervalIterator, FilterRejectsTuples) {
    const UngeradeZeilenWeg filter;
    const IterationInterval intervall({-2, 1, 1}, {-2, 1, 6}, &filter);
    EXPECT_EQ(alleTupel(intervall), (std::vector<Tupel>{{-2, 1, 2}, {-2, 1, 4}, {-2, 1, 6}}));
}

TEST(IntervalIterator, CopiesAdvanceIndependently) {
    const IterationInterval intervall({-2, 1, 1}, {-2, 1, 3});
    IntervalIterator original(intervall);
    original.next();
    IntervalIterator kopie = original;
    // The copy starts after row 1 and runs through rows 2 and 3 to its end, while the original
    // must still deliver row 2.
    kopie.next();
    kopie.next();
    EXPECT_FALSE(kopie.hasNext());
    EXPECT_EQ(original.next().get(2), 2);
}

TEST(IterationInterval, TableIsAttachedOnlyAboveOneHundredTuples) {
    FakeDimensionTable tabelle;
    // Exactly 1 * 1 * 100 = 100 tuples, which is not above the threshold, so the setter leaves the
    // table unset without reporting it.
    IterationInterval hundert({-2, 1, 1}, {-2, 1, 100});
    hundert.setDimensionTable(&tabelle);
    EXPECT_EQ(hundert.getDimensionTable(), nullptr);

    // The product over all dimensions counts, not a single width: 1 * 2 * 51 = 102 passes the
    // threshold.
    IterationInterval groesser({-2, 1, 1}, {-2, 2, 51});
    groesser.setDimensionTable(&tabelle);
    EXPECT_EQ(groesser.getDimensionTable(), &tabelle);
}

// A range wider than the signed difference of its bounds: the width saturates instead of
// wrapping, so the interval still counts as large and gets the table.
TEST(IterationInterval, AnOverlyWideRangeCountsAsLargeInsteadOfWrapping) {
    constexpr long ganzOben = std::numeric_limits<long>::max();
    constexpr long ganzUnten = std::numeric_limits<long>::min();
    FakeDimensionTable tabelle;
    // Where long has 64 bits, the range from 0 to its maximum holds one value more than int64 can
    // count, so adding one to the difference would already overflow.
    IterationInterval weit({-2, 0}, {-2, ganzOben});
    weit.setDimensionTable(&tabelle);
    EXPECT_EQ(weit.getDimensionTable(), &tabelle);
    EXPECT_EQ(weit.anzahlTupel(), std::numeric_limits<std::int64_t>::max());

    // Here even the difference of the two bounds exceeds the signed range, before one is added.
    IterationInterval ganz({ganzUnten}, {ganzOben});
    ganz.setDimensionTable(&tabelle);
    EXPECT_EQ(ganz.getDimensionTable(), &tabelle);
    EXPECT_EQ(ganz.anzahlTupel(), std::numeric_limits<std::int64_t>::max());
}

TEST(IntervalIterator, NinetyNineRowsAreAllVisitedWithoutTable) {
    FakeDimensionTable tabelle;
    IterationInterval intervall({-2, 1, 1}, {-2, 1, 99});
    intervall.setDimensionTable(&tabelle);
    const std::vector<Tupel> tupel = alleTupel(intervall);
    ASSERT_EQ(tupel.size(), 99u);
    EXPECT_EQ(tupel.front(), (Tupel{-2, 1, 1}));
    EXPECT_EQ(tupel.back(), (Tupel{-2, 1, 99}));
    // 99 tuples stay below the threshold, so the table was never attached and must not have been
    // asked.
    EXPECT_EQ(tabelle.anfragen, 0);
}

TEST(IntervalIterator, TableSkipsPrefixesWithoutData) {
    FakeDimensionTable tabelle;
    tabelle.tupel = {{-2, 1, 5}, {-2, 1, 7}, {-2, 2, 3}};
    // 2 * 99 = 198 tuples, enough for the table to be attached.
    IterationInterval intervall({-2, 1, 1}, {-2, 2, 99});
    intervall.setDimensionTable(&tabelle);
    // Row 1 of each form instance is taken without asking; the rest only where data is.
    EXPECT_EQ(alleTupel(intervall),
              (std::vector<Tupel>{{-2, 1, 1}, {-2, 1, 5}, {-2, 1, 7}, {-2, 2, 1}, {-2, 2, 3}}));

    // The same interval is walked again with less data. Form instance 2 now has none, so the whole
    // prefix is skipped, including the row 1 that is otherwise taken without asking.
    tabelle.tupel = {{-2, 1, 5}};
    EXPECT_EQ(alleTupel(intervall), (std::vector<Tupel>{{-2, 1, 1}, {-2, 1, 5}}));
}

TEST(IterationInterval, RestrictToFormIndex) {
    struct Fall {
        std::vector<long> formIndex;
        bool ergebnis;
        Tupel von;
        Tupel bis;
    };
    // The form index starts at position 1 of the interval, and 0 leaves a position as it is. In
    // the last case the instance is already narrowed to 1 when row 100 turns out to lie outside 1
    // to 99, so a false result does not mean that the interval is unchanged.
    const std::vector<Fall> faelle = {
        {{0}, true, {-2, 1, 1}, {-2, 2, 99}},       {{3}, false, {-2, 1, 1}, {-2, 2, 99}},
        {{2}, true, {-2, 2, 1}, {-2, 2, 99}},       {{2, 7}, true, {-2, 2, 7}, {-2, 2, 7}},
        {{1, 100}, false, {-2, 1, 1}, {-2, 1, 99}},
    };
    for (const Fall& fall : faelle) {
        IterationInterval intervall({-2, 1, 1}, {-2, 2, 99});
        EXPECT_EQ(intervall.restrictTo(fall.formIndex), fall.ergebnis);
        EXPECT_EQ(intervall.getVon(), fall.von);
        EXPECT_EQ(intervall.getBis(), fall.bis);
    }
}

TEST(IterationInterval, KappeObergrenze) {
    IterationInterval intervall({5, 1}, {5, 99});
    // Position 0 is fixed at 5, so a cap below it changes nothing. The next call shows the same
    // for a cap equal to the current bound.
    EXPECT_FALSE(intervall.restrictUpper(0, 1));
    EXPECT_FALSE(intervall.restrictUpper(1, 99));
    EXPECT_TRUE(intervall.restrictUpper(1, 12));
    EXPECT_EQ(intervall.getBis()[1], 12);
    // The cap 0 is below the lower bound 1, so the upper bound goes from 12 to 1 and the dimension
    // keeps one value.
    EXPECT_TRUE(intervall.restrictUpper(1, 0));
    EXPECT_EQ(intervall.getBis()[1], 1);
}

TEST(IterationInterval, FromTemplateAndIdentifierAtAState) {
    const RtIdentifierTemplate vorlage = RtIdentifierTemplateBuilder()
                                             .setName("3001401")
                                             .setKind(1)
                                             .setFirstIndex(-1)
                                             .addIndex(-1)
                                             .addIndexRange(1, 99)
                                             .build();
    // Each -1 in the template takes the state's value at the same position, giving 3 and 2, while
    // the range 1 to 99 ignores the state's 7. The text "x" becomes the semantic filter.
    const IterationState zustand({3, 2, 7}, "x");
    const auto ausVorlage = IterationInterval::ausTemplate(vorlage, zustand);
    EXPECT_EQ(ausVorlage->getVon(), (Tupel{3, 2, 1}));
    EXPECT_EQ(ausVorlage->getBis(), (Tupel{3, 2, 99}));
    EXPECT_EQ(ausVorlage->getSemantischerFilter(), "x");

    // Only the open row comes from the state. The identifier's own -2 and 1 win over the state's 3
    // and 2.
    const auto ausIdentifier =
        IterationInterval::ausIdentifier(RtInternalIdentifier("3001401", {1, -1}, -2), zustand);
    EXPECT_EQ(ausIdentifier->getVon(), (Tupel{-2, 1, 7}));
    EXPECT_EQ(ausIdentifier->getBis(), (Tupel{-2, 1, 7}));
}

TEST(IntervalIterator, SemanticDimensionWalksEachCandidateOnce) {
    FakeIterationsDaten daten;
    // A repeated value and the empty text once made the walk find its place
    // again at the first candidate, so it never ended.
    daten.werte = {"b", "", "a", "b", ""};
    // The five values hold three distinct ones, visited in order of first appearance, so two form
    // instances give 2 * 3 = 6 states.
    const IterationInterval intervall({-2, 1, -6}, {-2, 2, -6}, {"/G"}, &daten);
    EXPECT_EQ(intervall.getSemantischePosition(), 2);
    const std::vector<IterationState> zustaende = alleZustaende(intervall, 50);
    std::vector<std::pair<long, std::string>> gesehen;
    for (const IterationState& z : zustaende) {
        // The index stays at the marker -6 for every candidate; the text value alone tells the
        // states apart.
        EXPECT_EQ(z.get(2), -6);
        gesehen.emplace_back(z.get(1), z.getSemantischerWert());
    }
    EXPECT_EQ(gesehen, (std::vector<std::pair<long, std::string>>{
                           {1, "b"}, {1, ""}, {1, "a"}, {2, "b"}, {2, ""}, {2, "a"}}));
}

TEST(IntervalIterator, SemanticFilterIsTheOnlyValue) {
    FakeIterationsDaten daten;
    daten.werte = {"a", "b"};
    IterationInterval intervall({-2, 1, -6}, {-2, 1, -6}, {"/G"}, &daten);
    // With the filter set, the candidate "a" is no longer visited.
    intervall.setSemantischerFilter("b");
    const std::vector<IterationState> zustaende = alleZustaende(intervall, 5);
    ASSERT_EQ(zustaende.size(), 1u);
    EXPECT_EQ(zustaende[0].getSemantischerWert(), "b");

    // Without a source and without a filter there is no candidate, so nothing is delivered
    // although both bounds are equal.
    const IterationInterval ohneQuelle({-2, 1, -6}, {-2, 1, -6});
    EXPECT_TRUE(alleZustaende(ohneQuelle, 5).empty());
}

TEST(IntervalIterator, SemanticPositionIsTheWildcardInTableLookups) {
    FakeIterationsDaten daten;
    daten.werte = {"a"};
    // The 4 stands at the semantic position, where the interval has only -6. Row 3 is found
    // because the lookup accepts any value there; row 1 is again taken without asking.
    daten.tabelle.tupel = {{-2, 1, 4, 3}};
    IterationInterval intervall({-2, 1, -6, 1}, {-2, 1, -6, 200}, &daten.tabelle, {"/G"}, &daten);
    std::vector<Tupel> tupel = alleTupel(intervall);
    EXPECT_EQ(tupel, (std::vector<Tupel>{{-2, 1, -6, 1}, {-2, 1, -6, 3}}));
}
