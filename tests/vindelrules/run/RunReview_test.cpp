/*
 * Runs the formal check on values that arrive with external USB numbers and then reads the
 * resulting store. External numbers are replaced by consecutive internal ones, so 3 and 7 become 1
 * and 2, and the enclosing groups must follow the same renumbering. Metadata and data have to be
 * in place before formal() is called.
 */
#include "ValidationCommandTestbasis.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// Without unique field names the formal check stores the enclosing groups of every accepted
// value; they must carry the same internal USB number as the field they came from.
TEST(RunReview, GroupsOfRenumberedUsbFieldsCarryTheInternalUsbNumber) {
    Lauf lauf;
    lauf.modul.meta.feldnamenEindeutig = false;
    lauf.modul.meta.container["/USB"].maxIndices = {1};
    lauf.modul.meta.container["/USB/Feld"].maxIndices = {1};
    lauf.daten.mit("9000001", {1, 1}, "a", 3).mit("9000001", {1, 1}, "b", 7);
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    // Stops the test if the renumbering itself failed, since the group checks below depend on it.
    ASSERT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 2)), "b");
    EXPECT_EQ(store.getMaxUsb(), 2);
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 1)));
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 2)));
    EXPECT_FALSE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 7)));
    EXPECT_EQ(store.getMaxUsbVon({"USB"}), 2);
    EXPECT_EQ(store.externeNummer(RtInternalIdentifier("/USB/Feld", {1}, 2)), 7);
}

TEST(RunReview, GroupsOfAUsbWithItsIndexValueFindTheIndexNumberWithoutAMissingMark) {
    Lauf lauf;
    lauf.modul.meta.feldnamenEindeutig = false;
    lauf.modul.meta.usbIndexFelder = {"9000001"};
    lauf.modul.meta.container["/USB"].maxIndices = {1};
    lauf.modul.meta.container["/USB/Feld"].maxIndices = {1};
    // The value 5 and the external number 3 differ, so the last check shows that externeNummer
    // returns 3 and not the index value.
    lauf.daten.mit("9000001", {1, 1}, "5", 3);
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    ASSERT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 1)), "5");
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 1)));
    EXPECT_FALSE(store.fehltUsbIndexWert());
    EXPECT_EQ(store.getMaxUsb(), 1);
    EXPECT_EQ(store.externeNummer(RtInternalIdentifier("/USB/Feld", {1}, 1)), 3);
}

} // namespace
} // namespace vindelrules_39_0
