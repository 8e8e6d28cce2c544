/*
 * Exercises the two classes that turn identifier templates plus an IterationState into concrete
 * identifiers. A typical test opens a TemplateIndexSpace or a GroupedIndexIteration on a template,
 * narrows or queries it with a FakeIterationsDaten, and compares what the alle helpers drain from
 * it. In the fake, maxWert and maxZeile steer the cutting of upper bounds, while relevante and
 * nichtAuswertbar steer the region tests, so they are filled before the call they are meant to
 * affect. The parameterised suite at the end holds the static firstIdentifier shortcut against the
 * first tuple of a full space.
 */
#include "FakeIterationsDaten.h"

#include "vindelrules/identifiers/GroupedIndexIteration.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/identifiers/TemplateNotation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vindelrules_39_0;
using iteration_test::FakeIterationsDaten;

namespace {

// Fixes the first two positions, so the row at position 2 is the sole range. With bisZeile 0 that
// range is 1 to 0, which makes the whole space empty.
RtIdentifierTemplate zeilenVorlage(const std::string& name, int instanz, int bisZeile) {
    return RtIdentifierTemplateBuilder()
        .setName(name)
        .setKind(1)
        .setFirstIndex(-2)
        .addIndex(instanz)
        .addIndexRange(1, bisZeile)
        .build();
}

std::vector<RtInternalIdentifier> alle(const TemplateIndexSpace& raum) {
    std::vector<RtInternalIdentifier> ergebnis;
    for (TemplateIndexSpaceIterator it = raum.iterator(); it.hasNext();)
        ergebnis.push_back(it.next());
    return ergebnis;
}

// There is no hasNext here: an identifier with an empty name marks the end. The iteration is taken
// by reference and is used up afterwards, so a test that still needs its position must drain a
// copy.
std::vector<RtInternalIdentifier> alle(GroupedIndexIteration& iteration) {
    std::vector<RtInternalIdentifier> ergebnis;
    for (RtInternalIdentifier id = iteration.nextIdentifier(); !id.getName().empty();
         id = iteration.nextIdentifier())
        ergebnis.push_back(id);
    return ergebnis;
}

// The index list leaves out the first index, which is fixed at -2. {1, 4} here therefore
// corresponds to the tuple {-2, 1, 4} of a space.
RtInternalIdentifier feld(const std::string& name, std::vector<int> indizes) {
    return RtInternalIdentifier(name, std::move(indizes), -2);
}

} // namespace

TEST(TemplateIndexSpace, RestrictToDataCutsTheRowsToTheLargestRowHeld) {
    FakeIterationsDaten daten;
    daten.maxZeile = 3;
    TemplateIndexSpace raum(zeilenVorlage("3001401", 1, 999), IterationState({-2, 1, 1}));
    EXPECT_TRUE(raum.isField());
    EXPECT_EQ(raum.tupleCount(), 999);
    // The result says whether a bound moved: the first call lowers the row from 999 to 3, and the
    // same call below finds nothing left to cut and returns false.
    EXPECT_TRUE(raum.restrictToData(daten, {}, 0));
    EXPECT_EQ(raum.getInterval().getBis(), (std::vector<long>{-2, 1, 3}));
    EXPECT_FALSE(raum.restrictToData(daten, {}, 0));
    EXPECT_EQ(alle(raum), (std::vector<RtInternalIdentifier>{feld("3001401", {1, 1}), feld("3001401", {1, 2}),
                                                             feld("3001401", {1, 3})}));
}

