#pragma once

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

#include <cstdint>
#include <string>

namespace tarq::util {

// The distance between two TarqDate values.
struct DateDifference {
    // False when the first date lay before the other.
    bool nonNegative = true;
    int days = 0;
    int hours = 0;
    int seconds = 0;
    int minutes = 0;
    int milliseconds = 0;
};

// A calendar date with a time of day.
class TarqDate : public SimpleDate, public SimpleTime {
public:
    // The current local date and time, from one reading of the clock.
    TarqDate();
    TarqDate(const TarqDate&) = default;
    TarqDate& operator=(const TarqDate&) = default;
    // "D.M.Y" optionally followed by a blank and "H:M:S" (00:00:00 without one); throws
    // boost::bad_lexical_cast when a part is not a plain number.
    explicit TarqDate(const std::string& text);
    ~TarqDate() override;

    // The milliseconds of the date plus those of the time of day.
    std::int64_t getMilliseconds() const;

    bool operator==(const TarqDate& other) const { return getMilliseconds() == other.getMilliseconds(); }
    bool operator!=(const TarqDate& other) const { return !(*this == other); }
    bool operator<(const TarqDate& other) const { return getMilliseconds() < other.getMilliseconds(); }
    bool operator<=(const TarqDate& other) const { return !(other < *this); }
    bool operator>(const TarqDate& other) const { return other < *this; }
    bool operator>=(const TarqDate& other) const { return !(*this < other); }

    // This date minus the other; throws boost::numeric::positive_overflow or negative_overflow
    // when the days do not fit into an int.
    DateDifference difference(const TarqDate& other) const;

    // Moves by a calendar distance: the time amounts as a plain duration (any size and sign,
    // whole days carried into the date), then the years and months as SimpleDate::add does,
    // then the days.
    void add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
    void subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);

    // Whole days; the time of day stays.
    TarqDate operator+(int days) const;
    TarqDate operator-(int days) const;
    TarqDate& operator+=(int days);
    TarqDate& operator-=(int days);

    // "%c" becomes toString, then the time tokens and the date tokens are replaced.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS DD.MM.YYYY".
    std::string toString() const;

private:
    void moveBy(std::int64_t years, std::int64_t months, std::int64_t days, std::int64_t milliseconds);
};

// Reads up to six numbers of the widths 4, 2, 2, 2, 2, 2 (year, month, day, hour, minute,
// second) as in "20201224183000"; every number not read becomes 0 and the millisecond 0. Returns
// false and leaves the date unchanged only when the text ends (or holds only blanks) before the
// first number.
bool parseTimestamp(const std::string& text, TarqDate& date);

} // namespace tarq::util
