/*
 * Shifts dates, measures the distance between them and reads their components, in a unit given by
 * a code; a code outside the five named ones counts as seconds. Each public function first settles
 * the cases without a usable value, so the helpers get real instants only. Years and months go
 * through calendar arithmetic in plusMonate, the shorter units through fixed spans of
 * microseconds. A helper reports a result outside the calendar as not-a-date, which
 * verschiebeDatum turns into an undetermined date.
 */
#include "vindelrules/values/DatumsArithmetik.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <limits>

namespace vindelrules_39_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace {

constexpr std::int64_t ERSTES_JAHR = 1400;
constexpr std::int64_t LETZTES_JAHR = 9999;
constexpr std::int64_t MIKRO_PRO_SEKUNDE = 1000000;

const pt::ptime& erstesInstant() {
    static const pt::ptime t(greg::date(ERSTES_JAHR, 1, 1));
    return t;
}

const pt::ptime& letztesInstant() {
    // One microsecond short of a full day, so 23:59:59.999999 on the last day.
    static const pt::ptime t(greg::date(LETZTES_JAHR, 12, 31),
                             pt::microseconds(86400 * MIKRO_PRO_SEKUNDE - 1));
    return t;
}

pt::ptime keinDatum() {
    return pt::ptime(pt::not_a_date_time);
}

// t plus m months; the day of the month is kept or cut to the target month's last day, or with
// zumMonatsende always set to it. Not-a-date outside the calendar's years.
pt::ptime plusMonate(const pt::ptime& t, std::int64_t m, bool zumMonatsende) {
    const greg::date d = t.date();
    // This is 120000 months, more than the calendar spans. Refusing larger shifts first keeps the
    // sum below from overflowing.
    const std::int64_t grenze = (LETZTES_JAHR + 1) * 12;
    if (m > grenze || m < -grenze)
        return keinDatum();
    // Months are counted from zero: 31 January 2023 plus 1 gives 2023 * 12 + 0 + 1 = 24277, hence
    // year 2023, remainder 1, month 2, and the day is cut to 28. A negative total yields no usable
    // month, but the year check returns before it is used.
    const std::int64_t gesamt = static_cast<std::int64_t>(d.year()) * 12 + (d.month() - 1) + m;
    const std::int64_t jahr = gesamt / 12;
    const int monat = static_cast<int>(gesamt % 12) + 1;
    if (jahr < ERSTES_JAHR || jahr > LETZTES_JAHR)
        return keinDatum();
    const int letzterTag = greg::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(jahr),
                                                                      static_cast<unsigned short>(monat));
    const int tag = zumMonatsende ? letzterTag : std::min<int>(d.day(), letzterTag);
    return pt::ptime(greg::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                                static_cast<unsigned short>(tag)),
                     t.time_of_day());
}

pt::ptime plusJahre(const pt::ptime& t, std::int64_t y) {
    const greg::date d = t.date();
    // A month's last day stays the last day: 28 February 2023 plus one year is 29 February 2024,
    // where plusMonate without the flag would give the 28th.
    return plusMonate(t, y * 12, d == d.end_of_month());
}

// t plus k spans of the given length in microseconds; not-a-date outside the calendar.
pt::ptime plusSpanne(const pt::ptime& t, std::int64_t k, std::int64_t spanne) {
    const std::int64_t ab = (t - erstesInstant()).total_microseconds();
    // Dividing the room left gives the number of whole spans that fit: with 36 hours left and
    // spans of a day that is 1, so k = 2 is refused.
    const std::int64_t bis = (letztesInstant() - t).total_microseconds();
    // |k * spanne| is compared without forming a product that could overflow.
    if (k > 0 && k > bis / spanne)
        return keinDatum();
    if (k < 0 && -k > ab / spanne)
        return keinDatum();
    return t + pt::microseconds(k * spanne);
}

pt::ptime verschiebe(const pt::ptime& t, std::int64_t k, std::int32_t einheit) {
    switch (einheit) {
    case EINHEIT_JAHR:
        return plusJahre(t, k);
    case EINHEIT_MONAT:
        return plusMonate(t, k, false);
    case EINHEIT_TAG:
        return plusSpanne(t, k, 86400 * MIKRO_PRO_SEKUNDE);
    case EINHEIT_STUNDE:
        return plusSpanne(t, k, 3600 * MIKRO_PRO_SEKUNDE);
    case EINHEIT_MINUTE:
        return plusSpanne(t, k, 60 * MIKRO_PRO_SEKUNDE);
    default:
        return plusSpanne(t, k, MIKRO_PRO_SEKUNDE);
    }
}

