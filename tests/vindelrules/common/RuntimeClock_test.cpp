/*
 * Checks that RuntimeClock::Fixed sets the time only while the guard lives: an inner guard
 * replaces the instant of the outer one, its end brings that instant back, and after the outermost
 * guard the real clock counts again.
 */
#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

using namespace vindelrules_39_0;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(RuntimeClock, FixedGuardsNestAndRestore) {
    const ptime first = time_from_string("2020-06-01 12:00:00");
    const ptime second = time_from_string("2021-01-31 00:00:00");
    {
        RuntimeClock::Fixed outer(first);
        EXPECT_EQ(RuntimeClock::localNow(), first);
        {
            RuntimeClock::Fixed inner(second);
            EXPECT_EQ(RuntimeClock::today(), boost::gregorian::date(2021, 1, 31));
        }
        EXPECT_EQ(RuntimeClock::localNow(), first);
    }
    // Back on the real clock: certainly later than the fixed instants.
    EXPECT_GT(RuntimeClock::localNow(), second);
}
