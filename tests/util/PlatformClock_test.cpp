/*
 * Checks a clock that can be pinned to a local time by a guard object and otherwise follows the
 * system. While a guard lives, the local time, the Unix time, the file time and the broken-down
 * time all derive from its date and zone. Guards nest, and leaving a scope brings back the state
 * before it. The expected values describe one instant in several units, so a changed constant must
 * be carried through to all of them.
 */
#include "util/PlatformClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include <time.h>
#include <unistd.h>

using namespace tarq::util;

namespace {

const LocalDateTime christmasEve{2020, 12, 24, 18, 30, 15, 250};
// Central European time: one hour east of UTC.
const TimeZone cet{-60, 1};

} // namespace

TEST(PlatformClock, FixedGuardAnswersTheFixedLocalTime) {
    // The zone is given in minutes west of UTC, so -60 turns 18:30:15 local into 17:30:15 UTC.
    PlatformClock::Fixed fixed(christmasEve, cet);
    const LocalDateTime now = PlatformClock::localNow();
    EXPECT_EQ(now.year, 2020);
    EXPECT_EQ(now.month, 12);
    EXPECT_EQ(now.day, 24);
    EXPECT_EQ(now.hour, 18);
    EXPECT_EQ(now.minute, 30);
    EXPECT_EQ(now.second, 15);
    EXPECT_EQ(now.millisecond, 250);
    EXPECT_EQ(currentMillisecond(), 250);

    std::tm tm{};
    // 2020-12-24T17:30:15Z as Unix time.
    EXPECT_EQ(localTimeNow(&tm), 1608831015);
    // Years count from 1900, months and days of the year from 0: 24 December is day 359 of a leap
    // year, hence 358.
    EXPECT_EQ(tm.tm_year, 120);
    EXPECT_EQ(tm.tm_mon, 11);
    EXPECT_EQ(tm.tm_mday, 24);
    EXPECT_EQ(tm.tm_hour, 18);
    EXPECT_EQ(tm.tm_wday, 4); // a Thursday
    EXPECT_EQ(tm.tm_yday, 358);
    // Comes from the zone's flag, not from the season.
    EXPECT_EQ(tm.tm_isdst, 1);

    TimeValue tv;
    TimeZone zone;
    EXPECT_EQ(getTimeOfDay(&tv, &zone), 0);
    EXPECT_EQ(tv.seconds, 1608831015);
    EXPECT_EQ(tv.microseconds, 250000);
    EXPECT_EQ(zone.minutesWest, -60);
    EXPECT_EQ(zone.dstFlag, 1);
}

TEST(PlatformClock, WeekdaysOfFixedDays) {
    struct Case {
        LocalDateTime day;
        int weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 4},  // Thursday
        {{2000, 1, 1, 0, 0, 0, 0}, 6},  // Saturday
        {{2020, 2, 29, 0, 0, 0, 0}, 6}, // Saturday
    };
    for (const Case& c : cases) {
        // Each pass ends its guard before the next day is set.
        PlatformClock::Fixed fixed(c.day);
        std::tm tm{};
        localTimeNow(&tm);
        EXPECT_EQ(tm.tm_wday, c.weekday) << c.day.year;
    }
}

TEST(PlatformClock, FixedGuardsNestAndRestore) {
    {
        PlatformClock::Fixed outer(christmasEve);
        {
            PlatformClock::Fixed inner(LocalDateTime{2021, 1, 31, 0, 0, 0, 0});
            EXPECT_EQ(PlatformClock::localNow().year, 2021);
        }
        EXPECT_EQ(PlatformClock::localNow().day, 24);
        // 1 January 1 is day 1: 2020-12-24 is day 737783.
        EXPECT_EQ(PlatformClock::localMillisecondsNow(), 737783LL * 86400000 + 66615250);
    }
    // Back on the system clock, which agrees with the C library's.
    std::tm tm{};
    const std::int64_t seconds = localTimeNow(&tm);
    std::tm expected{};
    // The C library gets the same second instead of a fresh reading, so the fields cannot differ
    // because time has passed.
    const time_t t = static_cast<time_t>(seconds);
    localtime_r(&t, &expected);
    EXPECT_EQ(tm.tm_year, expected.tm_year);
    EXPECT_EQ(tm.tm_yday, expected.tm_yday);
    EXPECT_EQ(tm.tm_hour, expected.tm_hour);
    EXPECT_EQ(tm.tm_sec, expected.tm_sec);
    EXPECT_GT(seconds, 1608831015);
    // Allows for the time between the two clock readings.
    EXPECT_LE(std::llabs(seconds - static_cast<std::int64_t>(std::time(nullptr))), 2);
}

TEST(PlatformClock, FileTimesConvertToUnixTime) {
    // Non-zero start values show that the zero seconds are really written.
    TimeValue tv{7, 7};
    // File times count steps of 100 ns, so 15 steps are 1.5 microseconds, which is cut to 1.
    const FileTime epochPlusOneMicrosecond = FILE_TIME_OF_UNIX_EPOCH + 15;
    EXPECT_EQ(fileTimeToTimeval(&tv, &epochPlusOneMicrosecond), 0);
    EXPECT_EQ(tv.seconds, 0);
    EXPECT_EQ(tv.microseconds, 1);
    // 2020-12-24T17:30:15.25Z
    const FileTime christmas = 132533046152500000ULL;
    fileTimeToTimeval(&tv, &christmas);
    EXPECT_EQ(tv.seconds, 1608831015);
    EXPECT_EQ(tv.microseconds, 250000);
    // Missing arguments: nothing happens.
    EXPECT_EQ(fileTimeToTimeval(nullptr, &christmas), 0);
    EXPECT_EQ(fileTimeToTimeval(&tv, nullptr), 0);
    EXPECT_EQ(getTimeOfDay(nullptr, nullptr), 0);
    {
        PlatformClock::Fixed fixed(christmasEve, cet);
        // The file time is in UTC, so the zone must be applied to the fixed local time to match.
        EXPECT_EQ(PlatformClock::fileTimeNow(), christmas);
    }
}

TEST(PlatformClock, ProcessData) {
    EXPECT_EQ(PlatformClock::processId(), static_cast<std::int32_t>(getpid()));
    // The value varies from run to run, so just its sign is checked.
    EXPECT_GE(PlatformClock::processorClock(), 0);
}
