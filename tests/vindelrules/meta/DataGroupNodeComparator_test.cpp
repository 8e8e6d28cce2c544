/*
 * Checks the order in which DataGroupNodeComparator puts two rows of the group /A/B. The keys are
 * tried in turn, each comparing by the field's format or, without one, as text; if all tie, the
 * lower row number goes first. Most cases give the expected first row the higher number, so the
 * fallback to row numbers cannot produce the right answer by chance.
 */
#include "vindelrules/meta/DataGroupNodeComparator.h"

#include "tests/vindelrules/meta/DataGroupNodeTestHilfen.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/meta/DataGroupNode.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;
using testhilfen::TestMeta;

namespace {

// Under this format '5' and '5,0' are the same value, which the test for ties relies on.
const FormatDatenZahl ZAHL{true, true, true, -1, -1, -1, -1, 0, -1, 0, 0, "", ""};

class DataGroupNodeComparatorTest : public ::testing::Test {
protected:
    // The metadata keeps only a pointer to the format, so zahl must be declared before meta and
    // outlive it. T is a known field with a null format.
    DataGroupNodeComparatorTest() : zahl(ZAHL) {
        meta.container = {"/A", "/A/B"};
        meta.felder = {{"/A/B/N", &zahl}, {"/A/B/T", nullptr}};
    }

    // A null argument leaves the field out of the row altogether, which is not the same as a field
    // with an empty value.
    DataGroupNode zeile(int index, const char* n, const char* t = nullptr) {
        DataGroupNode z("/A/B", index);
        if (n != nullptr)
            z.getFelder().emplace("/A/B/N", DataFieldNode("/A/B/N", n));
        if (t != nullptr)
            z.getFelder().emplace("/A/B/T", DataFieldNode("/A/B/T", t));
        return z;
    }

    // Keys name fields relative to the group path: 'N' stands for /A/B/N.
    bool kleiner(const std::vector<SortSchluessel>& schluessel, const DataGroupNode& a,
                 const DataGroupNode& b) {
        return DataGroupNodeComparator("/A/B", &schluessel, &meta).istKleiner(a, b);
    }

    FormatDefinitionZahl zahl;
    TestMeta meta;
};

// 0 sorts upwards; 7 here and 1 further down sort downwards.
const std::vector<SortSchluessel> N_AUF = {{"N", SortOrder(0)}};
const std::vector<SortSchluessel> N_AB = {{"N", SortOrder(7)}};

TEST_F(DataGroupNodeComparatorTest, NumberFieldsCompareByTheirFormat) {
    // 9 goes before 10 as a number, whereas a comparison of texts would put '10' first.
    EXPECT_TRUE(kleiner(N_AUF, zeile(5, "9"), zeile(1, "10")));
    EXPECT_FALSE(kleiner(N_AUF, zeile(1, "10"), zeile(5, "9")));
    EXPECT_TRUE(kleiner(N_AB, zeile(5, "10"), zeile(1, "9")));
}

TEST_F(DataGroupNodeComparatorTest, RowWithoutTheFieldGoesLastInEitherDirection) {
    for (const auto* schluessel : {&N_AUF, &N_AB}) {
        // The direction must not be applied to a missing value, or the downward sort would bring
        // such rows to the front.
        EXPECT_TRUE(kleiner(*schluessel, zeile(9, "1"), zeile(1, nullptr)));
        EXPECT_FALSE(kleiner(*schluessel, zeile(1, nullptr), zeile(9, "1")));
    }
}

TEST_F(DataGroupNodeComparatorTest, EqualValuesKeepTheOrderOfRowNumbers) {
    for (const auto* schluessel : {&N_AUF, &N_AB}) {
        // Row numbers are compared upwards even when the key sorts downwards.
        EXPECT_TRUE(kleiner(*schluessel, zeile(2, "5"), zeile(3, "5,0")));
        EXPECT_FALSE(kleiner(*schluessel, zeile(3, "5"), zeile(2, "5")));
        EXPECT_TRUE(kleiner(*schluessel, zeile(2, nullptr), zeile(3, nullptr)));
    }
}

// A field without a format must not stop the sort: its values compare as texts.
TEST_F(DataGroupNodeComparatorTest, FieldWithoutFormatComparesAsText) {
    const std::vector<SortSchluessel> t = {{"T", SortOrder(0)}};
    EXPECT_TRUE(kleiner(t, zeile(5, nullptr, "10"), zeile(1, nullptr, "9")));
    EXPECT_TRUE(kleiner(t, zeile(5, nullptr, "Abel"), zeile(1, nullptr, "Bebel")));
}

TEST_F(DataGroupNodeComparatorTest, LaterKeysDecideOnlyWhenEarlierOnesTie) {
    const std::vector<SortSchluessel> zwei = {{"N", SortOrder(0)}, {"T", SortOrder(1)}};
    // N ties at 1, so T decides, and downwards 'b' goes before 'a'. In the next case N already
    // decides with 1 before 2, although T alone would say the opposite.
    EXPECT_TRUE(kleiner(zwei, zeile(5, "1", "b"), zeile(1, "1", "a")));
    EXPECT_TRUE(kleiner(zwei, zeile(5, "1", "a"), zeile(1, "2", "b")));
    const DataGroupNodeComparator c("/A/B", &zwei, &meta);
    // The result already includes the direction: -1 means the first row goes first, even though
    // 'b' is the greater text.
    EXPECT_EQ(c.vergleicheNachSchluessel(zwei[1], zeile(5, "1", "b"), zeile(1, "1", "a")), -1);
}

} // namespace
