/*
 * Pins how the result codes of successive steps are combined into one and which codes let
 * processing go on. The merge is checked with a table of code pairs, the continue rule with single
 * values.
 */
#include "comp/tarqqov2/ergebnis/ResultCodes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarq::qov2 {
namespace {

// The order of the two codes matters: merged is the result so far, neu the code of the next step.
struct MergeFall {
    const char* name;
    int merged;
    int neu;
    int erwartet;
};

void PrintTo(const MergeFall& fall, std::ostream* out) {
    *out << fall.name;
}

class MergeResultCodeFaelle : public ::testing::TestWithParam<MergeFall> {};

TEST_P(MergeResultCodeFaelle, FollowsTheRanking) {
    EXPECT_EQ(mergeResultCode(GetParam().merged, GetParam().neu), GetParam().erwartet);
}

// The ranking is success, hints, errors, then stop codes, and a lower rank never replaces a higher
// one. Between two stop codes the earlier wins: 610301110 followed by 610001038 stays 610301110.
INSTANTIATE_TEST_SUITE_P(
    Codes, MergeResultCodeFaelle,
    ::testing::Values(MergeFall{"SuccessStays", 0, 0, 0},
                      MergeFall{"HintsReplaceSuccess", 0, 610001003, 610001003},
                      MergeFall{"StopReplacesSuccess", 0, 610301110, 610301110},
                      MergeFall{"ErrorsOutrankHints", 610001003, 610001002, 610001002},
                      MergeFall{"HintsStayOnSuccess", 610001003, 0, 610001003},
                      MergeFall{"StopOutranksHints", 610001003, 610001038, 610001038},
                      MergeFall{"HintsDoNotLowerErrors", 610001002, 610001003, 610001002},
                      MergeFall{"SuccessDoesNotLowerErrors", 610001002, 0, 610001002},
                      MergeFall{"StopOutranksErrors", 610001002, 610001038, 610001038},
                      MergeFall{"StopStaysOnSuccess", 610301110, 0, 610301110},
                      MergeFall{"FirstStopStays", 610301110, 610001038, 610301110}),
    [](const ::testing::TestParamInfo<MergeFall>& fall) { return std::string(fall.param.name); });

// The direct neighbour 610001001 is refused, so the rule goes by exact codes, not by a number
// range.
TEST(ResultCodes, OnlySuccessErrorsAndHintsContinue) {
    EXPECT_TRUE(isContinueCode(0));
    EXPECT_TRUE(isContinueCode(610001002));
    EXPECT_TRUE(isContinueCode(610001003));
    EXPECT_FALSE(isContinueCode(610001001));
    EXPECT_FALSE(isContinueCode(610001048));
    EXPECT_FALSE(isContinueCode(-1));
}

} // namespace
} // namespace tarq::qov2
