/*
 * Checks a calendar date built from year, month and day, mostly by comparing its dd.mm.yyyy text.
 * Dates map to day numbers, on which comparison rests, and can move either by a number of days or
 * by a calendar distance of years, months and days. The fields are kept as given, even outside the
 * calendar, so a date can also serve as a set of amounts and a parsed month can be any int.
 */
#include "util/SimpleDate.h"

#include "util/Calendar.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

using namespace tarq::util;

namespace {

std::string text(const SimpleDate& d) {
    return d.toString();
}

} // namespace

TEST(SimpleDate, DayNumbersAndDayOfYear) {
    EXPECT_EQ(SimpleDate(1, 1, 1).getDayNumber(), 1);
    // Day 1 is the first of January of year 1. The 2020 years up to this date have 2020 * 365 =
    // 737300 days plus 490 leap days, which gives 737790.
    EXPECT_EQ(SimpleDate(2020, 12, 31).getDayNumber(), 737790);
    // The product is about 6.4e13 and needs the LL suffix, as it would overflow an int.
    EXPECT_EQ(SimpleDate(2020, 12, 31).getMilliseconds(), 737790LL * 86400000);
    EXPECT_EQ(SimpleDate(2020, 1, 1).getDayOfYear(), 1);
    EXPECT_EQ(SimpleDate(2020, 12, 31).getDayOfYear(), 366);
    // 31 + 28 + 1 = 60. In a leap year the same date would be day 61.
    EXPECT_EQ(SimpleDate(2021, 3, 1).getDayOfYear(), 60);
}

TEST(SimpleDate, SetFromMillisecondsHitsMonthEnds) {
    SimpleDate d(1, 1, 1);
    d.setFromMilliseconds(737790LL * 86400000);
    EXPECT_EQ(text(d), "31.12.2020");
    // 335 days before the last day of 2020, which is day 366 of its year, so this is day 31.
    d.setFromMilliseconds(737455LL * 86400000);
    EXPECT_EQ(text(d), "31.01.2020");
    // Within the day: still the same date.
    d.setFromMilliseconds(737455LL * 86400000 + 86399999);
    EXPECT_EQ(text(d), "31.01.2020");
}

