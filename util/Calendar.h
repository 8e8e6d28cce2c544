#pragma once

#include <cstdint>

// Free calendar functions beneath SimpleDate, SimpleTime and TarqDate: the proleptic Gregorian
// calendar counted by day numbers, 1 January of the year 1 being day 1. Years up to 0 are
// outside this calendar; they count as common years and their day numbers carry no meaning.

namespace tarq::util {

inline constexpr std::int64_t MILLISECONDS_PER_DAY = 86400000;

// True for the years above 0 that are divisible by 4 and either not by 100 or by 400.
bool isLeapYear(int year);

// The number of days of the month (1 to 12) in the year; 0 for a month outside 1 to 12.
int daysInMonth(int month, int year);

// The days of the year before the first of the month: 0 for a month below 2, the whole year's
// days for a month above 12.
int daysBeforeMonth(int month, int year);

// The month (1 to 12) of a day of the year counted from 0 (0 is 1 January); 12 for every day
// past the year's last, 1 for every day before its first.
int monthOfDayOfYear(int dayOfYear, int year);

// The day number of a date: day + daysBeforeMonth + the days of the years before.
std::int64_t dayNumber(int year, int month, int day);

// The date of a day number; the exact inverse of dayNumber for day numbers from 1 on. Smaller
// day numbers give some date with month 1 to 12 and day 1 to 31, without meaning.
void dateOfDayNumber(std::int64_t dayNumber, int& year, int& month, int& day);

} // namespace tarq::util
