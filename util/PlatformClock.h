#pragma once

#include <cstdint>
#include <ctime>

// The utility library's only access to the operating system's clocks and process data: the
// local date and time, the time-zone settings, the system time as a file time, the process id
// and the processor clock. Everything above it (dates, times, random seeds) asks these
// functions, so that a test can fix "now" with a PlatformClock::Fixed guard and every
// date-dependent behaviour runs on a known day.

namespace tarq::util {

// A local calendar date and time of day, all fields in their natural ranges (month 1 to 12,
// day 1 to 31, millisecond 0 to 999).
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// A point in time as seconds and microseconds since 1 January 1970 UTC. The fields are 32 bits
// wide, as the time values this library hands out always were.
struct TimeValue {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
};

// The local time zone: minutes west of UTC and whether daylight saving time is used there.
struct TimeZone {
    std::int32_t minutesWest = 0;
    std::int32_t dstFlag = 0;
};

// 100-nanosecond intervals since 1 January 1601 UTC.
using FileTime = std::uint64_t;

// The file time of 1 January 1970 UTC.
inline constexpr FileTime FILE_TIME_OF_UNIX_EPOCH = 116444736000000000ULL;

class PlatformClock {
public:
    // The local date and time of one reading of the clock (the fixed instant while a Fixed
    // guard is alive).
    static LocalDateTime localNow();

    // The current system time (UTC) as a file time.
    static FileTime fileTimeNow();

    // The local time-zone settings; read from the system once, on the first call.
    static TimeZone timeZone();

    // The same value as TarqDate().getMilliseconds(): the day number of the local date (1 January
    // of the year 1 is day 1) times 86400000 plus the milliseconds of the local time of day,
    // from one reading of the clock.
    static std::int64_t localMillisecondsNow();

    // The id of this process.
    static std::int32_t processId();

    // The processor clock (clock()), cut to 32 bits. Not affected by Fixed.
    static std::int32_t processorClock();

    // Fixes "now" for its lifetime: localNow, fileTimeNow, timeZone and everything built on them
    // answer the given local date and time in the given time zone. Guards nest; each restores
    // the state it found.
    class Fixed {
    public:
        explicit Fixed(const LocalDateTime& localTime, const TimeZone& zone = TimeZone{});
        ~Fixed();
        Fixed(const Fixed&) = delete;
        Fixed& operator=(const Fixed&) = delete;

    private:
        bool hadPrevious;
        LocalDateTime previousTime;
        TimeZone previousZone;
    };
};

// --- Free clock functions -----------------------------------------------------------------------

// The millisecond part (0 to 999) of the current time.
int currentMillisecond();

// Fills the broken-down local-time record with the current local time and returns the current
// calendar time (seconds since 1 January 1970 UTC). A null record is not filled.
std::int64_t localTimeNow(std::tm* localTime);

// Either argument may be null. The time value receives the current system time, the time zone
// the local time-zone settings. Returns 0.
int getTimeOfDay(TimeValue* timeValue, TimeZone* timeZone);

// Converts a file time into seconds and microseconds since 1 January 1970. Does nothing when
// either argument is null. Returns 0.
int fileTimeToTimeval(TimeValue* timeValue, const FileTime* fileTime);

} // namespace tarq::util
