/*
 * Serves the local time from the system clock, or from one mutex-guarded instant shared by all
 * threads while a guard has fixed it.
 */
#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <mutex>

namespace vindelrules_39_0 {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    boost::posix_time::ptime instant;
};

ClockState& state() {
    static ClockState s;
    return s;
}

} // namespace

boost::posix_time::ptime RuntimeClock::localNow() {
    ClockState& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fixed)
            return s.instant;
    }
    return boost::posix_time::microsec_clock::local_time();
}

RuntimeClock::Fixed::Fixed(boost::posix_time::ptime instant) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The destructor writes this state back, so nested guards must end in reverse order; ending
    // the outer one first would leave the clock fixed at its instant.
    previous_ = s.instant;
    hadPrevious_ = s.fixed;
    s.fixed = true;
    s.instant = instant;
}

RuntimeClock::Fixed::~Fixed() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixed = hadPrevious_;
    s.instant = previous_;
}

} // namespace vindelrules_39_0
