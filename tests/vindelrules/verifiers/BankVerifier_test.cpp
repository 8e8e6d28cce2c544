/*
 * Checks bank codes and account numbers against fixed results, where 0 means valid and another
 * number names the test that failed. A BIC is tested for its form (101) and then for a supported
 * country (102). An IBAN runs through the general form (601), the country table (602), the
 * national layout (603) and the check digits (604), and the first failing step decides. The
 * verifiers get null as second argument here, so the value alone counts.
 */
#include "vindelrules/verifiers/BICVerifier.h"
#include "vindelrules/verifiers/IBANVerifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace vindelrules_39_0;

namespace {

int bic(const std::string& wert) {
    return BICVerifier::getInstance().verify(wert, nullptr);
}
int iban(const std::string& wert) {
    return IBANVerifier::getInstance().verify(wert, nullptr);
}

} // namespace

TEST(BICVerifierTest, AcceptsCodesOfEightAndElevenCharacters) {
    EXPECT_EQ(bic("DEUTDEFF"), 0);
    EXPECT_EQ(bic("DEUTDEFF500"), 0);
    EXPECT_EQ(bic("NEDSZAJJ"), 102); // South Africa is not supported
    EXPECT_EQ(bic("deutdeff"), 102); // the country is compared byte by byte
    EXPECT_EQ(bic("DEUTDEFF5"), 101);
    EXPECT_EQ(bic("DEUTDEFF50"), 101);
    EXPECT_EQ(bic("DEUTDEFF5000"), 101);
    // The fourth character is a digit where the form wants a letter.
    EXPECT_EQ(bic("DEU1DEFF"), 101);
    EXPECT_EQ(bic(""), 101);
}

TEST(BICVerifierTest, KnowsTheFirstAndLastCountryOfItsTable) {
    EXPECT_EQ(bic("BKAUATWW"), 0);
    EXPECT_EQ(bic("ABCDYTAB"), 0);
    EXPECT_EQ(bic("ABCDUSAB"), 102);
}

// Example IBANs of the national registry entries; all have MOD 97-10
// remainder 1.
TEST(IBANVerifierTest, AcceptsPublishedExamples) {
    // Each number must pass all four steps, so a wrong length or character class in a country's
    // layout shows up here as 603. The lengths run from 15 characters for Norway to 31 for Malta.
    const char* beispiele[] = {
        "DE89370400440532013000",
        "GB82WEST12345698765432",
        "AT611904300234573201",
        "BE68539007547034",
        "CH9300762011623852957",
        "FR1420041010050500013M02606",
        "NL91ABNA0417164300",
        "ES9121000418450200051332",
        "IT60X0542811101000000123456",
        "PL61109010140000071219812874",
        "DK5000400440116243",
        "FI2112345600000785",
        "NO9386011117947",
        "SE4550000000058398257466",
        "LU280019400644750000",
        "IE29AIBK93115212345678",
        "PT50000201231234567890154",
        "CZ6508000000192000145399",
        "HU42117730161111101800000000",
        "SK3112000000198742637541",
        "SI56263300012039086",
        "HR1210010051863000160",
        "LT121000011101001000",
        "LV80BANK0000435195001",
        "EE382200221020145685",
        "MT84MALT011000012345MTLCAST001S",
        "CY17002001280000001200527600",
        "GR1601101250000000012300695",
        "BG80BNBG96611020345678",
        "RO49AAAA1B31007593840000",
        "IS140159260076545510730339",
        "LI21088100002324013AA",
        "MC5811222000010123456789030",
        "SM86U0322509800000000270100",
        "GI75NWBK000000007099453",
    };
    for (const char* b : beispiele) {
        EXPECT_EQ(iban(b), 0) << b;
    }
}

TEST(IBANVerifierTest, TestsInOrder) {
    EXPECT_EQ(iban("DE89 3704 0044 0532 0130 00"), 601);
    EXPECT_EQ(iban("D189370400440532013000"), 601);
    EXPECT_EQ(iban("DE8"), 601);
    EXPECT_EQ(iban(""), 601);
    // Lower-case country codes pass the form and fail the country table.
    EXPECT_EQ(iban("de89370400440532013000"), 602);
    EXPECT_EQ(iban("US64SVBKUS6S3300958879"), 602);
    // With 21 characters it still has the general form, but the German layout needs 22.
    EXPECT_EQ(iban("DE8937040044053201300"), 603);
    EXPECT_EQ(iban("GB82west12345698765432"), 603);
    EXPECT_EQ(iban("DE88370400440532013000"), 604);
    EXPECT_EQ(iban("GB82WEST12345698765433"), 604);
}

TEST(IBANVerifierTest, LowerCaseLettersCountInTheCheck) {
    // Where the national layout allows letters in either case, m counts as M.
    EXPECT_EQ(iban("FR1420041010050500013m02606"), 0);
    // Both numbers differ from the published ones only in letter case, so their check digits stay
    // right when m and a take the values 22 and 10 of their capitals.
    EXPECT_EQ(iban("LI21088100002324013aa"), 0);
}

TEST(IBANVerifierTest, GermanAccountOfZerosIsRejectedEvenWithRightCheckDigits) {
    // 370400440000000000 131468 mod 97 = 1: the check digits 68 are right.
    EXPECT_EQ(iban("DE68370400440000000000"), 603);
}
