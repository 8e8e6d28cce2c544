/*
 * A time of day is kept as four unchecked fields and calculated as a count of milliseconds since
 * midnight. Adding and subtracting turn both sides into such counts, combine them, write the
 * remainder within a day back into the fields and return the whole days. The operators use the
 * same path but drop the days. Parsing reads from the right end of the text, and formatting
 * replaces tokens one after the other.
 */
#include "util/SimpleTime.h"

#include "util/Calendar.h"
#include "util/Convert.h"
#include "util/NumberText.h"
#include "util/StringUtil.h"

#include <cstdlib>

namespace tarq::util {
namespace {

// A part that lies outside 0 to limit - 1 counts as 0.
std::int64_t partOrZero(int value, unsigned int limit) {
    // A negative value becomes a very large unsigned one, so a single comparison rejects both
    // ends: -1 turns into 4294967295, which is not below 60.
    return static_cast<unsigned int>(value) < limit ? value : 0;
}

std::string padded(int value, std::size_t width) {
    return zeroPadSigned(tarq::util::toString(value), width);
}

} // namespace

std::int64_t millisecondsOfDay(int hour, int minute, int second, int millisecond) {
    const std::int64_t seconds =
        partOrZero(second, 60) + 60 * partOrZero(minute, 60) + 3600 * partOrZero(hour, 24);
    // The millisecond is added as it is and may carry into the seconds: 01:02:03 with 4 gives
    // 3723004, with 1500 it gives 3724500.
    return static_cast<std::int64_t>(millisecond) + 1000 * seconds;
}

SimpleTime::SimpleTime() {
    setNow();
}

SimpleTime::SimpleTime(int hour, int minute, int second, int millisecond)
    : millisecond(millisecond), second(second), minute(minute), hour(hour) {}

SimpleTime::~SimpleTime() = default;

std::int64_t SimpleTime::getMillisecondsOfDay() const {
    return millisecondsOfDay(hour, minute, second, millisecond);
}

std::int64_t SimpleTime::getSecondsOfDay() const {
    // The millisecond field is left out, so a value outside 0 to 999 cannot shift the second.
    return millisecondsOfDay(hour, minute, second, 0) / 1000;
}

void SimpleTime::setMillisecondsOfDay(std::int64_t milliseconds) {
    if (milliseconds < 0 || milliseconds >= MILLISECONDS_PER_DAY) {
        hour = minute = second = millisecond = 0;
        return;
    }
    // Each step takes the largest unit and passes on the remainder: 3723004 gives hour 1 and
    // leaves 123004, then minute 2 and 3004, then second 3 and millisecond 4.
    hour = static_cast<int>(milliseconds / 3600000);
    milliseconds %= 3600000;
    minute = static_cast<int>(milliseconds / 60000);
    milliseconds %= 60000;
    second = static_cast<int>(milliseconds / 1000);
    millisecond = static_cast<int>(milliseconds % 1000);
}

void SimpleTime::setSecondsOfDay(std::int64_t seconds) {
    // Checked before scaling so that a huge count cannot overflow into the day's range.
    if (seconds < 0 || seconds >= MILLISECONDS_PER_DAY / 1000) {
        // Any value outside the day would do here; -1 makes the called method set all fields to 0.
        setMillisecondsOfDay(-1);
        return;
    }
    setMillisecondsOfDay(seconds * 1000);
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t total =
        millisecondsOfDay(hours, minutes, seconds, milliseconds) + getMillisecondsOfDay();
    setMillisecondsOfDay(total % MILLISECONDS_PER_DAY);
    return static_cast<int>(total / MILLISECONDS_PER_DAY);
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t d = getMillisecondsOfDay() - millisecondsOfDay(hours, minutes, seconds, milliseconds);
    // The fields cannot show a negative time, so the distance is stored and only the day count
    // carries a sign. 01:00 less 3 hours becomes 02:00 and returns 0. With milliseconds from 0 to
    // 999 on both sides the distance stays below a day and the result is 0.
    const std::int64_t distance = std::llabs(d);
    setMillisecondsOfDay(distance % MILLISECONDS_PER_DAY);
    const int days = static_cast<int>(distance / MILLISECONDS_PER_DAY);
    return d < 0 ? -days : days;
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    result += other;
    return result;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    result -= other;
    return result;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    // The day count is dropped, so 23:00 plus 02:00 is simply 01:00. The fields are passed by
    // value, which lets a time be added to itself.
    add(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

void SimpleTime::setNow() {
    setFrom(PlatformClock::localNow());
}

void SimpleTime::setFrom(const LocalDateTime& now) {
    hour = now.hour;
    minute = now.minute;
    second = now.second;
    millisecond = now.millisecond;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    // lastToken shortens rest from its end: "12:34:56" yields "56", then "34", and leaves "12".
    // Text further left than the two characters of the hour is ignored. The fields change only
    // after all conversions, so a text that throws leaves the time as it was.
    const int newSecond = toInt(lastToken(rest, TIME_SEPARATOR));
    const int newMinute = toInt(lastToken(rest, TIME_SEPARATOR));
    const int newHour = toInt(takeRight(rest, 2));
    hour = newHour;
    minute = newMinute;
    second = newSecond;
    millisecond = 0;
}

std::string SimpleTime::format(const std::string& pattern) const {
    // None of these tokens is also one of SimpleDate::format, and letter case counts: %M is the
    // minute here, %m the month there. One pattern can therefore be passed through both classes in
    // turn.
    std::string result = pattern;
    result = replaceAll(result, "%H", getHourString());
    result = replaceAll(result, "%I", getHour12String());
    result = replaceAll(result, "%M", getMinuteString());
    result = replaceAll(result, "%p", getAmPm());
    result = replaceAll(result, "%r", getTime12String());
    result = replaceAll(result, "%R", getHourMinuteString());
    result = replaceAll(result, "%S", getSecondString());
    result = replaceAll(result, "%T", getTimeString());
    result = replaceAll(result, "%X", getMillisecondString());
    return result;
}

std::string SimpleTime::toString() const {
    return format("%T");
}

std::string SimpleTime::getHourString() const {
    return padded(hour, 2);
}

std::string SimpleTime::getHour12String() const {
    if (hour == 0)
        return padded(12, 2);
    // The test is above 12, not from 12 on, so noon stays "12" while 13 becomes "01".
    return padded(hour > 12 ? hour - 12 : hour, 2);
}

std::string SimpleTime::getMinuteString() const {
    return padded(minute, 2);
}

std::string SimpleTime::getSecondString() const {
    return padded(second, 2);
}

std::string SimpleTime::getMillisecondString() const {
    // Three places, so that 7 milliseconds read "007" and not like 700 behind a decimal point.
    return padded(millisecond, 3);
}

std::string SimpleTime::getAmPm() const {
    return hour < 12 ? "am" : "pm";
}

std::string SimpleTime::getHourMinuteString() const {
    return getHourString() + TIME_SEPARATOR + getMinuteString();
}

std::string SimpleTime::getTimeString() const {
    return getHourMinuteString() + TIME_SEPARATOR + getSecondString();
}

std::string SimpleTime::getTime12String() const {
    // 15:04:05 gives "03:04:05 pm", and five past midnight gives "12:05:00 am".
    return getHour12String() + TIME_SEPARATOR + getMinuteString() + TIME_SEPARATOR + getSecondString() + " " +
           getAmPm();
}

} // namespace tarq::util
