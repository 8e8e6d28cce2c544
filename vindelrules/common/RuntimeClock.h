#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace vindelrules_39_0 {

// The one place where the rules runtime reads the wall clock. Everything that
// depends on "today" (reference dates, the current year of verifiers) asks this
// class, so that a test can fix the day with a RuntimeClock::Fixed guard.
class RuntimeClock {
public:
    // Local date and time, or the fixed instant while a Fixed guard is alive.
    static boost::posix_time::ptime localNow();
    static boost::gregorian::date today() { return localNow().date(); }

    // Fixes "now" for its lifetime; guards nest and restore the previous state.
    class Fixed {
    public:
        explicit Fixed(boost::posix_time::ptime instant);
        ~Fixed();
        Fixed(const Fixed&) = delete;
        Fixed& operator=(const Fixed&) = delete;

    private:
        boost::posix_time::ptime previous_;
        bool hadPrevious_;
    };
};

} // namespace vindelrules_39_0
