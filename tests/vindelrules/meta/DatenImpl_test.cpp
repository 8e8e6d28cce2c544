/*
 * Checks DatenImpl as a store of values by name, indices and a further number, all of which must
 * match to find a value. An unknown occurrence reads as an empty string, and a second value for a
 * known one is ignored.
 */
#include "vindelrules/meta/DatenImpl.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vindelrules_39_0;

namespace {

TEST(DatenImplTest, ValuesByOccurrenceFirstValueStays) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("F", {1, 2}, -2), "erster");
    daten.addWert(RtExternalIdentifier("F", {1, 2}, -2), "zweiter");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("F", {1, 2}, -2)), "erster");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("F", {1, 2}, 1)), "");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("F", {1, 3}, -2)), "");
}

TEST(DatenImplTest, IteratorWalksEveryPairOnce) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("B", {1, 1}, -2), "b");
    daten.addWert(RtExternalIdentifier("A", {2, 1}, -2), "a");
    // The caller owns the iterator returned by createIterator and must delete it.
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    std::string gesehen;
    for (; it->hasNext(); it->next())
        gesehen += it->getIdentifier().getName() + "=" + it->getWert() + ";";
    // The order follows the identifiers, not the insertion: B was added first.
    EXPECT_EQ(gesehen, "A=a;B=b;");
}

TEST(DatenImplTest, PathTextOfAnOccurrence) {
    const DatenImpl daten;
    struct Fall {
        RtExternalIdentifier id;
        const char* text;
    };
    // With too few indices the last one goes to the last part: {1, 3} on A/B/C gives A[1], B[] and
    // C[3]. A further number of -2 prints as empty brackets.
    const Fall faelle[] = {
        {RtExternalIdentifier("A/B/C", {1, 2, 3}, 5), "/[5]/A[1]/B[2]/C[3]"},
        {RtExternalIdentifier("F", {1}, -2), "/[]/F[1]"},
        {RtExternalIdentifier("A/B/C", {1, 3}, -2), "/[]/A[1]/B[]/C[3]"},
        {RtExternalIdentifier("F", {}, -2), "/[]/F[]"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(daten.getPfadName(f.id), f.text);
}

} // namespace
