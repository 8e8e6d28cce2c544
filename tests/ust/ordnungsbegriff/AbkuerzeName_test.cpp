#include "ust/ordnungsbegriff/UStOrdnungsmerkmal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarq::ust {
namespace {

struct KuerzelFall {
    const char* name;
    std::string eingabe;
    std::string erwartet;
};

void PrintTo(const KuerzelFall& fall, std::ostream* out) {
    *out << fall.name;
}

class AbkuerzeNameFaelle : public ::testing::TestWithParam<KuerzelFall> {};

TEST_P(AbkuerzeNameFaelle, GivesFourLetters) {
    EXPECT_EQ(abkuerzeName(GetParam().eingabe, 4), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, AbkuerzeNameFaelle,
    ::testing::Values(
        // "& SÖHNE" and "GMBH" blanked out, Ü dropped.
        KuerzelFall{"MuellerUndSoehne", "Müller & Söhne GmbH", "MLLR"},
        // "KG" removed, SCH becomes Y.
        KuerzelFall{"OttoSchulze", "Otto Schulze KG", "TTYL"},
        // One consonant, then the vowels from the end.
        KuerzelFall{"EvaAu", "Eva Au", "VUAA"}, KuerzelFall{"OnlyVowelsPaddedWithX", "Ei", "IEXX"},
        // "GMBH & CO KG" is applied before "GMBH" and "KG".
        KuerzelFall{"GmbhUndCoKg", "Maier GmbH & Co KG", "MREI"},
        // "AG" comes early: VERLAG loses its AG before "VERLAG" is reached.
        KuerzelFall{"AgInsideAWord", "Sage Verlag", "SVRL"}, KuerzelFall{"EmptyName", "", "XXXX"},
        KuerzelFall{"DigitsAndPunctuationDropped", "B-12.Z", "BZXX"},
        KuerzelFall{"LowerCaseSchBecomesY", "schön", "YNXX"}),
    [](const ::testing::TestParamInfo<KuerzelFall>& fall) { return std::string(fall.param.name); });

TEST(AbkuerzeName, CutsToTheAskedLength) {
    EXPECT_EQ(abkuerzeName("Bernstein", 2), "BR");
    EXPECT_EQ(abkuerzeName("Bernstein", 6), "BRNSTN");
}

} // namespace
} // namespace tarq::ust
