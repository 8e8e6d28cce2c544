/*
 * Checks date ranges built from two instants: which instants the constructor refuses, when two
 * ranges overlap, and how a reversed range behaves. A second type that selects the beginning or
 * the end of a range is checked for its index and month text.
 */
#include "vindelrules/values/DatumBereich.h"
#include "vindelrules/values/DatumBereichTeil.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

pt::ptime zp(int j, int m, int t) {
    return pt::ptime(greg::date(j, m, t));
}

DatumBereich bereich(const pt::ptime& von, const pt::ptime& bis) {
    return DatumBereich(von, bis, nullptr);
}

TEST(DatumBereich, RefusesInstantsThatAreNoDates) {
    const pt::ptime keins(pt::not_a_date_time);
    // Each end is invalid once while the other is a proper date, so a check of just one end would
    // not pass.
    for (const auto& [von, bis] : {std::pair{keins, zp(2020, 1, 1)}, std::pair{zp(2020, 1, 1), keins}}) {
        try {
            bereich(von, bis);
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(
                e.what(),
                "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
        }
    }
}

// March and April share only the 31st and overlap; April ends the day before May begins and does
// not. In the list call, May meets only the third range, on 31 May, so the search has to go past
// the first two.
TEST(DatumBereich, OverlapIncludesBothEnds) {
    const DatumBereich maerz = bereich(zp(2020, 3, 1), zp(2020, 3, 31));
    const DatumBereich april = bereich(zp(2020, 3, 31), zp(2020, 4, 30));
    const DatumBereich mai = bereich(zp(2020, 5, 1), zp(2020, 5, 31));
    const DatumBereich tag = bereich(zp(2020, 3, 15), zp(2020, 3, 15));

    EXPECT_TRUE(maerz.istGueltig());
    EXPECT_TRUE(tag.istGueltig());
    EXPECT_TRUE(maerz.ueberschneidet(april));
    EXPECT_TRUE(april.ueberschneidet(maerz));
    EXPECT_TRUE(maerz.ueberschneidet(tag));
    EXPECT_FALSE(maerz.ueberschneidet(mai));
    EXPECT_FALSE(mai.ueberschneidet(april));

    EXPECT_TRUE(mai.ueberschneidetEinen({maerz, april, bereich(zp(2020, 5, 31), zp(2020, 6, 30))}));
    EXPECT_FALSE(mai.ueberschneidetEinen({maerz, april}));
    EXPECT_FALSE(mai.ueberschneidetEinen({}));
}

// Comparing the ends alone would not do: 31 December <= 31 December and 1 January <= 1 January
// both hold against the full year, which would count as an overlap. The reversed range must
// therefore be ruled out separately, on either side of the call.
TEST(DatumBereich, ReversedRangeOverlapsNothing) {
    const DatumBereich rueckwaerts = bereich(zp(2020, 12, 31), zp(2020, 1, 1));
    const DatumBereich jahr = bereich(zp(2020, 1, 1), zp(2020, 12, 31));
    EXPECT_FALSE(rueckwaerts.istGueltig());
    EXPECT_FALSE(rueckwaerts.ueberschneidet(jahr));
    EXPECT_FALSE(jahr.ueberschneidet(rueckwaerts));
    EXPECT_FALSE(rueckwaerts.ueberschneidet(rueckwaerts));
}

TEST(DatumBereichTeil, BeginAndEndSelectors) {
    EXPECT_EQ(DatumBereichTeil(true), DatumBereichTeil::BEGINN);
    EXPECT_EQ(DatumBereichTeil(false), DatumBereichTeil::ENDE);
    EXPECT_NE(DatumBereichTeil::BEGINN, DatumBereichTeil::ENDE);
    EXPECT_EQ(DatumBereichTeil::BEGINN.getIndex(), 0);
    EXPECT_EQ(DatumBereichTeil::ENDE.getIndex(), 1);
    EXPECT_EQ(DatumBereichTeil::BEGINN.getMonatsText(), "01");
    EXPECT_EQ(DatumBereichTeil(false).getMonatsText(), "12");
}

} // namespace
} // namespace vindelrules_39_0
