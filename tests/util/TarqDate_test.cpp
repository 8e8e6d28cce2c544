/*
 * Checks the type that joins a date and a time of day into one point on a millisecond scale. The
 * count is the day number times 86400000 plus the milliseconds of the day, and comparison and
 * difference follow it. Add and subtract move by calendar distance and let the clock part carry
 * into the days. Two helpers build a value field by field and print all of its parts, so that a
 * test sees any field that was left over.
 */
#include "util/TarqDate.h"

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using namespace tarq::util;

namespace {

// Starts from a fixed date text because the default constructor would read the clock. The setters
// then replace all seven fields, also with years such as INT_MIN that no calendar has.
TarqDate at(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    TarqDate d("01.01.2000");
    d.setYear(year);
    d.setMonth(month);
    d.setDay(day);
    d.setHour(hour);
    d.setMinute(minute);
    d.setSecond(second);
    d.setMillisecond(millisecond);
    return d;
}

// Includes the milliseconds, which toString leaves out.
std::string full(const TarqDate& d) {
    return d.format("%d.%m.%Y %H:%M:%S.%X");
}

} // namespace

TEST(TarqDate, ParseTimestampOfTheNdsForm) {
    // No field is 0 beforehand, so the zero milliseconds after parsing prove that they were reset.
    TarqDate d = at(1999, 9, 9, 9, 9, 9, 9);
    EXPECT_TRUE(parseTimestamp("20201224183000", d));
    EXPECT_EQ(full(d), "24.12.2020 18:30:00.000");
    EXPECT_EQ(d.format("%d.%m.%Y"), "24.12.2020");
    EXPECT_EQ(d.format("%H:%M:%S"), "18:30:00");
    EXPECT_EQ(d.getYearString() + d.getMonthString() + d.getDayString(), "20201224");
    EXPECT_EQ(d.getHourString() + d.getMinuteString() + d.getSecondString(), "183000");
}

TEST(TarqDate, ParseTimestampOfShortOrOddTexts) {
    struct Case {
        const char* text;
        bool result;
        const char* expected;
    };
    // The text is read from the left in fixed widths, four characters for the year and two for
    // each later part. A missing or unreadable part becomes 0 and still counts as success: "x2020"
    // gives the year part "x202" and so year 0. Leading blanks are skipped. Only an empty or blank
    // text returns false, and then the date keeps its old value.
    const Case cases[] = {
        {"2020", true, "00.00.2020 00:00:00.000"},  {"202012", true, "00.12.2020 00:00:00.000"},
        {"x2020", true, "00.00.0000 00:00:00.000"}, {"  20201224", true, "24.12.2020 00:00:00.000"},
        {"", false, "09.09.1999 09:09:09.009"},     {"   ", false, "09.09.1999 09:09:09.009"},
    };
    for (const Case& c : cases) {
        TarqDate d = at(1999, 9, 9, 9, 9, 9, 9);
        EXPECT_EQ(parseTimestamp(c.text, d), c.result) << '"' << c.text << '"';
        EXPECT_EQ(full(d), c.expected) << '"' << c.text << '"';
    }
}

TEST(TarqDate, FromText) {
    EXPECT_EQ(full(TarqDate("24.12.2020")), "24.12.2020 00:00:00.000");
    EXPECT_EQ(full(TarqDate("24.12.2020 7:05:09")), "24.12.2020 07:05:09.000");
    // Once a time is present it needs all three parts, and here the seconds are missing.
    EXPECT_THROW(TarqDate("24.12.2020 18:30"), boost::bad_lexical_cast);
    EXPECT_THROW(TarqDate("24.12 18:30:00"), boost::bad_lexical_cast);
    EXPECT_THROW(TarqDate(""), boost::bad_lexical_cast);
}

