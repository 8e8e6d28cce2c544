/*
 * Checks the functions that turn a key into its description: legal forms by key alone, religions
 * by key and tax year, and the helpers for a religion entered as free text. Unknown keys are
 * expected to give a fixed text, not an empty one.
 */
#include "comp/tarqqov2/print/schluessel/SchluesselTexte.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tarq::print2::schluessel;

namespace {

TEST(Rechtsform, KnownKeysHaveTheirDescriptionOthersAreUnknown) {
    EXPECT_EQ(rechtsformText("35"), "Gesellschaft mit beschränkter Haftung");
    EXPECT_EQ(rechtsformText("99"), "Sonstige ausländische Rechtsform");
    // Covers numbers without an entry, letters, an empty key and a key with a space inside.
    for (const char* wert : {"38", "17", "abc", "", "3 5"}) {
        EXPECT_EQ(rechtsformText(wert), "Schlüssel unbekannt") << wert;
    }
}

struct ReligionFall {
    const char* name;
    const char* schluessel;
    int jahr;
    const char* text;
};

void PrintTo(const ReligionFall& fall, std::ostream* out) {
    *out << fall.name;
}

class ReligionTest : public ::testing::TestWithParam<ReligionFall> {};

TEST_P(ReligionTest, TheTextDependsOnTheTaxYear) {
    EXPECT_EQ(religionText(GetParam().schluessel, GetParam().jahr), GetParam().text);
}

// Pairs of rows pin the years in which a key starts or ends: 24 is known in 2006 but not in 2005,
// 20 from 2000, and 06 in 2011 but no longer in 2012. Key 03 stays valid and only changes its
// capital letter. Keys are compared as text, so "3" does not find "03".
INSTANTIATE_TEST_SUITE_P(
    Faelle, ReligionTest,
    ::testing::Values(ReligionFall{"RoemischKatholisch2020", "03", 2020, "Römisch-katholisch"},
                      ReligionFall{"RoemischKatholisch2011", "03", 2011, "römisch-katholisch"},
                      ReligionFall{"Hamburg2006", "24", 2006, "jüdische Gemeinde Hamburg"},
                      ReligionFall{"Hamburg2005", "24", 2005, "Schlüssel unbekannt"},
                      ReligionFall{"Bueckeburg1999", "20", 1999, "Schlüssel unbekannt"},
                      ReligionFall{"Bueckeburg2000", "20", 2000, "evangelisch-reformierte Kirche Bückeburg"},
                      ReligionFall{"Baden2011", "25", 2011, "Schlüssel unbekannt"},
                      ReligionFall{"Uniert2012", "06", 2012, "Schlüssel unbekannt"},
                      ReligionFall{"Uniert2011", "06", 2011, "evangelisch-uniert"},
                      ReligionFall{"OhneFuehrendeNull", "3", 2020, "Schlüssel unbekannt"},
                      ReligionFall{"Freitext", "10", 2020, "Schlüssel unbekannt"}),
    [](const ::testing::TestParamInfo<ReligionFall>& fall) { return std::string(fall.param.name); });

// The sum keeps the leading zero: 0100402 becomes 0100422. A number that is not a religion field,
// such as 0100403, gives an empty result.
TEST(Religion, TheFreeTextFieldIsTheFieldPlusTwenty) {
    EXPECT_EQ(freiesReligionsfeld("0100402"), "0100422");
    EXPECT_EQ(freiesReligionsfeld("0101021"), "0101041");
    EXPECT_EQ(freiesReligionsfeld("0100403"), "");
    // The capital letter applies from 2012 on.
    EXPECT_EQ(sonstigeReligionText(2012), "Sonstige");
    EXPECT_EQ(sonstigeReligionText(2011), "sonstige");
}

} // namespace
