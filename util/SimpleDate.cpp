/*
 * Dates are kept as three unchecked fields, and calculations go through a day number or a count of
 * months. Day arithmetic turns the fields into a day number, changes it and writes all three
 * fields back; year and month arithmetic sets year and month first, shortens the day if needed and
 * then hands over to the day arithmetic. The operators are thin layers over these methods. Parsing
 * and formatting use the token and replacement functions of the string utilities.
 */
#include "util/SimpleDate.h"

#include "util/Calendar.h"
#include "util/Convert.h"
#include "util/NumberText.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <limits>

namespace tarq::util {
namespace {

std::string padded(int value, std::size_t width) {
    return zeroPadSigned(tarq::util::toString(value), width);
}

// C++ division rounds towards zero, so a quotient with a remainder and operands of different sign
// is lowered by one. floorDiv(-1, 12) gives -1 where -1 / 12 gives 0, and the remainder that
// moveBy derives from it stays within 0 to 11.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Milliseconds times days without signed overflow: absurd day numbers wrap instead.
std::int64_t daysToMilliseconds(std::int64_t days) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(days) *
                                     static_cast<std::uint64_t>(MILLISECONDS_PER_DAY));
}

} // namespace

SimpleDate::SimpleDate() {
    setToday();
}

SimpleDate::SimpleDate(int year, int month, int day) : year(year), month(month), day(day) {}

SimpleDate::~SimpleDate() = default;

std::int64_t SimpleDate::getDayNumber() const {
    return dayNumber(year, month, day);
}

int SimpleDate::getDayOfYear() const {
    // Summed in 64 bits: an unchecked day field near the int limit must not overflow.
    return static_cast<int>(static_cast<std::int64_t>(daysBeforeMonth(month, year)) + day);
}

std::int64_t SimpleDate::getMilliseconds() const {
    return daysToMilliseconds(getDayNumber());
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    // The division drops the time of day: 86400005 gives day number 1, which is 1 January of the
    // year 1.
    dateOfDayNumber(milliseconds / MILLISECONDS_PER_DAY, year, month, day);
}

void SimpleDate::addDays(std::int64_t days) {
    std::int64_t number = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of days tells at
    // which end of the range the result is held.
    if (__builtin_add_overflow(getDayNumber(), days, &number))
        number =
            days < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    dateOfDayNumber(number, year, month, day);
}

void SimpleDate::subtractDays(std::int64_t days) {
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow; the
    // largest value, one day less, stands in for it.
    if (days == std::numeric_limits<std::int64_t>::min()) {
        addDays(std::numeric_limits<std::int64_t>::max());
        return;
    }
    addDays(-days);
}

void SimpleDate::add(int years, int months, int days) {
    moveBy(years, months, days);
}

void SimpleDate::subtract(int years, int months, int days) {
    // Widened before the sign changes, because the negative of the smallest int does not fit an
    // int.
    moveBy(-static_cast<std::int64_t>(years), -static_cast<std::int64_t>(months),
           -static_cast<std::int64_t>(days));
}

void SimpleDate::moveBy(std::int64_t years, std::int64_t months, std::int64_t days) {
    // Without years or months the day is not shortened to the month's length; the fields reach
    // addDays as they stand.
    if (years != 0 || months != 0) {
        // Counted in months from January of the year 0, so that a month field outside 1 to 12
        // carries into the year as well.
        const std::int64_t totalMonths =
            (year + years) * 12 + (static_cast<std::int64_t>(month) - 1) + months;
        // November 2023 plus 3 months is 2023 * 12 + 10 + 3 = 24289 months, which gives the year
        // 2024, remainder 1 and so February. Rounding down matters before the year 0: January of
        // the year 1 less 13 months is -1, which gives December of the year -1.
        const std::int64_t newYear = floorDiv(totalMonths, 12);
        year = static_cast<int>(newYear);
        month = static_cast<int>(totalMonths - newYear * 12) + 1;
        // Needs the new year and month, as the length of February depends on the year: 31 January
        // plus one month ends on the 29th in 2024 and on the 28th in 2023. A day that fits is
        // kept, so 29 February plus one month is 29 March.
        day = std::min(day, daysInMonth(month, year));
    }
    // Runs for 0 days too, so the fields are written anew from the day number in every case.
    addDays(days);
}

SimpleDate SimpleDate::operator+(int days) const {
    SimpleDate result(*this);
    result.addDays(days);
    return result;
}

SimpleDate SimpleDate::operator-(int days) const {
    SimpleDate result(*this);
    result.subtractDays(days);
    return result;
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate SimpleDate::operator+(const SimpleDate& amount) const {
    SimpleDate result(*this);
    result += amount;
    return result;
}

SimpleDate SimpleDate::operator-(const SimpleDate& amount) const {
    SimpleDate result(*this);
    result -= amount;
    return result;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& amount) {
    // The fields are passed by value, so adding a date to itself reads all three before the first
    // one changes.
    add(amount.year, amount.month, amount.day);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& amount) {
    subtract(amount.year, amount.month, amount.day);
    return *this;
}

void SimpleDate::setToday() {
    setFrom(PlatformClock::localNow());
}

void SimpleDate::setFrom(const LocalDateTime& now) {
    year = now.year;
    month = now.month;
    day = now.day;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    // Each call cuts one part off the front of rest: "24.12.2023" yields "24", then "12", and
    // leaves "2023" for the year. The fields are assigned only after all three conversions, so a
    // text that throws leaves the date as it was.
    const int newDay = toInt(nextToken(rest, DATE_SEPARATOR));
    const int newMonth = toInt(nextToken(rest, DATE_SEPARATOR));
    const int newYear = toInt(rest);
    year = newYear;
    month = newMonth;
    day = newDay;
}

std::string SimpleDate::format(const std::string& pattern) const {
    // The tokens are replaced one after the other over the whole text. No inserted text contains a
    // "%", so an earlier replacement cannot create a token for a later one. There is no escape for
    // the percent sign: "%%Y" becomes "%2023" in that year.
    std::string result = pattern;
    result = replaceAll(result, "%C", getCenturyString());
    result = replaceAll(result, "%d", getDayString());
    result = replaceAll(result, "%D", getShortDateString());
    result = replaceAll(result, "%e", getMonthNumberString());
    result = replaceAll(result, "%F", getDateString());
    result = replaceAll(result, "%m", getMonthString());
    result = replaceAll(result, "%y", getYear2String());
    result = replaceAll(result, "%Y", getYearString());
    return result;
}

std::string SimpleDate::toString() const {
    return format("%F");
}

std::string SimpleDate::getYearString() const {
    return padded(year, 4);
}

std::string SimpleDate::getYear2String() const {
    return padded(year % 100, 2);
}

std::string SimpleDate::getCenturyString() const {
    // The leading digits of the year, not the ordinal century: 1999 gives "19".
    return padded(year / 100, 2);
}

std::string SimpleDate::getMonthString() const {
    return padded(month, 2);
}

std::string SimpleDate::getMonthNumberString() const {
    // Not padded, unlike getMonthString: May is "5" here and "05" there.
    return tarq::util::toString(month);
}

std::string SimpleDate::getDayString() const {
    return padded(day, 2);
}

std::string SimpleDate::getShortDateString() const {
    return getDayString() + DATE_SEPARATOR + getMonthString() + DATE_SEPARATOR + getYear2String();
}

std::string SimpleDate::getDateString() const {
    return getDayString() + DATE_SEPARATOR + getMonthString() + DATE_SEPARATOR + getYearString();
}

} // namespace tarq::util
