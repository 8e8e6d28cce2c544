/*
 * Checks the result codes of two VAT number verifiers: one takes a country prefix and answers in
 * the 900 range, the other takes the bare German digits and answers in the 1100 range. In both, 0
 * means accepted and another code names the test that failed. Inputs that break several rules at
 * once pin the order of the tests.
 */
#include "vindelrules/verifiers/DeutscheUStIdNrVerifier.h"
#include "vindelrules/verifiers/UStIdNrVerifier.h"

#include "vindelrules/common/RuntimeClock.h"

#include <gtest/gtest.h>

#include <string>

using namespace vindelrules_39_0;

namespace {

int ustIdNr(const std::string& wert) {
    return UStIdNrVerifier::getInstance().verify(wert, nullptr);
}
int deutsche(const std::string& wert) {
    return DeutscheUStIdNrVerifier::getInstance().verify(wert, nullptr);
}

} // namespace

TEST(UStIdNrVerifierTest, AcceptsPublishedNumbersWithPrefix) {
    RuntimeClock::Fixed heute(boost::posix_time::ptime(boost::gregorian::date(2020, 6, 15)));
    // The national checks are computed in the tests of the country checks.
    for (const char* nummer :
         {"DE136695976", "ATU13585627", "FR40303265045", "NL004495445B01", "EL094259216", "GB980780684",
          "IE6388047V", "ESA13585625", "CZ7103192745", "SE123456789701"}) {
        EXPECT_EQ(ustIdNr(nummer), 0) << nummer;
    }
}

TEST(UStIdNrVerifierTest, TestsInOrder) {
    EXPECT_EQ(ustIdNr("de136695976"), 901);
    // The blank makes twelve characters, one more than a German number has, yet 901 is expected
    // and not 902, so the form is tested before the length.
    EXPECT_EQ(ustIdNr("DE 136695976"), 901);
    EXPECT_EQ(ustIdNr("D1"), 901);
    EXPECT_EQ(ustIdNr(""), 901);
    EXPECT_EQ(ustIdNr("DE13669597"), 902);
    EXPECT_EQ(ustIdNr("DE1366959761"), 902);
    EXPECT_EQ(ustIdNr("FR4030"), 903);
    EXPECT_EQ(ustIdNr("FR4030326504512"), 904);
    EXPECT_EQ(ustIdNr("DE136695977"), 905);
    // Prefixes without a country check.
    EXPECT_EQ(ustIdNr("GR094259216"), 905);
    EXPECT_EQ(ustIdNr("CHE123456788"), 905);
}

TEST(UStIdNrVerifierTest, PlusAndStarOnlyInDutchNumbers) {
    // "NL" with "+" reaches the Dutch check, which needs two digits at the end.
    EXPECT_EQ(ustIdNr("NL123456782B+1"), 905);
    EXPECT_EQ(ustIdNr("NL12345678+B01"), 905);
    EXPECT_EQ(ustIdNr("AT+13585627"), 905);
    EXPECT_EQ(ustIdNr("FR*0303265045"), 905);
}

TEST(DeutscheUStIdNrVerifierTest, TestsInOrder) {
    EXPECT_EQ(deutsche("136695976"), 0);
    EXPECT_EQ(deutsche("13669597"), 1101);
    // The prefix breaks both the length and the digit rule; 1101 shows that the length is tested
    // first.
    EXPECT_EQ(deutsche("DE136695976"), 1101);
    EXPECT_EQ(deutsche("036695976"), 1102);
    EXPECT_EQ(deutsche("13669597a"), 1102);
    EXPECT_EQ(deutsche("136695977"), 1103);
}
