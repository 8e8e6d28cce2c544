#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <vector>

namespace vindelrules_39_0 {

class ValidationLogger;

// A period of two instants, both ends inclusive, as the period operators of the rules build it
// from the begin and the end of a date-range field. It keeps the run's validation logger only
// to hand it on; it neither owns nor calls it.
class DatumBereich {
public:
    // Throws std::runtime_error when begin or end is not a real instant.
    DatumBereich(const boost::posix_time::ptime& beginn, const boost::posix_time::ptime& ende,
                 const ValidationLogger* logger);

    // The begin does not lie after the end.
    bool istGueltig() const;
    // Both ranges are valid and share at least one instant.
    bool ueberschneidet(const DatumBereich& anderer) const;
    // ueberschneidet holds for some element, tried in list order.
    bool ueberschneidetEinen(const std::vector<DatumBereich>& liste) const;

    const boost::posix_time::ptime& getBeginn() const { return beginn_; }
    const boost::posix_time::ptime& getEnde() const { return ende_; }
    const ValidationLogger* getLogger() const { return logger_; }

private:
    boost::posix_time::ptime beginn_;
    boost::posix_time::ptime ende_;
    const ValidationLogger* logger_;
};

} // namespace vindelrules_39_0
