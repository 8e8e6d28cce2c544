#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/run/DimensionTable.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;

namespace {

RtInternalIdentifier vorkommen(std::vector<int> indizes, int usb = -2) {
    return RtInternalIdentifier("3001401", std::move(indizes), usb);
}

} // namespace

TEST(DimensionTable, HoldsEveryPrefixOfTheStoredTuples) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({1, 1}));
    tabelle.addIdentifier(vorkommen({1, 3}));
    tabelle.addIdentifier(vorkommen({1, 3}));
    EXPECT_EQ(tabelle.anzahlEbenen(), 3u);
    EXPECT_TRUE(tabelle.containsExact({-2}));
    EXPECT_TRUE(tabelle.containsExact({-2, 1}));
    EXPECT_TRUE(tabelle.containsExact({-2, 1, 3}));
    EXPECT_FALSE(tabelle.containsExact({-2, 1, 2}));
    EXPECT_FALSE(tabelle.containsExact({-2, 2}));
    EXPECT_FALSE(tabelle.containsExact({-2, 1, 3, 1}));
    EXPECT_FALSE(tabelle.containsExact({}));
    EXPECT_TRUE(tabelle.containsPrefix({-2, 1, 3}, -1));
}

TEST(DimensionTable, EmptyTableAnswersFalse) {
    DimensionTable tabelle;
    EXPECT_FALSE(tabelle.containsExact({-2}));
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 1}, 0));
}

TEST(DimensionTable, WildcardAtTheSemanticPosition) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({4, 1}));
    tabelle.addIdentifier(vorkommen({7, 2}));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 1}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 2}, 0));
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 3}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4}, 0));
    // Exact prefixes still answer as before.
    EXPECT_TRUE(tabelle.containsExact({-2, 4, 1}));
    EXPECT_FALSE(tabelle.containsExact({-2, 4, 2}));
}

TEST(DimensionTable, OccurrencesAddedAfterTheFirstSemanticLookupAreFound) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({4, 1}));
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 5}, 0));
    tabelle.addIdentifier(vorkommen({9, 5, 2}));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 5}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 5, 2}, 0));

    // Also when the position was asked for before anything was stored.
    DimensionTable leer;
    EXPECT_FALSE(leer.containsPrefix({-2, -4, 1}, 0));
    leer.addIdentifier(vorkommen({3, 1}));
    EXPECT_TRUE(leer.containsPrefix({-2, -4, 1}, 0));
}
