#pragma once

#include "util/PlatformClock.h"

#include <cstdint>
#include <string>

namespace tarq::util {

// Separator between the day, month and year of a date text.
inline constexpr char DATE_SEPARATOR[] = ".";

// A calendar date of the proleptic Gregorian calendar. The fields are not range-checked when set.
class SimpleDate {
public:
    // The current local date.
    SimpleDate();
    SimpleDate(int year, int month, int day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate();

    int getYear() const { return year; }
    int getMonth() const { return month; }
    int getDay() const { return day; }
    void setYear(int value) { year = value; }
    void setMonth(int value) { month = value; }
    void setDay(int value) { day = value; }

    // 1 for 1 January of the year 1.
    std::int64_t getDayNumber() const;
    // 1 for 1 January.
    int getDayOfYear() const;
    // The day number times 86400000.
    std::int64_t getMilliseconds() const;
    // Sets the date whose day number is milliseconds / 86400000.
    void setFromMilliseconds(std::int64_t milliseconds);

    void addDays(std::int64_t days);
    void subtractDays(std::int64_t days);
    // Calendar arithmetic: first the years and months (a day past the end of the month reached
    // becomes its last day: 31 January + 1 month is the last day of February), then the days.
    // Negative amounts move the other way.
    void add(int years, int months, int days);
    void subtract(int years, int months, int days);

    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    // The other date's fields as years, months and days.
    SimpleDate operator+(const SimpleDate& amount) const;
    SimpleDate operator-(const SimpleDate& amount) const;
    SimpleDate& operator+=(const SimpleDate& amount);
    SimpleDate& operator-=(const SimpleDate& amount);

    bool operator==(const SimpleDate& other) const { return getMilliseconds() == other.getMilliseconds(); }
    bool operator!=(const SimpleDate& other) const { return !(*this == other); }
    bool operator<(const SimpleDate& other) const { return getMilliseconds() < other.getMilliseconds(); }
    bool operator<=(const SimpleDate& other) const { return !(other < *this); }
    bool operator>(const SimpleDate& other) const { return other < *this; }
    bool operator>=(const SimpleDate& other) const { return !(*this < other); }

    // The current local date.
    void setToday();
    void setFrom(const LocalDateTime& now);
    // Reads "D.M.Y"; throws boost::bad_lexical_cast when a part is not a plain number.
    void parse(const std::string& text);
    // Replaces the tokens %C %d %D %e %F %m %y %Y of the pattern.
    std::string format(const std::string& pattern) const;
    // "DD.MM.YYYY".
    std::string toString() const;

    std::string getYearString() const;
    std::string getYear2String() const;
    std::string getCenturyString() const;
    std::string getMonthString() const;
    std::string getMonthNumberString() const;
    std::string getDayString() const;
    // "DD.MM.YY".
    std::string getShortDateString() const;
    // "DD.MM.YYYY".
    std::string getDateString() const;

private:
    void moveBy(std::int64_t years, std::int64_t months, std::int64_t days);

    int year = 1;
    int month = 1;
    int day = 1;
};

} // namespace tarq::util
