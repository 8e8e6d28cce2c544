/*
 * Checks a time of day held in four int fields. The fields keep whatever they are given, and only
 * the conversion to milliseconds of the day treats an hour, minute or second outside its range as
 * 0. Comparison and arithmetic follow that count, and add and subtract also return the whole days
 * carried. Parsing and formatting work on the fields directly.
 */
#include "util/SimpleTime.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

using namespace tarq::util;

namespace {

// Compares the stored fields and not the count, so an out-of-range field such as 99 stays visible.
void expectTime(const SimpleTime& t, int hour, int minute, int second, int millisecond) {
    EXPECT_EQ(t.getHour(), hour);
    EXPECT_EQ(t.getMinute(), minute);
    EXPECT_EQ(t.getSecond(), second);
    EXPECT_EQ(t.getMillisecond(), millisecond);
}

} // namespace

TEST(SimpleTime, MillisecondsOfDayCountOutOfRangePartsAsZero) {
    // 18 * 3600000 + 30 * 60000 + 15 * 1000 + 250 = 66615250.
    EXPECT_EQ(SimpleTime(18, 30, 15, 250).getMillisecondsOfDay(), 66615250);
    EXPECT_EQ(SimpleTime(18, 30, 15, 250).getSecondsOfDay(), 66615);
    // The 75 minutes are dropped and not carried into the hour, so 1:00 remains and not 2:15.
    EXPECT_EQ(SimpleTime(1, 75, 0, 0).getMillisecondsOfDay(), SimpleTime(1, 0, 0, 0).getMillisecondsOfDay());
    EXPECT_EQ(SimpleTime(24, 0, 60, 0).getMillisecondsOfDay(), 0);
    EXPECT_EQ(SimpleTime(-1, -1, -1, 0).getMillisecondsOfDay(), 0);
    // The millisecond field counts unchanged.
    EXPECT_EQ(SimpleTime(0, 0, 1, 1500).getMillisecondsOfDay(), 2500);
}

TEST(SimpleTime, SetMillisecondsOfDaySplitsOrClears) {
    SimpleTime t(0, 0, 0, 0);
    t.setMillisecondsOfDay(86399999);
    expectTime(t, 23, 59, 59, 999);
    t.setMillisecondsOfDay(86400000);
    expectTime(t, 0, 0, 0, 0);
    t.setSecondsOfDay(3661);
    expectTime(t, 1, 1, 1, 0);
    // Values outside 0 to 86399999 give midnight. In particular -1 does not wrap round to
    // 23:59:59.999.
    t.setMillisecondsOfDay(-1);
    expectTime(t, 0, 0, 0, 0);
}

TEST(SimpleTime, AddCarriesWholeDays) {
    SimpleTime t(23, 0, 0, 0);
    // 23:00 plus two hours makes 25 hours: one whole day is returned and 01:00 stays in the
    // object.
    EXPECT_EQ(t.add(2, 0, 0, 0), 1);
    expectTime(t, 1, 0, 0, 0);
    // An hour of 24 or more counts as 0.
    EXPECT_EQ(t.add(24, 0, 0, 0), 0);
    expectTime(t, 1, 0, 0, 0);
    // 59 minutes, 59 seconds and 1000 milliseconds make exactly one hour, as the milliseconds are
    // counted in full.
    EXPECT_EQ(t.add(0, 59, 59, 1000), 0);
    expectTime(t, 2, 0, 0, 0);
}

TEST(SimpleTime, SubtractGivesTheDistance) {
    SimpleTime t(1, 0, 0, 0);
    // The result is the distance between the two times, so 1:00 minus 2:00 is one hour and not
    // 23:00 of the day before.
    EXPECT_EQ(t.subtract(2, 0, 0, 0), 0);
    expectTime(t, 1, 0, 0, 0);
    SimpleTime u(18, 30, 0, 0);
    EXPECT_EQ(u.subtract(6, 15, 0, 0), 0);
    expectTime(u, 12, 15, 0, 0);
    // A large millisecond amount reaches past a whole day.
    SimpleTime v(0, 0, 0, 0);
    // 90000000 milliseconds are 25 hours. The distance splits into one day, returned as -1, and
    // the hour that stays.
    EXPECT_EQ(v.subtract(0, 0, 0, 90000000), -1);
    expectTime(v, 1, 0, 0, 0);
}

