#include "util/TarqDate.h"

#include "util/Calendar.h"
#include "util/StringUtil.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace tarq::util {

TarqDate::TarqDate() : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    const LocalDateTime now = PlatformClock::localNow();
    SimpleDate::setFrom(now);
    SimpleTime::setFrom(now);
}

TarqDate::TarqDate(const std::string& text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    std::string datePart;
    std::string timePart;
    splitAtFirst(" ", text, datePart, timePart);
    if (timePart.empty())
        timePart = "00:00:00";
    SimpleDate::parse(datePart);
    SimpleTime::parse(timePart);
}

TarqDate::~TarqDate() = default;

std::int64_t TarqDate::getMilliseconds() const {
    // Summed without signed overflow: the milliseconds of an absurd year wrap, as those of its day.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(SimpleDate::getMilliseconds()) +
                                     static_cast<std::uint64_t>(getMillisecondsOfDay()));
}

DateDifference TarqDate::difference(const TarqDate& other) const {
    DateDifference result;
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(getMilliseconds(), other.getMilliseconds(), &diff)) {
        // Far beyond the int range of the days.
        if (getMilliseconds() > other.getMilliseconds())
            throw boost::numeric::positive_overflow();
        throw boost::numeric::negative_overflow();
    }
    if (diff < 0) {
        result.nonNegative = false;
        // A negated minimum would overflow; its day count does not fit into an int anyway.
        if (diff == std::numeric_limits<std::int64_t>::min())
            throw boost::numeric::positive_overflow();
        diff = -diff;
    }
    result.days = boost::numeric_cast<int>(diff / MILLISECONDS_PER_DAY);
    SimpleTime rest(0, 0, 0, 0);
    rest.setMillisecondsOfDay(boost::numeric_cast<int>(diff % MILLISECONDS_PER_DAY));
    result.hours = rest.getHour();
    result.minutes = rest.getMinute();
    result.seconds = rest.getSecond();
    result.milliseconds = rest.getMillisecond();
    return result;
}

void TarqDate::add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t duration = static_cast<std::int64_t>(hours) * 3600000 +
                                  static_cast<std::int64_t>(minutes) * 60000 +
                                  static_cast<std::int64_t>(seconds) * 1000 + milliseconds;
    moveBy(years, months, days, duration);
}

void TarqDate::subtract(int years, int months, int days, int hours, int minutes, int seconds,
                        int milliseconds) {
    const std::int64_t duration = static_cast<std::int64_t>(hours) * 3600000 +
                                  static_cast<std::int64_t>(minutes) * 60000 +
                                  static_cast<std::int64_t>(seconds) * 1000 + milliseconds;
    moveBy(-static_cast<std::int64_t>(years), -static_cast<std::int64_t>(months),
           -static_cast<std::int64_t>(days), -duration);
}

void TarqDate::moveBy(std::int64_t years, std::int64_t months, std::int64_t days, std::int64_t milliseconds) {
    // The time of day as it counts (out-of-range fields as 0), moved and split into whole days
    // and the new time of day.
    const std::int64_t total = getMillisecondsOfDay() + milliseconds;
    std::int64_t carried = total / MILLISECONDS_PER_DAY;
    std::int64_t timeOfDay = total % MILLISECONDS_PER_DAY;
    if (timeOfDay < 0) {
        timeOfDay += MILLISECONDS_PER_DAY;
        --carried;
    }
    setMillisecondsOfDay(timeOfDay);
    // years and months first, then the days together with those carried by the time.
    SimpleDate& date = *this;
    if (years != 0 || months != 0) {
        // SimpleDate::add takes int amounts; amounts outside that range make no calendar sense
        // and are cut to it.
        const auto cut = [](std::int64_t v) {
            return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() + 1,
                                                             std::numeric_limits<int>::max()));
        };
        date.add(cut(years), cut(months), 0);
    }
    date.addDays(days + carried);
}

TarqDate TarqDate::operator+(int days) const {
    TarqDate result(*this);
    result.addDays(days);
    return result;
}

TarqDate TarqDate::operator-(int days) const {
    TarqDate result(*this);
    result.subtractDays(days);
    return result;
}

TarqDate& TarqDate::operator+=(int days) {
    addDays(days);
    return *this;
}

TarqDate& TarqDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

std::string TarqDate::format(const std::string& pattern) const {
    const std::string withC = replaceAll(pattern, "%c", toString());
    return SimpleDate::format(SimpleTime::format(withC));
}

std::string TarqDate::toString() const {
    return SimpleTime::toString() + " " + SimpleDate::toString();
}

bool parseTimestamp(const std::string& text, TarqDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The widths bound every number to at most four digits, so no conversion can overflow.
    const int converted =
        std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second);
    if (converted == EOF)
        return false;
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
    date.setHour(hour);
    date.setMinute(minute);
    date.setSecond(second);
    date.setMillisecond(0);
    return true;
}

} // namespace tarq::util
