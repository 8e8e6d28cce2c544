#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace vindelrules_39_0 {

// A date value of a rule: an instant in microseconds (not-a-date-time for a date
// that is not known), whether the field was empty (or the date rests on a partly
// known date) and whether its content is not evaluable.
class QOVDate {
public:
    QOVDate(boost::posix_time::ptime zeitpunkt, bool leer, bool nichtAuswertbar)
        : zeitpunkt(zeitpunkt), leer(leer), nichtAuswertbar(nichtAuswertbar) {}
    virtual ~QOVDate();
    QOVDate(const QOVDate&) = default;
    QOVDate& operator=(const QOVDate&) = default;

    // The instants alone are compared (two not-a-date-times are equal); the
    // flags are not looked at.
    bool operator==(const QOVDate& b) const { return zeitpunkt == b.zeitpunkt; }

    const boost::posix_time::ptime& getZeitpunkt() const { return zeitpunkt; }
    bool istLeer() const { return leer; }
    bool istNichtAuswertbar() const { return nichtAuswertbar; }

private:
    boost::posix_time::ptime zeitpunkt;
    bool leer;
    bool nichtAuswertbar;
};

} // namespace vindelrules_39_0
