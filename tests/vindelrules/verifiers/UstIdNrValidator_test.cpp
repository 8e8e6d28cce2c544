#include "vindelrules/verifiers/UstIdNrValidatorRegister.h"

#include "vindelrules/common/RuntimeClock.h"

#include <gtest/gtest.h>

#include <string>

using namespace vindelrules_39_0;

namespace {

bool pruefe(const std::string& land, const std::string& nummer) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegister::getInstance().getValidator(land);
    return validator != nullptr && validator->validate(nummer);
}

struct Fall {
    const char* land;
    const char* nummer;
};

boost::posix_time::ptime am(int jahr, int monat, int tag) {
    return boost::posix_time::ptime(boost::gregorian::date(jahr, monat, tag));
}

// A fixed day, so that the date forms of BG, CZ and LV do not depend on the
// day the tests run.
class UstIdNrValidatorTest : public ::testing::Test {
protected:
    RuntimeClock::Fixed heute{am(2020, 6, 15)};
};

} // namespace

// Published sample numbers of the member states (national and VIES examples).
// The check of each is re-computed in its comment.
TEST_F(UstIdNrValidatorTest, AcceptsPublishedNumbers) {
    const Fall faelle[] = {
        {"AT", "U13585627"},    // 1+5+5+2 + L(3)+L(8)+L(6) + 4 = 13+6+7+3+4 = 33 -> 7
        {"BE", "0403019261"},   // 97 - 4030192 mod 97 = 61
        {"BE", "0776091951"},   // 97 - 7760919 mod 97 = 51
        {"BG", "175074752"},    // (1*1+2*7+...+8*5) mod 11 = 2
        {"BG", "7523169263"},   // 16 March (month 23), weights 2,4,8,5,10,9,7,3,6 give r = 3
        {"CY", "10259033P"},    // T(1)+0+T(2)+5+T(9)+0+T(3)+3 = 0+0+5+5+21+0+7+3 = 41, 41 mod 26 = 15 -> P
        {"CZ", "25123891"},     // 8,7,...,2 weighted = 121, 121 mod 11 = 0 -> (11 - 0) mod 10 = 1
        {"CZ", "7103192745"},   // 7103192745 = 11 * 645744795; born 1971-03-19
        {"CZ", "640903926"},    // special form: 8*4+7*0+6*9+5*0+4*3+3*9+2*2 = 129 mod 11 = 8 -> 6
        {"DE", "136695976"},    // MOD 11,10 of 13669597 is 6
        {"DK", "13585628"},     // weights 2,7,6,5,4,3,2,1 give 143 = 13 * 11
        {"EE", "100931558"},    // weights 3,7,1 give 102 -> (10 - 2) mod 10 = 8
        {"EE", "100594102"},    // weights 3,7,1 give 88 -> 2
        {"EL", "094259216"},    // powers of two give 1634, 1634 mod 11 = 6
        {"ES", "A13585625"},    // L(1)+3+L(5)+8+L(5)+6+L(2) = 25 -> 10 - 5 = 5
        {"ES", "54362315K"},    // 54362315 mod 23 = 21 -> K
        {"ES", "X2482300W"},    // 2482300 mod 23 = 2 -> W
        {"FI", "20774740"},     // weights 7,9,10,5,8,4,2 give a multiple of 11 -> 0
        {"FR", "40303265045"},  // (100 * 303265045 + 12) mod 97 = 40
        {"FR", "23334175221"},  // (100 * 334175221 + 12) mod 97 = 23
        {"FR", "K7399859412"},  // S = 34*19 + 7 - 100 = 553; 553 mod 11 = 3 = (399859412 + 50 + 1) mod 11
        {"GB", "980780684"},    // weights 8,7,6,5,4,3,2,10,1 give 291 = 3 * 97
        {"GB", "802311782"},    // 194 = 2 * 97
        {"HR", "33392005961"},  // MOD 11,10 of 3339200596 is 1
        {"HU", "12892312"},     // weights 9,7,3,1 give r = 8 -> 10 - 8 = 2
        {"IE", "6388047V"},     // weights 8..2 give 183, 183 mod 23 = 22 -> V
        {"IE", "8Z49289F"},     // old form: 0,4,9,2,8,9,8 give 167, 167 mod 23 = 6 -> F
        {"IE", "3628739UA"},    // 173 + 9 * 1 = 182, 182 mod 23 = 21 -> U
        {"IT", "00743110157"},  // Luhn sum 23 -> 7; office 015
        {"LT", "119511515"},    // weights 1..8 give r = 5
        {"LT", "100001919017"}, // weights 1..9,1,2 give r = 7
        {"LU", "15027442"},     // 150274 mod 89 = 42
        {"LV", "40003521600"},  // r = 3 -> 3 - 3 = 0
        {"MT", "11679112"},     // 3,4,6,7,8,9 give 173, 37 - 173 mod 37 = 12
        {"NL", "004495445B01"}, // weights 9..2 give 137, 137 mod 11 = 5
        {"NL", "000099998B57"}, // MOD 97-10 of "2321000099998" "11" "57" is 1
        {"PL", "8567346215"},   // weights 6,5,7,2,3,4,5,6,7 give r = 5
        {"PT", "501964843"},    // weights 9..2 give r = 8 -> 11 - 8 = 3
        {"RO", "18547290"},     // padded 0018547290: 10 * S mod 11 = 10 -> 0
        {"SE", "123456789701"}, // Luhn of 123456789 is 7, then 01
        {"SI", "50223054"},     // weights 8..2 give r = 7 -> 11 - 7 = 4
        {"SK", "2022749619"},   // 2022749619 = 11 * 183886329
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(pruefe(f.land, f.nummer)) << f.land << f.nummer;
    }
}

