/*
 * Answers questions about the current time either from the operating system or from one
 * process-wide fixed instant that a guard object sets. Each function that needs "now" first asks
 * fixedInstant; if that yields nothing, it reads the realtime clock, or for the zone the settings
 * cached by systemTimeZone. A fixed instant is held as local time plus zone, so UTC results are
 * computed back from it, while a system reading starts as UTC seconds and is broken down into
 * local time. A mutex guards the shared state, which is copied in or out under the lock.
 */
#include "util/PlatformClock.h"

#include "util/Calendar.h"

#include <mutex>

#include <time.h>
#include <unistd.h>

namespace tarq::util {
namespace {

constexpr std::int64_t NANOSECONDS_PER_FILE_TIME_TICK = 100;
constexpr std::int64_t FILE_TIME_TICKS_PER_SECOND = 10000000;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
// Day number of 1 January 1970.
constexpr std::int64_t DAY_NUMBER_OF_UNIX_EPOCH = 719163;

// The fixed instant of the innermost Fixed guard, if any.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    LocalDateTime localTime;
    TimeZone zone;
};

// The function-local static is built on first use, so a guard created during another file's static
// initialisation still finds a constructed mutex and state.
ClockState& state() {
    static ClockState s;
    return s;
}

// Copies time and zone under one lock, so a caller cannot get the time of one guard with the zone
// of another. When nothing is fixed it returns false and leaves both arguments untouched.
bool fixedInstant(LocalDateTime& localTime, TimeZone& zone) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.fixed)
        return false;
    localTime = s.localTime;
    zone = s.zone;
    return true;
}

// Seconds since 1 January 1970 of a local date and time in a zone.
std::int64_t epochSecondsOf(const LocalDateTime& t, const TimeZone& zone) {
    const std::int64_t days = dayNumber(t.year, t.month, t.day) - DAY_NUMBER_OF_UNIX_EPOCH;
    // minutesWest is added because local time plus the offset west gives UTC: 01:00 on 1 January
    // 1970 with minutesWest -60 gives 3600 - 3600 = 0.
    return days * SECONDS_PER_DAY + static_cast<std::int64_t>(t.hour) * 3600 +
           static_cast<std::int64_t>(t.minute) * 60 + t.second +
           static_cast<std::int64_t>(zone.minutesWest) * 60;
}

struct Reading {
    std::int64_t epochSeconds;
    std::int64_t nanoseconds;
};

Reading readSystemClock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return Reading{static_cast<std::int64_t>(ts.tv_sec), static_cast<std::int64_t>(ts.tv_nsec)};
}

// The system's local time-zone settings, read once. tzset() is safe to call concurrently, so a
// second first call does no harm; call_once just keeps the work single.
TimeZone systemTimeZone() {
    static std::once_flag once;
    static TimeZone zone;
    std::call_once(once, [] {
        tzset();
        // The C library's timezone holds seconds west of UTC for standard time, so one hour east
        // is -3600 and becomes -60. daylight tells whether the zone has daylight saving rules, not
        // whether they apply at this moment.
        zone.minutesWest = static_cast<std::int32_t>(::timezone / 60);
        zone.dstFlag = ::daylight != 0 ? 1 : 0;
    });
    return zone;
}

std::tm brokenDown(const LocalDateTime& t, const TimeZone& zone) {
    std::tm result{};
    result.tm_year = t.year - 1900;
    result.tm_mon = t.month - 1;
    result.tm_mday = t.day;
    result.tm_hour = t.hour;
    result.tm_min = t.minute;
    result.tm_sec = t.second;
    result.tm_yday = daysBeforeMonth(t.month, t.year) + t.day - 1;
    // Day 1 (1 January of the year 1) was a Monday.
    const std::int64_t weekday = (dayNumber(t.year, t.month, t.day) % 7 + 7) % 7;
    // tm_wday counts from Sunday as 0, which matches the remainder directly: day 719163, 1 January
    // 1970, leaves 4, a Thursday. The added 7 keeps the result from going negative for day numbers
    // below 0.
    result.tm_wday = static_cast<int>(weekday);
    result.tm_isdst = zone.dstFlag != 0 ? 1 : 0;
    return result;
}

LocalDateTime fromBrokenDown(const std::tm& tm, std::int64_t nanoseconds) {
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // Integer division drops the part below a millisecond, so 999999999 nanoseconds give 999 and
    // never round up into the next second.
    t.millisecond = static_cast<int>(nanoseconds / 1000000);
    return t;
}

