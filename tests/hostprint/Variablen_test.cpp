/*
 * Checks how FormatState keeps variables in nested contexts and how references in texts are
 * replaced by their values. Each opened context adds a local store inside the previous one; reads
 * go outwards as far as the global store, and closing a context drops its variables. The
 * substitution tests then use a global store as the source of values. Page references take a
 * second step: they survive drawing and are filled in by substitutePageNumbers.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "hostprint/FormatState.h"
#include "hostprint/VariableText.h"

namespace tarq::print2 {
namespace {

// Drops the success flag of getVariables, so a failed lookup shows as a null pointer. Callers that
// dereference the result at once need an open context or the global scope.
BaseIntrusivePtr<FormatStateVariables> store(const FormatState& state, int scope) {
    BaseIntrusivePtr<FormatStateVariables> result;
    state.getVariables(scope, result);
    return result;
}

TEST(VariablenTest, ALookupGoesOutThroughTheEnclosingContextsToTheGlobalStore) {
    FormatState state;
    EXPECT_FALSE(store(state, FormatState::SCOPE_LOCAL)) << "kein Kontext offen";
    EXPECT_FALSE(store(state, 3));
    store(state, FormatState::SCOPE_GLOBAL)->setStringVariable("global", "g");
    state.openContext();
    store(state, FormatState::SCOPE_LOCAL)->setStringVariable("block", "b");
    state.openContext();
    auto feld = store(state, FormatState::SCOPE_LOCAL);
    feld->setIntVariable("feld", 7);
    std::string value;
    EXPECT_TRUE(feld->getStringVariable("global", value));
    EXPECT_EQ(value, "g");
    EXPECT_TRUE(feld->getStringVariable("block", value));
    EXPECT_EQ(value, "b");
    EXPECT_TRUE(feld->getStringVariable("feld", value));
    EXPECT_EQ(value, "7") << "Zahlen lesen sich als Text";
    // Lookups never go inwards: the variable of the block is hidden from the global store although
    // its context is still open.
    EXPECT_FALSE(store(state, FormatState::SCOPE_GLOBAL)->hasVariable("block"));
}

TEST(VariablenTest, AContextsLocalVariablesEndWithIt) {
    FormatState state;
    state.openContext();
    state.openContext();
    store(state, FormatState::SCOPE_LOCAL)->setStringVariable("feld.kz", "81");
    state.closeContext();
    // Opens a new context at the depth of the closed one, which would show "81" if the old store
    // were used again.
    state.openContext();
    EXPECT_FALSE(store(state, FormatState::SCOPE_LOCAL)->hasVariable("feld.kz"));
}

TEST(VariablenTest, AnUpdateChangesTheVariableWhereItLives) {
    FormatState state;
    state.openContext();
    store(state, FormatState::SCOPE_LOCAL)->setIntVariable("setzeAbstandVorErstemFeld", 1);
    state.openContext();
    BaseIntrusivePtr<FormatStateVariables> update;
    ASSERT_TRUE(state.getVariablesForUpdate(FormatState::SCOPE_LOCAL, update));
    // The name exists one context further out, so the value there goes from 1 to 0 and no second
    // variable hides it in the inner context.
    update->setIntVariable("setzeAbstandVorErstemFeld", 0);
    update->setStringVariable("neu", "im Feld");
    state.closeContext();
    // Starts at a value the test never stores, so the 0 below must come from the store.
    int flag = -1;
    auto block = store(state, FormatState::SCOPE_LOCAL);
    EXPECT_TRUE(block->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(flag, 0) << "geaendert im Kontext des Blocks";
    EXPECT_FALSE(block->hasVariable("neu")) << "eine neue Variable bleibt im innersten Kontext";
}

TEST(VariablenTest, ContextsHaveTheirOwnIds) {
    FormatState state;
    EXPECT_EQ(store(state, FormatState::SCOPE_GLOBAL)->getContextId(), 0);
    state.openContext();
    // Kept as a number because the context is closed before the comparison; an id must not be
    // given out again to the next one.
    const int erster = store(state, FormatState::SCOPE_LOCAL)->getContextId();
    state.closeContext();
    state.openContext();
    EXPECT_NE(store(state, FormatState::SCOPE_LOCAL)->getContextId(), erster);
}

struct Ersetzungsfall {
    const char* name;
    const char* text;
    Ersetzung mode;
    const char* expected;
};
// CTest shows a case by its name, never by its bytes.
void PrintTo(const Ersetzungsfall& fall, std::ostream* os) {
    *os << fall.name;
}

class SubstitutionTest : public ::testing::TestWithParam<Ersetzungsfall> {};

TEST_P(SubstitutionTest, FillsInReferences) {
    FormatState state;
    auto global = store(state, FormatState::SCOPE_GLOBAL);
    global->setStringVariable("export.meta.copyright", "(c) Muster");
    global->setStringVariable("k_copyright", "${export.meta.copyright} ");
    // Refers to itself, so replacement has to stop at a limit. The expected text has eight x, one
    // for each round, and the reference left at the end becomes empty.
    global->setStringVariable("selbst", "x${selbst}");
    EXPECT_EQ(substituteVariables(GetParam().text, *global, GetParam().mode), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, SubstitutionTest,
    ::testing::Values(
        Ersetzungsfall{"Verschachtelt", "A ${k_copyright}B", Ersetzung::Zeichnen, "A (c) Muster B"},
        Ersetzungsfall{"UnbekannteVariableIstLeer", "[${gibtEsNicht}]", Ersetzung::Zeichnen, "[]"},
        Ersetzungsfall{"SeitenverweisBleibtBeimZeichnen", "Seite ${haru.seitennummer}", Ersetzung::Zeichnen,
                       "Seite ${haru.seitennummer}"},
        Ersetzungsfall{"MaskierterVerweisBleibtBeimDefinieren", "Seite \\${haru.seitennummer}",
                       Ersetzung::Definition, "Seite ${haru.seitennummer}"},
        Ersetzungsfall{"SelbstverweisEndet", "${selbst}", Ersetzung::Zeichnen, "xxxxxxxx"},
        Ersetzungsfall{"OffenerVerweisBleibtStehen", "a ${offen", Ersetzung::Zeichnen, "a ${offen"}),
    [](const ::testing::TestParamInfo<Ersetzungsfall>& testInfo) {
        // GoogleTest accepts only letters, digits and underscores here and needs a different name
        // for each case.
        return std::string(testInfo.param.name);
    });

TEST(SubstitutionTest, PageReferencesAreFilledInAtOutput) {
    EXPECT_EQ(substitutePageNumbers("Seite ${haru.seitennummer} von ${haru.seitengesamt}", 2, 5),
              "Seite 2 von 5");
}

} // namespace
} // namespace tarq::print2