TEST_F(UstIdNrValidatorTest, RejectsWrongCheckDigitsAndForms) {
    const Fall faelle[] = {
        {"AT", "U13585626"},    {"AT", "13585627"},
        {"BE", "0403019262"},   {"BE", "2403019261"},
        {"BG", "175074753"},    {"CY", "10259033A"},
        {"CY", "12259033P"},    {"CZ", "25123892"},
        {"DE", "136695977"},    {"DE", "036695976"},
        {"DK", "13585627"},     {"EE", "200931558"},
        {"EL", "094259217"},    {"ES", "A13585626"},
        {"ES", "54362315L"},    {"FI", "20774741"},
        {"FR", "41303265045"},  {"FR", "I7399859412"},
        {"GB", "980780685"},    {"HR", "33392005962"},
        {"HU", "12892313"},     {"IE", "6388047W"},
        {"IT", "00743110158"},  {"IT", "00743110007"},
        {"LT", "119511516"},    {"LU", "15027443"},
        {"MT", "11679113"},     {"NL", "004495446B01"},
        {"PL", "8567346216"},   {"PT", "501964844"},
        {"RO", "18547291"},     {"SE", "123456789702"},
        {"SE", "123456789801"}, {"SI", "50223055"},
        {"SK", "2022749618"},   {"LV", "40003521601"},
        {"DE", "13669597a"},    {"PL", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(pruefe(f.land, f.nummer)) << f.land << f.nummer;
    }
}

TEST_F(UstIdNrValidatorTest, RegisterKnowsTheTwentyEightStatesByTheirKeys) {
    EXPECT_NE(UstIdNrValidatorRegister::getInstance().getValidator("EL"), nullptr);
    EXPECT_EQ(UstIdNrValidatorRegister::getInstance().getValidator("GR"), nullptr);
    EXPECT_EQ(UstIdNrValidatorRegister::getInstance().getValidator("CH"), nullptr);
    EXPECT_EQ(UstIdNrValidatorRegister::getInstance().getValidator("de"), nullptr);
    EXPECT_EQ(UstIdNrValidatorRegister::getInstance().getValidator("GB")->getLaenderkuerzel(), "GB");
}

TEST_F(UstIdNrValidatorTest, NetherlandsWeightedAndMod97Paths) {
    // 123456782: weights 9..2 give 156, 156 mod 11 = 2 = d9.
    EXPECT_TRUE(pruefe("NL", "123456782B01"));
    EXPECT_FALSE(pruefe("NL", "123456782B00"));
    EXPECT_TRUE(pruefe("NL", "123456782B99"));
    // Without the letter B only the MOD 97 path is open.
    EXPECT_FALSE(pruefe("NL", "123456782C01"));
    EXPECT_FALSE(pruefe("NL", "000099998b57"));
    // A sign in the last two places is no number of two digits.
    EXPECT_FALSE(pruefe("NL", "123456782B+1"));
    EXPECT_FALSE(pruefe("NL", "123456782B-1"));
}

TEST_F(UstIdNrValidatorTest, BritishGovernmentAndBranchNumbers) {
    EXPECT_TRUE(pruefe("GB", "GD499"));
    EXPECT_FALSE(pruefe("GB", "GD500"));
    EXPECT_TRUE(pruefe("GB", "HA500"));
    EXPECT_FALSE(pruefe("GB", "HA499"));
    EXPECT_TRUE(pruefe("GB", "980780684001"));
    EXPECT_FALSE(pruefe("GB", "980780684000"));
}

TEST_F(UstIdNrValidatorTest, EdgeForms) {
    // X and 0000023: 23 mod 23 = 0 needs T.
    EXPECT_TRUE(pruefe("ES", "X0000023T"));
    EXPECT_FALSE(pruefe("ES", "X0000023R"));
    // 0020000002 is 11 * 1818182 but starts with 0.
    EXPECT_FALSE(pruefe("SK", "0020000002"));
    // Padded with zeros to ten digits; eleven characters are too many.
    EXPECT_TRUE(pruefe("RO", "018547290"));
    EXPECT_FALSE(pruefe("RO", "00018547290"));
    EXPECT_FALSE(pruefe("RO", "1234"));
}

TEST_F(UstIdNrValidatorTest, CzechBirthNumbersDependOnTheCurrentYear) {
    // 2501010006 = 11 * 227364546 and 25+01+01+00+06 = 33: a person born on
    // 1 January 2025, which is in the future in 2020.
    EXPECT_FALSE(pruefe("CZ", "2501010006"));
    RuntimeClock::Fixed spaeter(am(2030, 1, 1));
    EXPECT_TRUE(pruefe("CZ", "2501010006"));
}

TEST_F(UstIdNrValidatorTest, LatvianPersonalCodesNeedAValidDate) {
    // A code beginning with 161175 (16 November 1975) passes the date form
    // without a check digit; 16.13.75 is no date.
    EXPECT_TRUE(pruefe("LV", "16117519997"));
    EXPECT_FALSE(pruefe("LV", "16137519997"));
}