TEST(TemplateIndexSpace, RestrictToDataFollowsTheMask) {
    FakeIterationsDaten daten;
    daten.maxWert = {4, 2, 1};
    daten.maxZeile = 3;
    const RtIdentifierTemplate vorlage = RtIdentifierTemplateBuilder()
                                             .setName("3001401")
                                             .setKind(1)
                                             .setFirstIndexRange(1, 9)
                                             .addIndexRange(1, 9)
                                             .addIndexRange(1, 9)
                                             .build();
    TemplateIndexSpace raum(vorlage, IterationState({-2, 1, 1}));
    // Bit 1 (the form instance) and the row bit cleared: only the USB is cut.
    EXPECT_TRUE(raum.restrictToData(daten, {true, false, false}, 0));
    // Only position 0 has its mask bit set, so it drops from 9 to maxWert[0] = 4 while the other
    // two keep 9.
    EXPECT_EQ(raum.getInterval().getBis(), (std::vector<long>{4, 9, 9}));
    // An empty mask leaves no position out. Position 1 drops to maxWert[1] = 2, and the last
    // position follows maxZeile = 3 rather than maxWert[2] = 1.
    EXPECT_TRUE(raum.restrictToData(daten, {}, 1));
    EXPECT_EQ(raum.getInterval().getBis(), (std::vector<long>{4, 2, 3}));
}

TEST(TemplateIndexSpace, RestrictUpper) {
    TemplateIndexSpace raum(zeilenVorlage("3001401", 1, 5), IterationState({-2, 1, 1}));
    // Position 1 is fixed at 1, so a cap of 0 has nothing to lower and reports no change.
    EXPECT_FALSE(raum.restrictUpper(1, 0));
    EXPECT_FALSE(raum.spansRange(1));
    EXPECT_TRUE(raum.spansRange(2));
    // Position 3 lies behind the last dimension and counts as not spanning, so callers may ask
    // beyond the end.
    EXPECT_FALSE(raum.spansRange(3));
    // The cap stops at the lower bound: asking for 0 turns 1 to 5 into 1 to 1, and the space keeps
    // one tuple instead of becoming empty.
    EXPECT_TRUE(raum.restrictUpper(2, 0));
    EXPECT_EQ(raum.getInterval().getBis()[2], 1);
}

TEST(TemplateIndexSpace, FromIdentifierTakesTheStatesRow) {
    // The -1 in the row position is open and is filled from the same position of the state, here
    // 4. The instance 1 is fixed and stays, which leaves a single tuple.
    const TemplateIndexSpace raum(feld("3001401", {1, -1}), IterationState({-2, 1, 4}));
    EXPECT_EQ(alle(raum), (std::vector<RtInternalIdentifier>{feld("3001401", {1, 4})}));
    EXPECT_EQ(raum.firstIdentifier(), feld("3001401", {1, 4}));
    EXPECT_FALSE(TemplateIndexSpace(feld("/USt2A/G", {1}), IterationState()).isField());
}

TEST(TemplateIndexSpace, FirstIdentifierOfAnEmptySpaceThrows) {
    // The row range 1 to 0 holds no tuple. Walking such a space simply ends at once, but asking
    // for its first identifier throws, so a caller that cannot rule out emptiness has to be ready
    // for the exception.
    const TemplateIndexSpace raum(zeilenVorlage("3001401", 1, 0), IterationState({-2, 1, 1}));
    EXPECT_THROW(raum.firstIdentifier(), std::runtime_error);
    EXPECT_TRUE(alle(raum).empty());
}

TEST(TemplateIndexSpace, CopiesOwnTheirInterval) {
    FakeIterationsDaten daten;
    daten.maxZeile = 2;
    TemplateIndexSpace original(zeilenVorlage("3001401", 1, 9), IterationState({-2, 1, 1}));
    // Copied before the cut, so a shared interval would show up as the original also falling from
    // 9 tuples to 2.
    TemplateIndexSpace kopie = original;
    kopie.restrictToData(daten, {}, 0);
    EXPECT_EQ(original.tupleCount(), 9);
    EXPECT_EQ(kopie.tupleCount(), 2);
    // Assignment has to bring over the narrowed interval, not rebuild it from the template, which
    // would give 9 again.
    original = kopie;
    EXPECT_EQ(original.tupleCount(), 2);
}

