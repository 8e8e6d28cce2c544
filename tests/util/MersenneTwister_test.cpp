#include "util/MersenneTwister.h"
#include "util/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

using tarq::util::MersenneTwister;
using tarq::util::Random;

namespace {

// Seeds at the edges of the range and ordinary ones; the draws cover several whole twists of the
// state, so that words twisted from old and from new partners are both compared.
class MersenneTwisterTest : public testing::TestWithParam<std::uint32_t> {};

constexpr int DRAWS = 3 * 624 + 17;

} // namespace

TEST_P(MersenneTwisterTest, DrawsTheNumbersOfTheStandardEngine) {
    std::mt19937 standard(GetParam());
    MersenneTwister twister(GetParam());
    for (int i = 0; i < DRAWS; ++i) {
        ASSERT_EQ(standard(), twister()) << "draw " << i;
    }
}

TEST_P(MersenneTwisterTest, UniformDrawsAreThoseOfTheStandardEngine) {
    std::mt19937 standard(GetParam());
    MersenneTwister twister(GetParam());
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> any(0, 2147483647);
    for (int i = 0; i < DRAWS; ++i) {
        ASSERT_EQ(digit(standard), digit(twister)) << "draw " << i;
        ASSERT_EQ(any(standard), any(twister)) << "draw " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MersenneTwisterTest,
                         testing::Values(0u, 1u, 5489u, 2020u, 0x7fffffffu, 0x80000000u, 0xffffffffu),
                         [](const testing::TestParamInfo<std::uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

// A seeded Random draws what the standard engine with the standard distributions draws.
TEST(RandomOverMersenneTwisterTest, SeededRandomDrawsAsTheStandardEngine) {
    Random random(4711);
    std::mt19937 standard(4711);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(std::uniform_int_distribution<int>(0, 9)(standard), random.nextInt(0, 10)) << "draw " << i;
    }
    const std::string alphabet = Random::ALPHABET;
    std::uniform_int_distribution<int> index(0, static_cast<int>(alphabet.size()) - 1);
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        expected.push_back(alphabet[static_cast<std::size_t>(index(standard))]);
    }
    EXPECT_EQ(expected, random.randomString(3, {}));
}