TEST(SimpleTime, OperatorsWorkOnCopiesOrInPlace) {
    const SimpleTime a(22, 0, 0, 0);
    const SimpleTime b(3, 30, 0, 0);
    // 22:00 plus 3:30 is 25:30. The operator yields only the time, so the carried day is lost to
    // the caller.
    expectTime(a + b, 1, 30, 0, 0);
    expectTime(a - b, 18, 30, 0, 0);
    expectTime(a, 22, 0, 0, 0);
    SimpleTime c = a;
    c += b;
    expectTime(c, 1, 30, 0, 0);
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(SimpleTime(1, 60, 0, 0) == SimpleTime(1, 0, 0, 0));
    EXPECT_TRUE(SimpleTime(1, 0, 0, 1) != SimpleTime(1, 0, 0, 0));
}

TEST(SimpleTime, ParseReadsFromTheRight) {
    SimpleTime t(9, 9, 9, 9);
    // Starting from 9 in each field shows that parse also sets the milliseconds to 0, although the
    // text has none.
    t.parse("7:05:09");
    expectTime(t, 7, 5, 9, 0);
    // The hour is what stands between the blank and the first colon, so a date in front does no
    // harm.
    t.parse("2020 13:05:59");
    expectTime(t, 13, 5, 59, 0);
    // Ranges are not tested.
    t.parse("99:99:99");
    // The fields keep 99, although each of them would count as 0 in the milliseconds of the day.
    expectTime(t, 99, 99, 99, 0);
}

TEST(SimpleTime, ParseFailuresLeaveTheTimeUnchanged) {
    for (const char* text : {"18:30", "", "a:b:c", "12:30:5x", "12: 30:00"}) {
        SimpleTime t(1, 2, 3, 4);
        EXPECT_THROW(t.parse(text), boost::bad_lexical_cast) << text;
        // In "12: 30:00" the seconds are valid by themselves, so no field may be stored until all
        // parts are converted.
        expectTime(t, 1, 2, 3, 4);
    }
}

TEST(SimpleTime, PartsAndTwelveHourClock) {
    const SimpleTime t(13, 5, 9, 7);
    EXPECT_EQ(t.getHourString(), "13");
    EXPECT_EQ(t.getMinuteString(), "05");
    EXPECT_EQ(t.getSecondString(), "09");
    EXPECT_EQ(t.getMillisecondString(), "007");
    EXPECT_EQ(t.getHourMinuteString(), "13:05");
    EXPECT_EQ(t.getTimeString(), "13:05:09");
    EXPECT_EQ(t.getTime12String(), "01:05:09 pm");
    EXPECT_EQ(t.toString(), "13:05:09");

    struct Case {
        int hour;
        const char* hour12;
        const char* amPm;
    };
    // The hours around both changes of the 12-hour clock: 0 and 12 both read 12, and from 13 on 12
    // is subtracted.
    const Case cases[] = {{0, "12", "am"},  {1, "01", "am"},  {11, "11", "am"},
                          {12, "12", "pm"}, {13, "01", "pm"}, {23, "11", "pm"}};
    for (const Case& c : cases) {
        const SimpleTime h(c.hour, 0, 0, 0);
        EXPECT_EQ(h.getHour12String(), c.hour12) << c.hour;
        EXPECT_EQ(h.getAmPm(), c.amPm) << c.hour;
    }
}

TEST(SimpleTime, FormatReplacesEveryToken) {
    const SimpleTime t(18, 30, 5, 42);
    EXPECT_EQ(t.format("%H:%M:%S"), "18:30:05");
    // Unlike in strftime, %X is the milliseconds, padded to three digits.
    EXPECT_EQ(t.format("%I %p|%r|%R|%T|%X"), "06 pm|06:30:05 pm|18:30|18:30:05|042");
    // Unknown tokens stay as they are, and %% is not reduced to a single percent sign.
    EXPECT_EQ(t.format("%H%H %h %%"), "1818 %h %%");
}

TEST(SimpleTime, NowComesFromTheClock) {
    PlatformClock::Fixed fixed(LocalDateTime{2020, 12, 24, 18, 30, 15, 250});
    expectTime(SimpleTime(), 18, 30, 15, 250);
}