TEST(SimpleDate, AddDaysAcrossMonthAndLeapDays) {
    struct Case {
        SimpleDate from;
        int days;
        const char* expected;
    };
    // The years 2100 and 2000 cover both sides of the century rule: the first has no 29 February,
    // the second has one. The last case spans 30 years with 7 leap days, 30 * 365 + 7 = 10957.
    const Case cases[] = {
        {{2020, 1, 31}, 1, "01.02.2020"},    {{2020, 2, 28}, 1, "29.02.2020"},
        {{2021, 2, 28}, 1, "01.03.2021"},    {{2100, 2, 28}, 1, "01.03.2100"},
        {{2000, 2, 28}, 1, "29.02.2000"},    {{2020, 12, 31}, 1, "01.01.2021"},
        {{2021, 3, 1}, -1, "28.02.2021"},    {{2020, 1, 1}, 366, "01.01.2021"},
        {{1970, 1, 1}, 10957, "01.01.2000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.from + c.days), c.expected) << text(c.from) << " + " << c.days;
        // Subtracting the negated count has to land on the same date as adding the count.
        EXPECT_EQ(text(c.from - (-c.days)), c.expected);
        SimpleDate d = c.from;
        d += c.days;
        EXPECT_EQ(text(d), c.expected);
        d -= c.days;
        EXPECT_EQ(d, c.from);
    }
}

// Calendar distances, not day numbers: a month is a calendar month, a year a calendar year.
TEST(SimpleDate, AddAndSubtractMoveByCalendarDistance) {
    struct Case {
        SimpleDate from;
        int years, months, days;
        const char* added;
        const char* subtracted;
    };
    // Years and months move first, and a day that the target month lacks becomes its last day; the
    // days follow after that. So 31.01.2020 plus one month and one day goes over 29.02. to
    // 01.03.2020, and minus the same amounts over 31.12. to 30.12.2019.
    const Case cases[] = {
        {{2020, 12, 24}, 0, 0, 1, "25.12.2020", "23.12.2020"},
        {{2020, 12, 24}, 1, 0, 0, "24.12.2021", "24.12.2019"},
        {{2020, 1, 31}, 0, 1, 0, "29.02.2020", "31.12.2019"},
        {{2020, 2, 29}, 1, 0, 0, "28.02.2021", "28.02.2019"},
        {{2020, 2, 29}, 4, 0, 0, "29.02.2024", "29.02.2016"},
        {{2021, 3, 31}, 0, 1, 0, "30.04.2021", "28.02.2021"},
        {{2020, 11, 15}, 0, 14, 0, "15.01.2022", "15.09.2019"},
        {{2020, 1, 31}, 0, 1, 1, "01.03.2020", "30.12.2019"},
        {{2020, 6, 15}, 1, 2, 3, "18.08.2021", "12.04.2019"},
    };
    for (const Case& c : cases) {
        SimpleDate a = c.from;
        a.add(c.years, c.months, c.days);
        EXPECT_EQ(text(a), c.added) << text(c.from);
        SimpleDate s = c.from;
        s.subtract(c.years, c.months, c.days);
        EXPECT_EQ(text(s), c.subtracted) << text(c.from);
        // Negative amounts move the other way.
        SimpleDate n = c.from;
        n.add(-c.years, -c.months, -c.days);
        EXPECT_EQ(text(n), c.subtracted) << text(c.from);
        // The operators take another date's fields as the amounts.
        EXPECT_EQ(text(c.from + SimpleDate(c.years, c.months, c.days)), c.added);
        // Works only because the constructor keeps zeros: SimpleDate(0, 0, 1) has to mean one day
        // and must not be turned into a real date.
        EXPECT_EQ(text(c.from - SimpleDate(c.years, c.months, c.days)), c.subtracted);
    }
}

TEST(SimpleDate, MonthsCarryFromAMonthFieldAtTheIntLimit) {
    // A date text can carry any int as its month; moving by months must not overflow on it.
    SimpleDate date;
    // This month is the smallest int, so even subtracting 1 from it to count from zero would
    // overflow in int.
    date.parse("1.-2147483648.2020");
    date.add(0, 1, 0);
    // Month -2147483648 of 2020, one month on: 2147483648 months (178956970 years and 8 months)
    // before January 2020, in May.
    EXPECT_EQ(2020 - 178956971, date.getYear());
    // The division has to round towards the earlier year: eight months before January is May of
    // the year before, hence 178956971 years and not 178956970.
    EXPECT_EQ(5, date.getMonth());
    EXPECT_EQ(1, date.getDay());
}

TEST(SimpleDate, Comparisons) {
    EXPECT_TRUE(SimpleDate(2020, 2, 29) < SimpleDate(2020, 3, 1));
    EXPECT_TRUE(SimpleDate(2020, 3, 1) > SimpleDate(2020, 2, 29));
    EXPECT_TRUE(SimpleDate(2020, 3, 1) >= SimpleDate(2020, 3, 1));
    EXPECT_TRUE(SimpleDate(2020, 3, 1) <= SimpleDate(2020, 3, 1));
    EXPECT_TRUE(SimpleDate(2020, 3, 1) != SimpleDate(2021, 3, 1));
    // Equal day numbers are equal dates, whatever the fields say.
    EXPECT_TRUE(SimpleDate(2020, 1, 32) == SimpleDate(2020, 2, 1));
}

TEST(SimpleDate, ParseAndFailures) {
    SimpleDate d(1, 1, 1);
    d.parse("24.12.2020");
    EXPECT_EQ(d.getYear(), 2020);
    EXPECT_EQ(d.getMonth(), 12);
    EXPECT_EQ(d.getDay(), 24);
    d.parse("5.3.20");
    // A short year is taken literally: 20 is the year 20, with no century added.
    EXPECT_EQ(text(d), "05.03.0020");
    // The text with a blank at its end fails too, because lexical_cast has to consume the whole
    // part.
    for (const char* bad : {"", "24.12", "24.12.", "x.12.2020", "24.12.2020 ", "24-12-2020", "24.12.20.20"}) {
        SimpleDate u(2000, 1, 2);
        EXPECT_THROW(u.parse(bad), boost::bad_lexical_cast) << bad;
        // In "24.12." the day and month are valid and only the year fails, so no field may be
        // stored before all three are converted.
        EXPECT_EQ(text(u), "02.01.2000");
    }
}

TEST(SimpleDate, FormatTokensAndParts) {
    const SimpleDate d(2020, 3, 5);
    EXPECT_EQ(d.format("%d.%m.%Y"), "05.03.2020");
    // The tokens are not those of strftime: %e is the month without a leading zero, and %D puts
    // the day before the month.
    EXPECT_EQ(d.format("%e"), "3");
    EXPECT_EQ(d.format("%D"), "05.03.20");
    EXPECT_EQ(d.format("%C|%y|%F"), "20|20|05.03.2020");
    EXPECT_EQ(d.getYearString() + d.getMonthString() + d.getDayString(), "20200305");
    EXPECT_EQ(SimpleDate(7, 1, 1).getYearString(), "0007");
    EXPECT_EQ(SimpleDate(2005, 1, 1).getYear2String(), "05");
}

TEST(SimpleDate, TodayComesFromTheClock) {
    // One millisecond before the end of a leap day, so a reading rounded up would show as 1 March.
    PlatformClock::Fixed fixed(LocalDateTime{2020, 2, 29, 23, 59, 59, 999});
    EXPECT_EQ(text(SimpleDate()), "29.02.2020");
}