// One reading of the clock: its calendar time, nanoseconds and local broken-down time.
std::int64_t readLocal(std::tm& local, std::int64_t& nanoseconds) {
    LocalDateTime fixedTime;
    TimeZone zone;
    if (fixedInstant(fixedTime, zone)) {
        local = brokenDown(fixedTime, zone);
        nanoseconds = static_cast<std::int64_t>(fixedTime.millisecond) * 1000000;
        return epochSecondsOf(fixedTime, zone);
    }
    // The broken-down time, the nanoseconds and the returned seconds all come from this one
    // reading, so they describe the same instant.
    const Reading r = readSystemClock();
    const time_t seconds = static_cast<time_t>(r.epochSeconds);
    local = std::tm{};
    localtime_r(&seconds, &local);
    nanoseconds = r.nanoseconds;
    return r.epochSeconds;
}

} // namespace

LocalDateTime PlatformClock::localNow() {
    std::tm local{};
    std::int64_t nanoseconds = 0;
    readLocal(local, nanoseconds);
    return fromBrokenDown(local, nanoseconds);
}

FileTime PlatformClock::fileTimeNow() {
    LocalDateTime fixedTime;
    TimeZone zone;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    if (fixedInstant(fixedTime, zone)) {
        seconds = epochSecondsOf(fixedTime, zone);
        nanoseconds = static_cast<std::int64_t>(fixedTime.millisecond) * 1000000;
    } else {
        const Reading r = readSystemClock();
        seconds = r.epochSeconds;
        nanoseconds = r.nanoseconds;
    }
    // For a time before 1970 the signed sum is negative and its cast wraps, but the unsigned
    // addition wraps back to the right tick count. One and a half seconds after the epoch adds
    // 10000000 + 5000000 ticks.
    return FILE_TIME_OF_UNIX_EPOCH + static_cast<FileTime>(seconds * FILE_TIME_TICKS_PER_SECOND +
                                                           nanoseconds / NANOSECONDS_PER_FILE_TIME_TICK);
}

TimeZone PlatformClock::timeZone() {
    LocalDateTime fixedTime;
    TimeZone zone;
    if (fixedInstant(fixedTime, zone))
        return zone;
    return systemTimeZone();
}

std::int64_t PlatformClock::localMillisecondsNow() {
    // Date and time of day must come from a single call; two calls around midnight could pair the
    // old date with the new time.
    const LocalDateTime t = localNow();
    return dayNumber(t.year, t.month, t.day) * MILLISECONDS_PER_DAY +
           ((static_cast<std::int64_t>(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

std::int32_t PlatformClock::processId() {
    return static_cast<std::int32_t>(getpid());
}

std::int32_t PlatformClock::processorClock() {
    return static_cast<std::int32_t>(std::clock());
}

// Saves the whole state before overwriting it, so guards must end in the reverse order of their
// creation. The state belongs to the process, so the fixed time is seen by every thread.
PlatformClock::Fixed::Fixed(const LocalDateTime& localTime, const TimeZone& zone) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    hadPrevious = s.fixed;
    previousTime = s.localTime;
    previousZone = s.zone;
    s.fixed = true;
    s.localTime = localTime;
    s.zone = zone;
}

PlatformClock::Fixed::~Fixed() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = hadPrevious;
    s.localTime = previousTime;
    s.zone = previousZone;
}

int currentMillisecond() {
    return PlatformClock::localNow().millisecond;
}

std::int64_t localTimeNow(std::tm* localTime) {
    std::tm local{};
    std::int64_t nanoseconds = 0;
    const std::int64_t seconds = readLocal(local, nanoseconds);
    if (localTime != nullptr)
        *localTime = local;
    return seconds;
}

int getTimeOfDay(TimeValue* timeValue, TimeZone* timeZone) {
    if (timeValue != nullptr) {
        const FileTime now = PlatformClock::fileTimeNow();
        fileTimeToTimeval(timeValue, &now);
    }
    if (timeZone != nullptr)
        *timeZone = PlatformClock::timeZone();
    return 0;
}

int fileTimeToTimeval(TimeValue* timeValue, const FileTime* fileTime) {
    if (timeValue == nullptr || fileTime == nullptr)
        return 0;
    // A file time before 1970 gives negative values, as a signed subtraction would.
    const std::int64_t microseconds = static_cast<std::int64_t>(*fileTime - FILE_TIME_OF_UNIX_EPOCH) / 10;
    // Division and remainder both truncate toward zero, so 1500000 microseconds give 1 and 500000,
    // and -1500000 give -1 and -500000.
    timeValue->seconds = static_cast<std::int32_t>(microseconds / 1000000);
    timeValue->microseconds = static_cast<std::int32_t>(microseconds % 1000000);
    return 0;
}

} // namespace tarq::util
