/*
 * Checks that Random draws integers from a range whose upper bound is excluded, repeats its draws
 * for an equal seed and builds strings that avoid given texts. Full coverage of a range or
 * alphabet is shown by collecting many draws in a set and comparing its size, so those two checks
 * rest on probability, with a negligible chance of failing.
 */
#include "util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <string>

using tarq::util::Random;

namespace {

// 34 characters: the digits without 0 and the capital letters without O.
const std::string ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

} // namespace

TEST(RandomTest, NextIntDrawsEveryValueOfTheHalfOpenRange) {
    Random random;
    std::set<int> seen;
    // With ten equally likely values, one given value stays unseen after 2000 draws with a
    // probability of 0.9 to the power 2000, below 1e-90.
    for (int i = 0; i < 2000; ++i) {
        const int digit = random.nextInt(0, 10);
        ASSERT_GE(digit, 0);
        ASSERT_LE(digit, 9);
        seen.insert(digit);
    }
    EXPECT_EQ(10u, seen.size());

    Random seeded(7);
    for (int i = 0; i < 100; ++i) {
        // From -3 up to but not including -2 there is one value, so the result does not depend on
        // the seed.
        ASSERT_EQ(-3, seeded.nextInt(-3, -2));
        // The width of this range does not fit an int, so computing max - min in int would
        // overflow.
        const int any = seeded.nextInt(INT_MIN, INT_MAX);
        ASSERT_LT(any, INT_MAX);
        ASSERT_GE(seeded.nextInt(), 0);
    }
}

TEST(RandomTest, NextIntRefusesAnEmptyRange) {
    Random random(1);
    // Equal bounds are refused as well: with max excluded, 5 to 5 holds no value.
    for (const auto& [min, max] : {std::pair{5, 5}, std::pair{6, 5}, std::pair{INT_MAX, INT_MIN}}) {
        try {
            random.nextInt(min, max);
            ADD_FAILURE() << min << " " << max;
        } catch (const std::range_error& e) {
            EXPECT_STREQ("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max",
                         e.what());
        }
    }
}

TEST(RandomTest, SameSeedSameDraws) {
    Random first(2020), second(2020);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(first.nextInt(), second.nextInt());
    }
    EXPECT_EQ(first.randomString(8), second.randomString(8));
}

TEST(RandomTest, RandomStringUsesTheWholeAlphabetAndNothingElse) {
    Random random;
    std::set<char> seen;
    // 3000 characters leave out one given symbol of 34 with a probability of about 1e-39.
    for (int i = 0; i < 1000; ++i) {
        const std::string text = random.randomString(3, {});
        ASSERT_EQ(3u, text.size());
        for (char c : text) {
            ASSERT_NE(std::string::npos, ALPHABET.find(c)) << text;
            seen.insert(c);
        }
    }
    EXPECT_EQ(ALPHABET.size(), seen.size());
    EXPECT_EQ(0u, seen.count('0'));
    EXPECT_EQ(0u, seen.count('O'));
}

TEST(RandomTest, RandomStringNeverContainsAnExcludedText) {
    Random random(99);
    // Single characters drop out altogether, while a pair is barred only as a sequence: A and 2
    // may both occur, and "2A" is allowed, but "A2" is not.
    const std::set<std::string> excluded = {"1", "A2", "ZZ", "B"};
    for (int i = 0; i < 5000; ++i) {
        const std::string text = random.randomString(2, excluded);
        ASSERT_EQ(2u, text.size());
        for (const auto& word : excluded) {
            ASSERT_EQ(std::string::npos, text.find(word)) << text;
        }
    }

    // Only one character is left usable.
    std::set<std::string> allButSeven;
    for (char c : ALPHABET) {
        if (c != '7') {
            allButSeven.insert(std::string(1, c));
        }
    }
    EXPECT_EQ("777", random.randomString(3, allButSeven));
}

TEST(RandomTest, RandomStringRefusesWhatCanNeverEnd) {
    Random random(3);
    EXPECT_THROW(random.randomString(0), std::invalid_argument);
    EXPECT_THROW(random.randomString(-1, {}), std::invalid_argument);

    std::set<std::string> everything;
    for (char c : ALPHABET) {
        everything.insert(std::string(1, c));
    }
    // The length is valid here but no character is usable, which is reported as a runtime_error
    // and not as the invalid_argument used for a bad length.
    EXPECT_THROW(random.randomString(3, everything), std::runtime_error);
}
