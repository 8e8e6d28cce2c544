#include "util/Calendar.h"

#include <algorithm>
#include <array>

namespace tarq::util {
namespace {

// Days of the months January to December of a common year.
constexpr std::array<int, 12> MONTH_LENGTHS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::int64_t DAYS_PER_400_YEARS = 146097;
constexpr std::int64_t DAYS_PER_100_YEARS = 36524;
constexpr std::int64_t DAYS_PER_4_YEARS = 1461;
constexpr std::int64_t DAYS_PER_YEAR = 365;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

bool isLeapYear(int year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int month, int year) {
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return MONTH_LENGTHS[static_cast<std::size_t>(month - 1)];
}

int daysBeforeMonth(int month, int year) {
    const int last = std::min(month, 13);
    int days = 0;
    for (int m = 1; m < last; ++m)
        days += daysInMonth(m, year);
    return days;
}

int monthOfDayOfYear(int dayOfYear, int year) {
    int cumulative = 0;
    for (int month = 1; month <= 12; ++month) {
        cumulative += daysInMonth(month, year);
        if (cumulative > dayOfYear)
            return month;
    }
    return 12;
}

std::int64_t dayNumber(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - 1;
    return static_cast<std::int64_t>(day) + daysBeforeMonth(month, year) + 365 * y + y / 4 - y / 100 +
           y / 400;
}

void dateOfDayNumber(std::int64_t number, int& year, int& month, int& day) {
    // Whole 400-, 100-, 4- and 1-year spans since 1 January of the year 1; the last year of each
    // 100- and 4-year span is the one that may be a day longer.
    // Beyond this range the year would not fit into an int.
    constexpr std::int64_t LIMIT = 700000000000;
    std::int64_t rest = std::clamp(number, -LIMIT, LIMIT) - 1;
    const std::int64_t cycles400 = floorDiv(rest, DAYS_PER_400_YEARS);
    rest -= cycles400 * DAYS_PER_400_YEARS;
    const std::int64_t cycles100 = std::min<std::int64_t>(rest / DAYS_PER_100_YEARS, 3);
    rest -= cycles100 * DAYS_PER_100_YEARS;
    const std::int64_t cycles4 = rest / DAYS_PER_4_YEARS;
    rest -= cycles4 * DAYS_PER_4_YEARS;
    const std::int64_t years = std::min<std::int64_t>(rest / DAYS_PER_YEAR, 3);
    rest -= years * DAYS_PER_YEAR;

    year = static_cast<int>(400 * cycles400 + 100 * cycles100 + 4 * cycles4 + years + 1);
    const int dayOfYear = static_cast<int>(rest);
    month = monthOfDayOfYear(dayOfYear, year);
    // Before the year 1 the cycles assume leap years that the calendar does not have; keep the
    // day within the month's table range there.
    day = std::clamp(dayOfYear - daysBeforeMonth(month, year) + 1, 1, 31);
}

} // namespace tarq::util
