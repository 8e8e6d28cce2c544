/*
 * Checks that the default validation mode is one shared object with fixed settings, and that its
 * reference time stays put when the clock is pinned to a later date.
 */
#include "vindelrules/formats/WertuebertragungsVorgaben.h"

#include "vindelrules/common/RuntimeClock.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

TEST(WertuebertragungsVorgaben, DefaultModeFixedAtLoading) {
    const ValidierungsModus& modus = wertuebertragungsModus();
    // Compares addresses, not contents: both calls must hand back the same object.
    EXPECT_EQ(&modus, &wertuebertragungsModus());
    EXPECT_EQ(modus.pruefungsart, Pruefungsart::GESAMT_PRUEFUNG);
    EXPECT_EQ(modus.regelart, Regelart::ALLE);
    EXPECT_EQ(modus.defdatenSteuernummer, nullptr);
    EXPECT_TRUE(modus.darstellung.istLeer());
    // A fixed clock after loading does not move the reference time.
    const RuntimeClock::Fixed spaeter(boost::posix_time::ptime(boost::gregorian::date(2099, 1, 1)));
    EXPECT_LT(wertuebertragungsModus().aktuellesDatumFuerTest, RuntimeClock::localNow());
    EXPECT_TRUE(keineApplikationsBedingungen().empty());
}

} // namespace
} // namespace vindelrules_39_0