TEST(TarqDate, MillisecondsAndComparisons) {
    const TarqDate d = at(2020, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(d.getMilliseconds(), 737790LL * 86400000 + 86399999);
    // Exactly one millisecond after d although every field differs, so comparing the fields in the
    // wrong order would show.
    const TarqDate next = at(2021, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(d < next);
    EXPECT_TRUE(next > d);
    EXPECT_TRUE(d != next);
    EXPECT_TRUE(d == TarqDate(d));
    EXPECT_TRUE(d <= d && d >= d);
}

TEST(TarqDate, MillisecondsOfADateFarBeyondTheCalendarWrapInsteadOfOverflowing) {
    // A year that a date text may carry: its day's milliseconds wrap to just below the 64-bit
    // limit, so that adding the time of day must wrap as well (no signed overflow).
    const TarqDate far("22.05.2045939173 03:00:00");
    // The qualified call takes the count of the day alone; the plain call would already contain
    // the time. Unsigned arithmetic is used because it wraps in a defined way.
    const std::uint64_t day = static_cast<std::uint64_t>(far.SimpleDate::getMilliseconds());
    // 10800000 milliseconds are the three hours of the text. The sum passes the signed limit, so
    // the expected count below is negative.
    EXPECT_GT(day + 10800000u, static_cast<std::uint64_t>(INT64_MAX));
    EXPECT_EQ(far.getMilliseconds(), static_cast<std::int64_t>(day + 10800000u));
    EXPECT_TRUE(far == TarqDate(far));
}

TEST(TarqDate, DifferenceIsSignedDistance) {
    const TarqDate a = at(2020, 1, 2, 6, 0, 0);
    const TarqDate b = at(2020, 1, 1, 18, 0, 0);
    const DateDifference ab = a.difference(b);
    EXPECT_TRUE(ab.nonNegative);
    // The dates are a day apart but only twelve hours lie between 18:00 and 6:00, so days is 0:
    // the distance is measured in elapsed time, not in calendar days.
    EXPECT_EQ(ab.days, 0);
    EXPECT_EQ(ab.hours, 12);
    const DateDifference ba = b.difference(a);
    // Only this flag carries the direction. The parts stay positive in both orders.
    EXPECT_FALSE(ba.nonNegative);
    EXPECT_EQ(ba.days, 0);
    EXPECT_EQ(ba.hours, 12);

    const DateDifference big = at(2021, 3, 1, 13, 14, 15, 16).difference(at(2020, 3, 1, 0, 0, 0));
    // 29.02.2020 lies before the start, so the year counts 365 days.
    EXPECT_EQ(big.days, 365);
    EXPECT_EQ(big.hours, 13);
    EXPECT_EQ(big.minutes, 14);
    EXPECT_EQ(big.seconds, 15);
    EXPECT_EQ(big.milliseconds, 16);
}

TEST(TarqDate, DifferenceBeyondTheIntRangeThrows) {
    const TarqDate small = at(1, 1, 1, 0, 0, 0);
    const TarqDate huge = at(INT_MAX, 1, 1, 0, 0, 0);
    // Nearly 8e11 days lie between the two dates, far more than an int can hold. Both orders
    // report a positive overflow, as the direction is kept apart from the amount.
    EXPECT_THROW(huge.difference(small), boost::numeric::positive_overflow);
    EXPECT_THROW(small.difference(huge), boost::numeric::positive_overflow);
    // Far outside the calendar: the millisecond subtraction itself would overflow.
    const TarqDate low = at(INT_MIN, 1, 1, 0, 0, 0);
    // Only the fact that something is thrown is fixed here, not the type of the exception.
    EXPECT_ANY_THROW(huge.difference(low));
    EXPECT_ANY_THROW(low.difference(huge));
}

TEST(TarqDate, AddAndSubtractMoveByCalendarAndClockDistance) {
    struct Case {
        TarqDate from;
        int years, months, days, hours, minutes, seconds, milliseconds;
        const char* added;
        const char* subtracted;
    };
    // Hours count in full here, so 36 of them move by a day and a half, whereas SimpleTime::add
    // takes an hour of 24 or more as 0. Years and months move before days: 29.02.2020 minus one
    // year and one day goes over 28.02. to 27.02.2019, and taking the day first would end on the
    // 28th. A negative amount borrows from the day before.
    const Case cases[] = {
        {at(2020, 12, 31, 23, 0, 0), 0, 0, 0, 2, 0, 0, 0, "01.01.2021 01:00:00.000",
         "31.12.2020 21:00:00.000"},
        {at(2020, 1, 1, 1, 0, 0), 0, 0, 0, 2, 0, 0, 0, "01.01.2020 03:00:00.000", "31.12.2019 23:00:00.000"},
        {at(2020, 1, 31, 23, 0, 0), 0, 1, 0, 2, 0, 0, 0, "01.03.2020 01:00:00.000",
         "31.12.2019 21:00:00.000"},
        {at(2020, 3, 1, 12, 0, 0), 0, 0, 0, 36, 0, 0, 0, "03.03.2020 00:00:00.000",
         "29.02.2020 00:00:00.000"},
        {at(2020, 2, 29, 12, 0, 0), 1, 0, 1, 0, 0, 0, 500, "01.03.2021 12:00:00.500",
         "27.02.2019 11:59:59.500"},
        {at(2020, 6, 15, 0, 0, 0), 0, 0, 0, 0, 0, 0, -1, "14.06.2020 23:59:59.999",
         "15.06.2020 00:00:00.001"},
    };
    for (const Case& c : cases) {
        TarqDate a = c.from;
        a.add(c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.milliseconds);
        EXPECT_EQ(full(a), c.added) << full(c.from);
        TarqDate s = c.from;
        s.subtract(c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.milliseconds);
        EXPECT_EQ(full(s), c.subtracted) << full(c.from);
    }
}

TEST(TarqDate, WholeDayOperatorsKeepTheTime) {
    const TarqDate d = at(2020, 2, 28, 18, 30, 0);
    EXPECT_EQ(full(d + 1), "29.02.2020 18:30:00.000");
    EXPECT_EQ(full(d + 2), "01.03.2020 18:30:00.000");
    // 28 February is day 59 of its year, so going back 59 days reaches the last day of the year
    // before.
    EXPECT_EQ(full(d - 59), "31.12.2019 18:30:00.000");
    TarqDate e = d;
    e += 366;
    // The span contains 29.02.2020, so 366 days are needed to come back to the same day and month.
    EXPECT_EQ(full(e), "28.02.2021 18:30:00.000");
    e -= 366;
    EXPECT_TRUE(e == d);
}

TEST(TarqDate, FormatAndToString) {
    const TarqDate d = at(2020, 12, 24, 18, 30, 0);
    EXPECT_EQ(d.toString(), "18:30:00 24.12.2020");
    // %c gives the same text as toString, with the time before the date. Date tokens and time
    // tokens can be mixed in one format.
    EXPECT_EQ(d.format("[%c] %D %T"), "[18:30:00 24.12.2020] 24.12.20 18:30:00");
}

TEST(TarqDate, DefaultTakesDateAndTimeFromOneReading) {
    // Two separate readings around midnight could pair the old date with the new time and be off
    // by a whole day.
    PlatformClock::Fixed fixed(LocalDateTime{2020, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(full(TarqDate()), "31.12.2020 23:59:59.999");
    // The clock's own count uses the same scale, with the first of January of year 1 as day 1, so
    // the two can be compared directly.
    EXPECT_EQ(TarqDate().getMilliseconds(), PlatformClock::localMillisecondsNow());
}
