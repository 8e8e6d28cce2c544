/*
 * Checks how single values with a path and a list of indices become a tree of group rows.
 * baueDatenbaum takes the values from a data set, while fuegeEin adds one value, creating the rows
 * on the way to it or reusing those with the same index. Each row holds its fields, its subgroups
 * by path and the container's own text. Input that does not fit the metadata is refused before the
 * tree changes.
 */
#include "vindelrules/meta/DataGroupNode.h"

#include "tests/vindelrules/meta/DataGroupNodeTestHilfen.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vindelrules_39_0;
using testhilfen::TestDaten;
using testhilfen::TestMeta;

namespace {

class DataGroupNodeTest : public ::testing::Test {
protected:
    DataGroupNodeTest() {
        meta.container = {"/A", "/A/B", "/A/C"};
        meta.felder = {{"/A/B/F", nullptr}, {"/A/B/G", nullptr}, {"/A/H", nullptr}};
    }

    TestMeta meta;
    // Top of the tree, empty at the start of each test; maps a group path to its rows.
    DataGroupRows wurzel;
};

TEST_F(DataGroupNodeTest, RowsOfNestedGroupsHoldTheirFields) {
    TestDaten daten;
    // One index for each part of the path: row 1 of /A, row 2 of /A/B, then the index of the field
    // itself.
    daten.setze("/A/B/F", {1, 2, 1}, "f2");
    daten.setze("/A/B/F", {1, 3, 1}, "f3");
    daten.setze("/A/H", {1, 1}, "h");
    baueDatenbaum(daten, meta, wurzel);

    ASSERT_EQ(wurzel.size(), 1u);
    const auto& a = wurzel.at("/A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].getIndex(), 1);
    EXPECT_EQ(a[0].getFelder().at("/A/H").getWert(), "h");
    const auto& b = a[0].getUntergruppen().at("/A/B");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].getIndex(), 2);
    EXPECT_EQ(b[0].getFelder().at("/A/B/F").getWert(), "f2");
    EXPECT_EQ(b[1].getIndex(), 3);
    EXPECT_EQ(b[1].getFelder().at("/A/B/F").getWert(), "f3");
}

TEST_F(DataGroupNodeTest, FirstValueOfAFieldInARowStays) {
    fuegeEin(wurzel, "/A/B/F", {1, 2, 1}, "erster", meta);
    // Only the field's own index differs, and that does not open another row. The second value is
    // dropped without an error.
    fuegeEin(wurzel, "/A/B/F", {1, 2, 2}, "zweiter", meta);
    const auto& b = wurzel.at("/A")[0].getUntergruppen().at("/A/B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].getFelder().at("/A/B/F").getWert(), "erster");
}

// The container's own value and the values of its fields belong to one row,
// whichever comes first.
TEST_F(DataGroupNodeTest, ContainerValueJoinsTheRowOfItsFields) {
    fuegeEin(wurzel, "/A/B/F", {1, 2, 1}, "f", meta);
    fuegeEin(wurzel, "/A/B", {1, 2}, "text", meta);
    // An empty text still creates row 4, which the value of G then joins.
    fuegeEin(wurzel, "/A/B", {1, 4}, "", meta);
    fuegeEin(wurzel, "/A/B/G", {1, 4, 1}, "g", meta);

    const auto& b = wurzel.at("/A")[0].getUntergruppen().at("/A/B");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].getIndex(), 2);
    EXPECT_EQ(b[0].getText(), "text");
    EXPECT_EQ(b[0].getFelder().size(), 1u);
    EXPECT_EQ(b[1].getIndex(), 4);
    EXPECT_EQ(b[1].getText(), "");
    EXPECT_EQ(b[1].getFelder().at("/A/B/G").getWert(), "g");
}

TEST_F(DataGroupNodeTest, UnknownEntityIsRefusedAndTheTreeKept) {
    fuegeEin(wurzel, "/A/B/F", {1, 2, 1}, "f", meta);
    try {
        fuegeEin(wurzel, "/A/X", {1, 1}, "x", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Entity '/A/X' was not found in the generated code.");
    }
    // The refused path shares its first part /A with the tree, so this shows that no partial
    // branch was added.
    ASSERT_EQ(wurzel.size(), 1u);
    EXPECT_EQ(wurzel.at("/A")[0].getUntergruppen().size(), 1u);
}

TEST_F(DataGroupNodeTest, IndexCountThatDoesNotFitThePathIsRefused) {
    // The path has three parts; none, one and five indices must be refused. The tree is checked
    // after each attempt, so a failed insert may not leave rows behind.
    const std::vector<std::vector<int>> falsch = {{}, {1}, {1, 1, 1, 1, 1}};
    for (const auto& indizes : falsch) {
        EXPECT_THROW(fuegeEin(wurzel, "/A/B/F", indizes, "f", meta), std::runtime_error) << indizes.size();
        EXPECT_TRUE(wurzel.empty());
    }
}

TEST_F(DataGroupNodeTest, CopiesAreDeep) {
    fuegeEin(wurzel, "/A/B/F", {1, 2, 1}, "f", meta);
    DataGroupNode kopie = wurzel.at("/A")[0];
    kopie.getUntergruppen().at("/A/B")[0].setIndex(9);
    EXPECT_EQ(wurzel.at("/A")[0].getUntergruppen().at("/A/B")[0].getIndex(), 2);
    // The copies are still equal with nested row numbers 9 and 2, so this operator cannot be used
    // to detect a changed index in a subgroup.
    EXPECT_TRUE(kopie == wurzel.at("/A")[0]);
}

} // namespace