std::int64_t jahreZwischen(const pt::ptime& a, const pt::ptime& b) {
    // Swapping the arguments makes the count symmetric: an unfinished year is dropped in both
    // directions.
    if (b < a)
        return -jahreZwischen(b, a);
    std::int64_t n = static_cast<std::int64_t>(b.date().year()) - static_cast<std::int64_t>(a.date().year());
    // The difference of the year numbers is at most one too high: from 15 June 2020 to 14 June
    // 2023 it is 3, but three years lead to 15 June 2023, after b, so 2 remain.
    if (b < plusJahre(a, n))
        --n;
    return n;
}

std::int64_t monateZwischen(const pt::ptime& a, const pt::ptime& b) {
    if (b < a)
        return -monateZwischen(b, a);
    std::int64_t g = 12 * jahreZwischen(a, b);
    // a plus 12 whole years' months never lies after a plus those years, so the loop runs at
    // least once and at most twelve times.
    for (;;) {
        const pt::ptime t = plusMonate(a, g, false);
        // A step past the calendar's last year gives not-a-date, which has to end the search as
        // well.
        if (t.is_not_a_date_time() || t > b)
            break;
        ++g;
    }
    // The loop stops at the first count that overshoots. From 31 January to 1 March 2023, one
    // month gives 28 February and two give 31 March, so g is 2 and the answer 1.
    return g - 1;
}

QOVRationalNumber zahl(std::int64_t wert) {
    return QOVRationalNumber(wert, false, false, false);
}

} // namespace

QOVDate verschiebeDatum(const QOVDate& datum, const QOVRationalNumber& n, std::int32_t einheit) {
    if (datum.istNichtAuswertbar() || n.istNichtAuswertbar())
        return QOVDate(keinDatum(), false, true);
    // An empty date or an inexact number makes the outcome uncertain. The undetermined date below
    // carries exactly one of its two flags, depending on this.
    const bool unsicher = datum.istLeer() || n.istVielleichtGroesser() || n.istVielleichtKleiner();
    const QOVDate unbestimmt(keinDatum(), unsicher, !unsicher);
    if (datum.getZeitpunkt().is_special() || n.istUngueltig())
        return unbestimmt;
    const std::int64_t k = n.toLong();
    // The 32-bit range also keeps the helpers' k * 12 and -k free of overflow.
    if (k < std::numeric_limits<std::int32_t>::min() || k > std::numeric_limits<std::int32_t>::max())
        return unbestimmt;
    const pt::ptime ergebnis = verschiebe(datum.getZeitpunkt(), k, einheit);
    if (ergebnis.is_not_a_date_time())
        return unbestimmt;
    return QOVDate(ergebnis, unsicher, false);
}

QOVRationalNumber datumsDifferenz(const QOVDate& a, const QOVDate& b, std::int32_t einheit) {
    if (a.istNichtAuswertbar() || b.istNichtAuswertbar())
        return QOVRationalNumber::NICHT_AUSWERTBAR;
    // Asked before the test for special instants, so an empty date gives the uncertain null and
    // not the plain 0.
    if (a.istLeer() || b.istLeer())
        return QOVRationalNumber::NULL_UNSICHER;
    const pt::ptime& ta = a.getZeitpunkt();
    const pt::ptime& tb = b.getZeitpunkt();
    if (ta.is_special() || tb.is_special())
        return zahl(0);
    const std::int64_t mikro = (tb - ta).total_microseconds();
    const std::int64_t sekunden = mikro / MIKRO_PRO_SEKUNDE;
    switch (einheit) {
    case EINHEIT_JAHR:
        return zahl(jahreZwischen(ta, tb));
    case EINHEIT_MONAT:
        return zahl(monateZwischen(ta, tb));
    case EINHEIT_TAG:
        // Integer division cuts toward zero: 47 hours are 1 day, and -47 hours are -1.
        return zahl(mikro / (3600 * MIKRO_PRO_SEKUNDE) / 24);
    case EINHEIT_STUNDE:
        return zahl(sekunden / 3600);
    case EINHEIT_MINUTE:
        return zahl(sekunden / 60);
    default:
        return zahl(sekunden);
    }
}

QOVRationalNumber datumsKomponente(const QOVDate& datum, std::int32_t einheit) {
    if (datum.istNichtAuswertbar())
        return QOVRationalNumber::NICHT_AUSWERTBAR;
    if (datum.istLeer())
        return QOVRationalNumber::NULL_UNSICHER;
    const pt::ptime& t = datum.getZeitpunkt();
    if (t.is_special())
        return zahl(0);
    const pt::time_duration zeit = t.time_of_day();
    switch (einheit) {
    case EINHEIT_JAHR:
        return zahl(t.date().year());
    case EINHEIT_MONAT:
        return zahl(t.date().month());
    case EINHEIT_TAG:
        return zahl(t.date().day());
    case EINHEIT_STUNDE:
        return zahl(zeit.hours());
    case EINHEIT_MINUTE:
        return zahl(zeit.minutes());
    // Whole seconds within the minute; a fraction is dropped.
    default:
        return zahl(zeit.seconds());
    }
}

} // namespace vindelrules_39_0
