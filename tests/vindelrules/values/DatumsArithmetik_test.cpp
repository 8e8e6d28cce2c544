/*
 * Checks three operations on dates: reading one component, shifting by a number of units, and
 * counting whole units between two dates. Unit codes are shared by all three: 1 year, 2 month, 5
 * day, 11 hour, 12 minute, 13 second, with other tested codes treated as seconds. Tables of cases
 * cover the calendar rules; separate tests cover how uncertain, undefined and not-a-date operands
 * reach the result. The rules for shifting also explain the expected month and year differences.
 */
#include "vindelrules/values/DatumsArithmetik.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

pt::ptime zp(int j, int m, int t, int h = 0, int mi = 0, int s = 0) {
    return pt::ptime(greg::date(j, m, t), pt::hours(h) + pt::minutes(mi) + pt::seconds(s));
}

// Both flags are off: the second argument is what istLeer reports, the third what
// istNichtAuswertbar reports.
QOVDate datum(const pt::ptime& t) {
    return QOVDate(t, false, false);
}

QOVRationalNumber zahl(const char* text) {
    return QOVRationalNumber(std::string_view(text));
}

// The equality operator ignores the flags: an uncertain result below equals a plain 0. The flags
// are therefore asked one by one, so that only a definite number passes.
bool istZahl(const QOVRationalNumber& r, std::int64_t wert) {
    return r == QOVRationalNumber(wert, false, false, false) && !r.istNichtAuswertbar() &&
           !r.istVielleichtGroesser() && !r.istVielleichtKleiner();
}

TEST(DatumsKomponente, ComponentsOfDateAndTime) {
    // All components but the seconds differ from 5, so the result 5 for code 7 shows that it reads
    // the seconds.
    const QOVDate d = datum(zp(2020, 3, 15, 14, 30, 5));
    const struct {
        std::int32_t einheit;
        std::int64_t erwartet;
    } faelle[] = {{1, 2020}, {2, 3}, {5, 15}, {11, 14}, {12, 30}, {13, 5}, {7, 5}};
    for (const auto& f : faelle)
        EXPECT_TRUE(istZahl(datumsKomponente(d, f.einheit), f.erwartet)) << "Einheit " << f.einheit;
}

TEST(DatumsKomponente, FlagsAndNotADate) {
    const QOVRationalNumber undefiniert = datumKomponente(QOVDate(zp(2020, 1, 1), false, true), 1);
    EXPECT_TRUE(undefiniert.istNichtAuswertbar());

    // An uncertain date gives no year at all: the value is 0, not 2020, with both "perhaps" flags
    // set. Callers must look at the flags before using the number.
    const QOVRationalNumber unsicher = datumKomponente(QOVDate(zp(2020, 1, 1), true, false), 1);
    EXPECT_FALSE(unsicher.istNichtAuswertbar());
    EXPECT_TRUE(unsicher.istVielleichtGroesser());
    EXPECT_TRUE(unsicher.istVielleichtKleiner());
    EXPECT_TRUE(unsicher == QOVRationalNumber(0, false, false, false));

    // Not-a-date without flags counts as a definite 0 here, whereas shifting such a date gives an
    // undefined result.
    EXPECT_TRUE(istZahl(datumKomponente(datum(pt::ptime(pt::not_a_date_time)), 1), 0));
}

// The amount is a text, so that fractions such as 2.9 reach the number type without passing
// through a floating-point value.
struct Verschiebung {
    pt::ptime von;
    const char* n;
    std::int32_t einheit;
    pt::ptime erwartet;
};