TEST(TemplateIndexSpace, PartialCheckRegionTest) {
    FakeIterationsDaten daten;
    const TemplateIndexSpace raum(zeilenVorlage("3001401", 1, 9), IterationState({-2, 1, 1}));
    // Name not among the relevant occurrences.
    EXPECT_TRUE(raum.isUndetermined(daten, false));
    // A relevant occurrence fixes the row, over which the space spans.
    daten.relevante["3001401"] = {feld("3001401", {0, 4})};
    EXPECT_TRUE(raum.isUndetermined(daten, false));
    // Fixing only the form instance, which the space does not span, leaves the
    // decision to the availability of the first occurrence.
    daten.relevante["3001401"] = {feld("3001401", {1, 0})};
    EXPECT_FALSE(raum.isUndetermined(daten, false));
    // {1, 1} is the first tuple of the space. Marking it as not evaluable flips the answer
    // although relevante is unchanged.
    daten.nichtAuswertbar.insert(feld("3001401", {1, 1}));
    EXPECT_TRUE(raum.isUndetermined(daten, false));
}

TEST(TemplateIndexSpace, RegionTestFollowsTheNestedSemanticTemplate) {
    FakeIterationsDaten daten;
    const RtIdentifierTemplate schluessel =
        RtIdentifierTemplateBuilder().setName("9000001").setKind(1).setFirstIndex(-2).addIndex(1).build();
    const RtIdentifierTemplate vorlage = RtIdentifierTemplateBuilder()
                                             .setName("3001401")
                                             .setKind(1)
                                             .setFirstIndex(-2)
                                             .addIndex(1)
                                             .addIndex(-4)
                                             .setSemanticIndex(schluessel)
                                             .build();
    const TemplateIndexSpace raum(vorlage, IterationState({-2, 1, 1}));
    // The outer occurrence {0, 0} fixes no position, yet the space stays undetermined because the
    // nested template's name has no relevant occurrence so far.
    daten.relevante["3001401"] = {feld("3001401", {0, 0})};
    EXPECT_TRUE(raum.isUndeterminedWithSemantics(daten, false));
    // Once the nested name is listed too, its fixed index 1 meets a template without a range, and
    // the combined answer becomes determined.
    daten.relevante["9000001"] = {feld("9000001", {1})};
    EXPECT_FALSE(raum.isUndeterminedWithSemantics(daten, false));
}

// The outer template spans instances 1 and 2. For each of them the inner templates give two rows
// of A and one of B, so a full walk has 2 * 3 = 6 identifiers.
class GroupedIndexIterationTest : public ::testing::Test {
protected:
    const RtIdentifierTemplate aussen = RtIdentifierTemplateBuilder()
                                            .setName("/USt2A")
                                            .setKind(0)
                                            .setFirstIndex(-2)
                                            .addIndexRange(1, 2)
                                            .build();
    // The instance 0 is a placeholder that the outer tuple fills: A's {0, 2} comes out as {1, 2}
    // and later as {2, 2}.
    const std::vector<RtIdentifierTemplate> innen{zeilenVorlage("A", 0, 2), zeilenVorlage("B", 0, 1)};
};

TEST_F(GroupedIndexIterationTest, InnerTemplatesOneAfterTheOtherPerOuterTuple) {
    GroupedIndexIteration iteration(aussen, innen, IterationState({-2, 1, 1}));
    // Counts the outer tuples only, hence 2 although six identifiers follow.
    EXPECT_EQ(iteration.tupleCount(), 2);
    EXPECT_EQ(alle(iteration),
              (std::vector<RtInternalIdentifier>{feld("A", {1, 1}), feld("A", {1, 2}), feld("B", {1, 1}),
                                                 feld("A", {2, 1}), feld("A", {2, 2}), feld("B", {2, 1})}));
    // Calls past the end keep returning the empty identifier instead of throwing or starting over.
    EXPECT_TRUE(iteration.nextIdentifier().getName().empty());
    EXPECT_EQ(iteration.nextIdentifier(), GroupedIndexIteration::leererIdentifier());
}

