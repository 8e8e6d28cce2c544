#include "comp/tarqqov2/daten/QOVIdentifier.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "tarq_50_2020/Meta_tarq_50_2020.h"

namespace tarq::qov2 {
namespace {

struct Reihenfolge {
    const char* name;
    QOVIdentifier kleiner;
    QOVIdentifier groesser;
};

void PrintTo(const Reihenfolge& fall, std::ostream* out) {
    *out << fall.name;
}

class QOVIdentifierReihenfolge : public ::testing::TestWithParam<Reihenfolge> {};

TEST_P(QOVIdentifierReihenfolge, SortsStrictlyOneWay) {
    const Reihenfolge& fall = GetParam();
    EXPECT_TRUE(fall.kleiner < fall.groesser);
    EXPECT_FALSE(fall.groesser < fall.kleiner);
    EXPECT_NE(fall.kleiner, fall.groesser);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QOVIdentifierReihenfolge,
    ::testing::Values(Reihenfolge{"RowsAsNumbers", {"/a", {1, 2}}, {"/a", {1, 10}}},
                      Reihenfolge{"PrefixFirst", {"/a", std::vector<int>{1}}, {"/a", {1, 1}}},
                      Reihenfolge{"FormInstanceBeforeRow", {"/a", {1, 9}}, {"/a", {2, 1}}},
                      Reihenfolge{"NoUsbBeforeUsb", {"/a", {1, 1}, -2}, {"/a", {1, 1}, 1}},
                      Reihenfolge{"ExplicitMinusTwoFirst",
                                  {"/a", {1, 1}, QOVIdentifier::EXPLIZIT_KEIN_USB},
                                  {"/a", {1, 1}, -2}},
                      Reihenfolge{"UsbBeforeIndices", {"/a", {9, 9}, 1}, {"/a", {1, 1}, 2}},
                      Reihenfolge{"PathBeforeUsb", {"/ESt1A/x", {1, 1}, 5}, {"/FV/x", {1, 1}, -2}},
                      Reihenfolge{"FormsInByteOrder", {"/UN/x", {1, 1}}, {"/USt2A/x", {1, 1}}},
                      Reihenfolge{"UpperBeforeLower",
                                  {"/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}},
                                  {"/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1}}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(QOVIdentifierTest, ConstructorsFixIndicesAndUsb) {
    EXPECT_EQ(QOVIdentifier("/a/b/c", true).getIndices(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(QOVIdentifier("/a/b/c", false).getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(QOVIdentifier("/a/b/c", false).getUsb(), -2);
    EXPECT_EQ(QOVIdentifier().getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(QOVIdentifier().getName(), "");
    EXPECT_EQ(QOVIdentifier("/a", {3, 4}).getUsb(), -2);
    EXPECT_EQ(QOVIdentifier().getDefaultUsbName(), "DEFAULT");
}

TEST(QOVIdentifierTest, AnEmptyIndexVectorIsRefused) {
    try {
        QOVIdentifier("/a", std::vector<int>{});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden");
    }
    struct OhneIndex : QOVIdentifier {
        const std::vector<int>& getIndices() const override { return leer; }
        std::vector<int> leer;
    } fremd;
    EXPECT_THROW(QOVIdentifier{static_cast<const vindelrules_39_0::IIdentifier&>(fremd)},
                 std::invalid_argument);
}

TEST(QOVIdentifierTest, CloneIsAnEqualIndependentCopy) {
    const QOVIdentifier original("/a/b", {1, 2}, 7);
    const std::unique_ptr<vindelrules_39_0::IIdentifier> kopie(original.clone());
    EXPECT_EQ(QOVIdentifier(*kopie), original);
    EXPECT_NE(static_cast<const void*>(kopie.get()), static_cast<const void*>(&original));
}

struct TextFall {
    const char* name;
    QOVIdentifier identifier;
    const char* kurz;
    const char* pfad;
};

void PrintTo(const TextFall& fall, std::ostream* out) {
    *out << fall.name;
}

class QOVIdentifierTexte : public ::testing::TestWithParam<TextFall> {};

TEST_P(QOVIdentifierTexte, WritesShortAndBracketedForms) {
    EXPECT_EQ(toKurzText(GetParam().identifier), GetParam().kurz);
    EXPECT_EQ(toPfadText(GetParam().identifier), GetParam().pfad);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QOVIdentifierTexte,
    ::testing::Values(
        TextFall{"TwoLevels", {"/a/b", {1, 2}}, "b/1.2", "/a[1]/b[2]"},
        TextFall{"InnerLevelWithoutIndex", {"/a/b/c", {1, 2}}, "c/1.2", "/a[1]/b[*]/c[2]"},
        TextFall{"FourLevelsThreeIndices", {"/a/b/c/d", {4, 5, 6}}, "d/4.6", "/a[4]/b[5]/c[*]/d[6]"},
        TextFall{"FieldWithUsb",
                 {"/USt2A/Allg/Fiskalvertr", {1, 3}, 5},
                 "Fiskalvertr/1.3@5",
                 "/USt2A[1]/Allg[*]/Fiskalvertr[3]"},
        TextFall{
            "ExplicitMinusTwo", {"/a/b", {1, 1}, QOVIdentifier::EXPLIZIT_KEIN_USB}, "b/1.1@-2", "/a[1]/b[1]"},
        TextFall{"OneIndex",
                 {"/USt2A/Allg/Fiskalvertr", std::vector<int>{1}},
                 "Fiskalvertr/1.1",
                 "/USt2A[*]/Allg[*]/Fiskalvertr[1]"},
        TextFall{"BareName", {"3000901", {1, 1}}, "3000901/1.1", ""},
        TextFall{"TextBeforeFirstSlash", {"x/y", {1, 2}}, "y/1.2", "/y[2]"}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(QOVIdentifierTest, SegmentsOfAPath) {
    EXPECT_EQ(getErstesSegment(QOVIdentifier("/USt2A/Allg/Fiskalvertr", false)), "USt2A");
    EXPECT_EQ(getErstesSegment(QOVIdentifier("/USt2A", false)), "");
    EXPECT_EQ(getLetztesSegment(QOVIdentifier("/USt2A/Allg/Fiskalvertr", false)), "Fiskalvertr");
    EXPECT_EQ(getLetztesSegment(QOVIdentifier("3000901", false)), "3000901");
}

TEST(QOVIdentifierTest, FieldPathFromTheModuleMetadata) {
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    EXPECT_EQ(getFeldPfadName("3000901", meta), "/USt2A/Allg/Unternehmen/3000901");
    EXPECT_EQ(getFeldPfadName("StNr", meta), "/Vorsatzdat/Vorsatzdaten/StNr");
    try {
        getFeldPfadName("9999999", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Meta-Informationen zum Feld \"9999999\" koennen nicht geladen werden");
    }
}

} // namespace
} // namespace tarq::qov2