// Months keep the day and clip it to the target month: 31.01.2019 plus one month is 28.02.2019,
// but 28.02.2019 plus one month stays on the 28th. Years instead carry a month's last day to the
// last day, so 28.02.2019 plus one year is 29.02.2020, while 28.02.2020, not a last day, stays on
// the 28th.
TEST(VerschiebeDatum, CalendarRules) {
    const Verschiebung faelle[] = {
        {zp(2020, 3, 31), "-1", 2, zp(2020, 2, 29)}, // to a shorter month in a leap year
        {zp(2020, 1, 31), "1", 2, zp(2020, 2, 29)},
        {zp(2019, 1, 31), "1", 2, zp(2019, 2, 28)},
        {zp(2100, 1, 31), "1", 2, zp(2100, 2, 28)},  // 2100 is no leap year
        {zp(2019, 2, 28), "1", 2, zp(2019, 3, 28)},  // months keep the day, no snap to the end
        {zp(2020, 11, 30), "3", 2, zp(2021, 2, 28)}, // across the year end
        {zp(2020, 1, 15), "-13", 2, zp(2018, 12, 15)},
        {zp(2019, 2, 28), "1", 1, zp(2020, 2, 29)}, // years move a month's last day to the last day
        {zp(2020, 2, 29), "1", 1, zp(2021, 2, 28)},
        {zp(2019, 4, 30), "1", 1, zp(2020, 4, 30)},
        {zp(2020, 2, 28), "1", 1, zp(2021, 2, 28)},
        {zp(2020, 2, 29), "-4", 1, zp(2016, 2, 29)},
        {zp(1900, 2, 28), "1", 5, zp(1900, 3, 1)},  // 1900 is no leap year
        {zp(2000, 2, 28), "1", 5, zp(2000, 2, 29)}, // 2000 is one
        {zp(2020, 1, 1), "366", 5, zp(2021, 1, 1)},
        {zp(2020, 1, 1), "-1", 5, zp(2019, 12, 31)},
        {zp(2020, 1, 1), "2.9", 5, zp(2020, 1, 3)}, // the integer part, truncated toward zero
        {zp(2020, 1, 1), "-2.9", 5, zp(2019, 12, 30)},
        {zp(2020, 1, 1, 23), "2", 11, zp(2020, 1, 2, 1)},
        {zp(2020, 1, 1, 23, 59), "1", 12, zp(2020, 1, 2, 0, 0)},
        {zp(2020, 12, 31, 23, 59, 59), "1", 13, zp(2021, 1, 1)},
        {zp(2020, 12, 31, 23, 59, 59), "1", 99, zp(2021, 1, 1)},            // any other code is seconds
        {zp(2020, 1, 31, 10, 20, 30), "1", 2, zp(2020, 2, 29, 10, 20, 30)}, // time of day stays
    };
    for (const Verschiebung& f : faelle) {
        const QOVDate ergebnis = verschiebeDatum(datum(f.von), zahl(f.n), f.einheit);
        EXPECT_EQ(ergebnis.getZeitpunkt(), f.erwartet)
            << pt::to_simple_string(f.von) << " + " << f.n << " (" << f.einheit << ")";
        EXPECT_FALSE(ergebnis.istLeer());
        EXPECT_FALSE(ergebnis.istNichtAuswertbar());
    }
}