TEST_F(GroupedIndexIterationTest, CopyInTheMiddleAdvancesOnItsOwn) {
    GroupedIndexIteration original(aussen, innen, IterationState({-2, 1, 1}));
    original.nextIdentifier();
    original.nextIdentifier();
    GroupedIndexIteration kopie = original;
    // Two of the six identifiers were taken before the copy, so four remain. Draining them must
    // not move the original, which still stands before B in instance 1.
    EXPECT_EQ(alle(kopie).size(), 4u);
    EXPECT_EQ(original.nextIdentifier(), feld("B", {1, 1}));
    // Starts without inner templates, so the check below passes only if assignment carries over
    // the templates as well as the position.
    GroupedIndexIteration zugewiesen(aussen, {}, IterationState({-2, 1, 1}));
    zugewiesen = original;
    GroupedIndexIteration& selbst = zugewiesen;
    // Self-assignment must keep both the inner spaces and the position; the next identifier is
    // still the first one of instance 2.
    zugewiesen = selbst;
    EXPECT_EQ(zugewiesen.nextIdentifier(), feld("A", {2, 1}));
    EXPECT_EQ(original.nextIdentifier(), feld("A", {2, 1}));
}

TEST_F(GroupedIndexIterationTest, RestrictToDataStartsOverWithinTheData) {
    FakeIterationsDaten daten;
    daten.maxWert = {0, 1, 1};
    daten.maxZeile = 1;
    GroupedIndexIteration iteration(aussen, innen, IterationState({-2, 1, 1}));
    iteration.nextIdentifier();
    // Both limits are 1, so the outer template loses instance 2 and A loses row 2. The walk also
    // begins again: A {1, 1}, already taken above, is delivered a second time.
    iteration.restrictToData(daten, {});
    EXPECT_EQ(iteration.tupleCount(), 1);
    EXPECT_EQ(alle(iteration), (std::vector<RtInternalIdentifier>{feld("A", {1, 1}), feld("B", {1, 1})}));
}

TEST_F(GroupedIndexIterationTest, EmptyOuterIntervalThrowsAndNoInnerTemplatesEnd) {
    const RtIdentifierTemplate leer =
        RtIdentifierTemplateBuilder().setName("/USt2A").setFirstIndex(-2).addIndexRange(2, 1).build();
    // The outer range 2 to 1 is empty, and this is reported by the constructor, before any
    // identifier is asked for.
    EXPECT_THROW(GroupedIndexIteration(leer, innen, IterationState({-2, 1, 1})), std::runtime_error);
    // Here the outer template has two tuples but nothing to expand in them, so the very first call
    // gives the end marker.
    GroupedIndexIteration ohneInnere(aussen, {}, IterationState({-2, 1, 1}));
    EXPECT_TRUE(ohneInnere.nextIdentifier().getName().empty());
}

TEST_F(GroupedIndexIterationTest, AnyUndeterminedAsksTheInnerSpaces) {
    FakeIterationsDaten daten;
    const GroupedIndexIteration iteration(aussen, innen, IterationState({-2, 1, 1}));
    // Neither inner name is listed as relevant yet. The outer name never gets listed, and the
    // answer still turns false below, so the inner spaces alone decide.
    EXPECT_TRUE(iteration.anyUndetermined(daten, false));
    daten.relevante["A"] = {feld("A", {1, 0})};
    daten.relevante["B"] = {feld("B", {1, 0})};
    EXPECT_FALSE(iteration.anyUndetermined(daten, false));
}

