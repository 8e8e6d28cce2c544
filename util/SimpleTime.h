#pragma once

#include "util/PlatformClock.h"

#include <cstdint>
#include <string>

namespace tarq::util {

// Separator between the hour, minute and second of a time text.
inline constexpr char TIME_SEPARATOR[] = ":";

// A time of day. The fields are not range-checked when set; the calculations count an hour of
// 24 or more, a minute or second of 60 or more, and any negative one of them as 0.
class SimpleTime {
public:
    // The current local time.
    SimpleTime();
    SimpleTime(int hour, int minute, int second, int millisecond);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime();

    int getHour() const { return hour; }
    int getMinute() const { return minute; }
    int getSecond() const { return second; }
    int getMillisecond() const { return millisecond; }
    void setHour(int value) { hour = value; }
    void setMinute(int value) { minute = value; }
    void setSecond(int value) { second = value; }
    void setMillisecond(int value) { millisecond = value; }

    // The millisecond field (unchecked) plus 1000 times getSecondsOfDay.
    std::int64_t getMillisecondsOfDay() const;
    std::int64_t getSecondsOfDay() const;
    // Outside 0 to 86399999 all four fields become 0.
    void setMillisecondsOfDay(std::int64_t milliseconds);
    void setSecondsOfDay(std::int64_t seconds);

    // Moves the time forward and returns the number of whole days carried past midnight.
    int add(int hours, int minutes, int seconds, int milliseconds);
    // Sets the time to the distance between it and the given amount (no wrap past midnight) and
    // returns the whole days of that distance, negative when the amount was the larger.
    int subtract(int hours, int minutes, int seconds, int milliseconds);

    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const {
        return getMillisecondsOfDay() == other.getMillisecondsOfDay();
    }
    bool operator!=(const SimpleTime& other) const { return !(*this == other); }
    bool operator<(const SimpleTime& other) const {
        return getMillisecondsOfDay() < other.getMillisecondsOfDay();
    }
    bool operator<=(const SimpleTime& other) const { return !(other < *this); }
    bool operator>(const SimpleTime& other) const { return other < *this; }
    bool operator>=(const SimpleTime& other) const { return !(*this < other); }

    // The current local time, from one reading of the clock.
    void setNow();
    void setFrom(const LocalDateTime& now);
    // Reads "H:M:S" from the right (the hour is at most the last two characters before the
    // minute); throws boost::bad_lexical_cast when a part is not a plain number. The millisecond
    // becomes 0.
    void parse(const std::string& text);
    // Replaces the tokens %H %I %M %p %r %R %S %T %X of the pattern.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS".
    std::string toString() const;

    std::string getHourString() const;
    // 12 for the hours 0 and 12, the hour minus 12 after noon.
    std::string getHour12String() const;
    std::string getMinuteString() const;
    std::string getSecondString() const;
    std::string getMillisecondString() const;
    // "am" for the hours before 12, "pm" from 12 on.
    std::string getAmPm() const;
    std::string getHourMinuteString() const;
    std::string getTimeString() const;
    std::string getTime12String() const;

private:
    // Field order as the class has always had it.
    int millisecond = 0;
    int second = 0;
    int minute = 0;
    int hour = 0;
};

// The milliseconds of day of the four parts by the rules of SimpleTime::getMillisecondsOfDay.
std::int64_t millisecondsOfDay(int hour, int minute, int second, int millisecond);

} // namespace tarq::util