TEST(VerschiebeDatum, FlagsOfTheOperands) {
    const QOVDate d = datum(zp(2020, 1, 1));
    const QOVRationalNumber eins = zahl("1");

    // Uncertainty in the number does not stop the shift: the date still moves to 2 January, and
    // the doubt survives as istLeer on the result.
    const QOVDate groesser = datumAddition(d, QOVRationalNumber(1, false, true, false), 5);
    EXPECT_EQ(groesser.getZeitpunkt(), zp(2020, 1, 2));
    EXPECT_TRUE(groesser.istLeer());
    EXPECT_FALSE(groesser.istNichtAuswertbar());

    const QOVDate ausLeer = verschiebeDatum(QOVDate(zp(2020, 1, 1), true, false), eins, 5);
    EXPECT_EQ(ausLeer.getZeitpunkt(), zp(2020, 1, 2));
    EXPECT_TRUE(ausLeer.istLeer());

    // Undefined outranks uncertain: both cases also carry uncertainty, yet the result has istLeer
    // off and no date.
    for (const QOVDate& undefiniert : {verschiebeDatum(QOVDate(zp(2020, 1, 1), true, true), eins, 5),
                                       verschiebeDatum(d, QOVRationalNumber(1, true, true, true), 5)}) {
        EXPECT_TRUE(undefiniert.getZeitpunkt().is_not_a_date_time());
        EXPECT_TRUE(undefiniert.istNichtAuswertbar());
        EXPECT_FALSE(undefiniert.istLeer());
    }

    // No date, or an invalid number: not-a-date, undefined unless the operands are uncertain.
    const QOVDate keinDatum = verschiebeDatum(datum(pt::ptime(pt::not_a_date_time)), eins, 5);
    EXPECT_TRUE(keinDatum.getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(keinDatum.istNichtAuswertbar());
    EXPECT_FALSE(keinDatum.istLeer());

    // The same missing date as above, but flagged as uncertain: the result stays uncertain instead
    // of becoming undefined.
    const QOVDate leeresDatum =
        verschiebeDatum(QOVDate(pt::ptime(pt::not_a_date_time), true, false), eins, 5);
    EXPECT_TRUE(leeresDatum.getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(leeresDatum.istLeer());
    EXPECT_FALSE(leeresDatum.istNichtAuswertbar());

    const QOVDate ungueltig = verschiebeDatum(d, QOVRationalNumber::UNGUELTIG, 5);
    EXPECT_TRUE(ungueltig.getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(ungueltig.istNichtAuswertbar());
}

// Boost's calendar runs from 1400-01-01 to 9999-12-31, and the first two cases step just over
// either end. The largest day count would need about 1.9e20 microseconds, while 64 bits hold about
// 9.2e18, so the range has to be checked before multiplying. The closing case is 24855 days and
// 11647 seconds, which gives 19.01.2038 03:14:07.
TEST(VerschiebeDatum, ResultsOutsideTheCalendarAreNotADate) {
    const struct {
        pt::ptime von;
        const char* n;
        std::int32_t einheit;
    } faelle[] = {
        {zp(9999, 12, 31), "1", 5},
        {zp(1400, 1, 1), "-1", 13},
        {zp(2020, 1, 1), "2147483647", 5}, // would overflow the microsecond count
        {zp(2020, 1, 1), "-2147483648", 1},
        {zp(2020, 1, 1), "2147483647", 2},
        {zp(2020, 1, 1), "3000000000", 13}, // beyond 32 bits
        {zp(2020, 1, 1), "9223372036854775807", 13},
    };
    for (const auto& f : faelle) {
        const QOVDate ergebnis = verschiebeDatum(datum(f.von), zahl(f.n), f.einheit);
        EXPECT_TRUE(ergebnis.getZeitpunkt().is_not_a_date_time()) << f.n << " (" << f.einheit << ")";
        EXPECT_TRUE(ergebnis.istNichtAuswertbar());
    }
    // The largest 32-bit count of seconds still fits: 68 years.
    EXPECT_EQ(verschiebeDatum(datum(zp(1970, 1, 1)), zahl("2147483647"), 13).getZeitpunkt(),
              zp(2038, 1, 19, 3, 14, 7));
}

// The count runs from a to b and is negative when b lies earlier.
struct Differenz {
    pt::ptime a;
    pt::ptime b;
    std::int32_t einheit;
    std::int64_t erwartet;
};

// A month or year counts only once the shifted start reaches b. From 31.01.2020 one month leads to
// 29.02.2020, so 28.02.2020 still gives 0. From 28.02.2019 to 28.02.2020 there are 12 months but 0
// years, because only the year rule moves the start to the 29th. Days and smaller units divide the
// elapsed time and drop the remainder: 23:59:59 is 23 hours or 1439 minutes.
TEST(DatumsDifferenz, WholeUnitsBetweenTwoDates) {
    const Differenz faelle[] = {
        {zp(2020, 1, 1), zp(2021, 1, 1), 5, 366}, // 2020 is a leap year
        {zp(2019, 1, 1), zp(2020, 1, 1), 5, 365},
        {zp(2000, 1, 1), zp(2001, 1, 1), 5, 366},
        {zp(1900, 1, 1), zp(1901, 1, 1), 5, 365},
        {zp(2020, 2, 1), zp(2020, 3, 1), 5, 29},
        {zp(2020, 1, 1), zp(2020, 1, 2, 23, 59), 5, 1},
        {zp(2020, 1, 1), zp(2019, 12, 31), 5, -1},
        {zp(2020, 1, 1, 12), zp(2020, 1, 1, 11), 5, 0},
        {zp(2020, 1, 2), zp(2020, 1, 1, 1), 5, 0}, // -23 hours truncate toward zero
        {zp(2020, 1, 31), zp(2020, 2, 29), 2, 1},
        {zp(2020, 1, 31), zp(2020, 2, 28), 2, 0},
        {zp(2019, 2, 28), zp(2020, 2, 28), 2, 12},
        {zp(2019, 2, 28), zp(2020, 2, 28), 1, 0}, // 28.02.2019 plus one year is 29.02.2020
        {zp(2019, 2, 28), zp(2020, 2, 29), 1, 1},
        {zp(2020, 2, 29), zp(2021, 2, 28), 1, 1},
        {zp(2020, 6, 15), zp(2020, 1, 15), 2, -5},
        {zp(2021, 1, 1), zp(2020, 1, 1), 1, -1},
        {zp(2020, 3, 15), zp(2025, 3, 14), 1, 4},
        {zp(2020, 3, 15), zp(2025, 3, 14), 2, 59},
        {zp(2020, 1, 1), zp(2020, 1, 1, 23, 59, 59), 11, 23},
        {zp(2020, 1, 1), zp(2020, 1, 1, 23, 59, 59), 12, 1439},
        {zp(2020, 1, 1, 0, 0, 10), zp(2020, 1, 1), 13, -10},
        // 2^31 seconds after the epoch, the end of 32-bit time stamps: the count is 64-bit.
        {zp(1970, 1, 1), zp(2038, 1, 19, 3, 14, 8), 13, 2147483648LL},
        {zp(1970, 1, 1), zp(2038, 1, 19, 3, 14, 8), 7, 2147483648LL},
    };
    for (const Differenz& f : faelle) {
        EXPECT_TRUE(istZahl(datumsDifferenz(datum(f.a), datum(f.b), f.einheit), f.erwartet))
            << pt::to_simple_string(f.a) << " -> " << pt::to_simple_string(f.b) << " (" << f.einheit << ")";
    }
}

TEST(DatumsDifferenz, FlagsAndNotADate) {
    const QOVDate d = datum(zp(2020, 1, 1));
    // One undefined operand on either side is enough, even when it is uncertain as well.
    EXPECT_TRUE(datumDifferenz(QOVDate(zp(2020, 1, 1), true, true), d, 5).istNichtAuswertbar());
    EXPECT_TRUE(datumDifferenz(d, QOVDate(zp(2020, 1, 1), false, true), 5).istNichtAuswertbar());

    // The dates lie 366 days apart, yet an uncertain operand yields 0 with both "perhaps" flags,
    // as it does for components.
    const QOVRationalNumber unsicher = datumDifferenz(d, QOVDate(zp(2021, 1, 1), true, false), 5);
    EXPECT_FALSE(unsicher.istNichtAuswertbar());
    EXPECT_TRUE(unsicher.istVielleichtGroesser());
    EXPECT_TRUE(unsicher.istVielleichtKleiner());
    EXPECT_TRUE(unsicher == QOVRationalNumber(0, false, false, false));

    // Without flags, a missing date gives a definite 0, which cannot be told apart from two equal
    // dates.
    EXPECT_TRUE(istZahl(datumDifferenz(d, datum(pt::ptime(pt::not_a_date_time)), 5), 0));
}

} // namespace
} // namespace vindelrules_39_0
