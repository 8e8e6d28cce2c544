/*
 * Feeds month.year and day.month.year texts to two verifiers that return 0 for a valid date and
 * 401 alike for a wrong form and an impossible date.
 */
#include "vindelrules/verifiers/DatumMMJJVerifier.h"
#include "vindelrules/verifiers/DatumTTMMJJVerifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace vindelrules_39_0;

TEST(DatumMMJJVerifierTest, MonthAndYear) {
    const DatumMMJJVerifier& v = DatumMMJJVerifier::getInstance();
    for (const char* gueltig : {"01.20", "12.99", "09.00"}) {
        EXPECT_EQ(v.verify(gueltig, nullptr), 0) << gueltig;
    }
    // 19 fails although each of its digits can occur in a month, and the trailing line break
    // counts as an extra character.
    for (const char* ungueltig : {"00.20", "13.20", "19.20", "1.20", "01.2020", "01-20", "01.20\n", ""}) {
        EXPECT_EQ(v.verify(ungueltig, nullptr), 401) << ungueltig;
    }
}

TEST(DatumTTMMJJVerifierTest, DayMonthAndYear) {
    const DatumTTMMJJVerifier& v = DatumTTMMJJVerifier::getInstance();
    // The two-digit year alone decides about 29 February; 00 counts as a leap year.
    for (const char* gueltig :
         {"29.02.00", "29.02.04", "28.02.01", "30.04.20", "31.01.20", "31.12.99", "01.10.20"}) {
        EXPECT_EQ(v.verify(gueltig, nullptr), 0) << gueltig;
    }
    // 20 is a leap year, so 30.02.20 fails on the limit of 29 days, not on the leap-year rule.
    for (const char* ungueltig :
         {"29.02.01", "30.02.20", "31.04.20", "31.06.20", "31.09.20", "31.11.20", "32.01.20", "00.01.20",
          "30.13.20", "01.00.20", "1.01.20", "01.01.2020", "40.01.20", ""}) {
        EXPECT_EQ(v.verify(ungueltig, nullptr), 401) << ungueltig;
    }
}