namespace {

// A template in notation and the state at which its first occurrence is asked for.
struct ErstesVorkommenFall {
    const char* name;
    const char* vorlage;
    std::vector<long> zustand;
    const char* semantischerWert;
};

// GoogleTest builds the test name from this, so each name must be unique and consist of letters,
// digits or underscores.
std::string druckeFall(const testing::TestParamInfo<ErstesVorkommenFall>& info) {
    return info.param.name;
}

// GoogleTest finds this overload by argument-dependent lookup, which is why it sits in the
// namespace of the struct; failures then show the notation instead of raw bytes.
void PrintTo(const ErstesVorkommenFall& fall, std::ostream* os) {
    *os << fall.vorlage;
}

// What a first-occurrence question answers: the identifier with its attribut (which takes no part
// in equality), or the text of the runtime error it raises.
struct ErstesVorkommen {
    std::optional<RtInternalIdentifier> vorkommen;
    std::string attribut;
    std::string fehler;
};

// Turns a runtime error into data so that two ways of asking can be compared even when both fail.
// Other exception types pass through and fail the test.
template <typename Frage> ErstesVorkommen frage(Frage&& frageNach) {
    ErstesVorkommen antwort;
    try {
        antwort.vorkommen = frageNach();
        antwort.attribut = antwort.vorkommen->getAttribut();
    } catch (const std::runtime_error& fehler) {
        antwort.fehler = fehler.what();
    }
    return antwort;
}

class TemplateIndexSpaceErstesVorkommen : public testing::TestWithParam<ErstesVorkommenFall> {};

} // namespace

// The shortcut for templates of a single tuple answers what the space's first tuple gives, also
// where it has to fall back to the space (ranges, semantic dimensions) or where the state lacks a
// position.
TEST_P(TemplateIndexSpaceErstesVorkommen, AnswersAsTheSpaceDoes) {
    const ErstesVorkommenFall& fall = GetParam();
    const RtIdentifierTemplate vorlage = parseTemplate(fall.vorlage);
    const IterationState zustand(fall.zustand, fall.semantischerWert);
    const ErstesVorkommen erwartet =
        frage([&] { return TemplateIndexSpace(vorlage, zustand).firstIdentifier(); });
    const ErstesVorkommen kurz = frage([&] { return TemplateIndexSpace::firstIdentifier(vorlage, zustand); });
    // Compared before the ASSERT, so a differing error text is still reported when just one side
    // answers. Both texts are empty if neither side threw.
    EXPECT_EQ(kurz.fehler, erwartet.fehler);
    // Has to be fatal: the comparisons below dereference both optionals.
    ASSERT_EQ(kurz.vorkommen.has_value(), erwartet.vorkommen.has_value());
    if (erwartet.vorkommen) {
        EXPECT_EQ(*kurz.vorkommen, *erwartet.vorkommen);
        EXPECT_EQ(kurz.vorkommen->getSemanticIndex(), erwartet.vorkommen->getSemanticIndex());
        EXPECT_EQ(kurz.attribut, erwartet.attribut);
    }
}

// Some cases compare errors rather than identifiers: LeererBereich has the range 5-3, whose empty
// space throws, so the shortcut must raise the same text.
INSTANTIATE_TEST_SUITE_P(
    Vorlagen, TemplateIndexSpaceErstesVorkommen,
    testing::Values(ErstesVorkommenFall{"FesteIndizes", "F@-2@1@3", {-2, 1, 1}, ""},
                    ErstesVorkommenFall{"IndizesDesZustands", "F@e@1@e", {3, 1, 5}, ""},
                    ErstesVorkommenFall{"ZustandOhneDiePosition", "F@-2@1@e", {-2, 1}, ""},
                    ErstesVorkommenFall{"Zeilenbereich", "F@-2@1@2-99", {-2, 1, 1}, ""},
                    ErstesVorkommenFall{"LeererBereich", "F@-2@1@5-3", {-2, 1, 1}, ""},
                    ErstesVorkommenFall{"UsbBereich", "F@1-3@1", {-2, 1}, ""},
                    ErstesVorkommenFall{"SemantischeDimension", "F@-2@-6", {-2, 1}, "X"},
                    ErstesVorkommenFall{"SemantischeDimensionDesZustands", "F@-2@e", {-2, -6}, "X"},
                    ErstesVorkommenFall{"SemantischerIndex", "F@-2@-4", {-2, 1}, "X"},
                    ErstesVorkommenFall{"AttributUndTextSpec", "F@-2@1->Wert#\"S\"", {-2, 1}, ""},
                    ErstesVorkommenFall{"SemantischeVorlage", "F@-2@1#Idx@-2@e", {-2, 4}, ""}),
    druckeFall);
