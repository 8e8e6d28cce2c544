#include "FakeIterationsDaten.h"

#include "vindelrules/identifiers/IterationInterval.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace vindelrules_39_0;
using iteration_test::FakePraefixTabelle;

namespace {

// A range wider than the signed difference of its bounds: the width saturates instead of
// wrapping, so the interval still counts as large and gets the table.
TEST(IterationReview, AnOverlyWideRangeCountsAsLargeInsteadOfWrapping) {
    constexpr long ganzOben = std::numeric_limits<long>::max();
    constexpr long ganzUnten = std::numeric_limits<long>::min();
    FakePraefixTabelle tabelle;
    IterationInterval weit({-2, 0}, {-2, ganzOben});
    weit.setzeDimensionstabelle(&tabelle);
    EXPECT_EQ(weit.getDimensionstabelle(), &tabelle);
    EXPECT_EQ(weit.anzahlTupel(), std::numeric_limits<std::int64_t>::max());

    IterationInterval ganz({ganzUnten}, {ganzOben});
    ganz.setzeDimensionstabelle(&tabelle);
    EXPECT_EQ(ganz.getDimensionstabelle(), &tabelle);
    EXPECT_EQ(ganz.anzahlTupel(), std::numeric_limits<std::int64_t>::max());
}

} // namespace
