#include "util/Calendar.h"

#include <gtest/gtest.h>

using namespace tarq::util;

namespace {

// Day numbers counted from 1 January of the year 1 as day 1 (the "Rata Die" of the calendar
// literature), with published values.
struct KnownDay {
    int year, month, day;
    std::int64_t number;
};

const KnownDay knownDays[] = {
    {1, 1, 1, 1},         {1, 12, 31, 365},     {2, 1, 1, 366},
    {1970, 1, 1, 719163}, // the Unix epoch
    {2000, 1, 1, 730120}, {2020, 1, 1, 737425}, {2020, 12, 31, 737790},
};

} // namespace

TEST(Calendar, DayNumbersOfKnownDates) {
    for (const KnownDay& k : knownDays) {
        EXPECT_EQ(dayNumber(k.year, k.month, k.day), k.number) << k.year << "-" << k.month << "-" << k.day;
        int y = 0, m = 0, d = 0;
        dateOfDayNumber(k.number, y, m, d);
        EXPECT_EQ(y, k.year);
        EXPECT_EQ(m, k.month);
        EXPECT_EQ(d, k.day);
    }
    // Published day counts: 1 January 1970 to 1 January 2000, and across 1900 (no leap day).
    EXPECT_EQ(dayNumber(2000, 1, 1) - dayNumber(1970, 1, 1), 10957);
    EXPECT_EQ(dayNumber(1900, 3, 1) - dayNumber(1900, 2, 28), 1);
    EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2);
}

TEST(Calendar, WeekdaysOfKnownDates) {
    // Day 1 was a Monday, so the day number modulo 7 counts from Sunday = 0.
    const auto weekday = [](int y, int m, int d) { return dayNumber(y, m, d) % 7; };
    EXPECT_EQ(weekday(1, 1, 1), 1);      // Monday
    EXPECT_EQ(weekday(1776, 7, 4), 4);   // Thursday
    EXPECT_EQ(weekday(1970, 1, 1), 4);   // Thursday
    EXPECT_EQ(weekday(2000, 1, 1), 6);   // Saturday
    EXPECT_EQ(weekday(2020, 12, 24), 4); // Thursday
}

TEST(Calendar, LeapYears) {
    for (int year : {4, 400, 1600, 1996, 2000, 2020, 2400})
        EXPECT_TRUE(isLeapYear(year)) << year;
    // Years up to 0 are outside the calendar and count as common years.
    for (int year : {1, 100, 1700, 1800, 1900, 2021, 2100, 0, -4, -400})
        EXPECT_FALSE(isLeapYear(year)) << year;
}

TEST(Calendar, MonthTables) {
    EXPECT_EQ(daysInMonth(2, 2020), 29);
    EXPECT_EQ(daysInMonth(2, 2100), 28);
    EXPECT_EQ(daysBeforeMonth(1, 2020), 0);
    EXPECT_EQ(daysBeforeMonth(3, 2020), 60);
    EXPECT_EQ(daysBeforeMonth(3, 2021), 59);
    EXPECT_EQ(daysBeforeMonth(13, 2020), 366);
    EXPECT_EQ(monthOfDayOfYear(0, 2020), 1);
    EXPECT_EQ(monthOfDayOfYear(59, 2020), 2); // 29 February
    EXPECT_EQ(monthOfDayOfYear(59, 2021), 3); // 1 March
    EXPECT_EQ(monthOfDayOfYear(365, 2020), 12);
}

TEST(Calendar, OutOfRangeMonthsStayWithinTheTable) {
    // Months outside 1 to 12 come from unchecked setters or timestamps; they must not read
    // past the month table.
    EXPECT_EQ(daysInMonth(0, 2020), 0);
    EXPECT_EQ(daysInMonth(13, 2020), 0);
    EXPECT_EQ(daysBeforeMonth(-5, 2020), 0);
    EXPECT_EQ(daysBeforeMonth(99, 2021), 365);
    EXPECT_EQ(daysBeforeMonth(2147483647, 2021), 365);
    EXPECT_EQ(monthOfDayOfYear(100000, 2020), 12);
    EXPECT_EQ(monthOfDayOfYear(-3, 2020), 1);
}

TEST(Calendar, DayNumbersRoundTripOverFiveCenturies) {
    int y = 0, m = 0, d = 0;
    dateOfDayNumber(dayNumber(1800, 1, 1), y, m, d);
    for (std::int64_t n = dayNumber(1800, 1, 1); n <= dayNumber(2400, 12, 31); ++n) {
        int ny = 0, nm = 0, nd = 0;
        dateOfDayNumber(n, ny, nm, nd);
        ASSERT_EQ(dayNumber(ny, nm, nd), n);
        ASSERT_GE(nd, 1);
        ASSERT_LE(nd, daysInMonth(nm, ny));
        // Consecutive day numbers are consecutive dates.
        if (n > dayNumber(1800, 1, 1)) {
            const bool nextDay = (ny == y && nm == m && nd == d + 1);
            const bool nextMonth = (ny == y && nm == m + 1 && nd == 1);
            const bool nextYear = (ny == y + 1 && nm == 1 && nd == 1);
            ASSERT_TRUE(nextDay || nextMonth || nextYear) << n;
        }
        y = ny;
        m = nm;
        d = nd;
    }
}

TEST(Calendar, DayNumbersBeforeTheCalendarGiveSomeTableDate) {
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-146097}, INT64_MIN / 86400000,
                           INT64_MIN, INT64_MAX}) {
        int y = 0, m = 0, d = 0;
        dateOfDayNumber(n, y, m, d);
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 12);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 31);
    }
}
