/*
 * Exercises field references in text form and the rules that derive required fields from fields
 * already present. A reference is parsed into a name, indices and a zusatz, and zuIdentifier fills
 * its open -1 positions. MetaLokalePflichtInfo takes trigger and required references, finds the
 * interval for the open positions from the given set of identifiers, and puts the resulting
 * required fields into the caller's set.
 */
#include "FakeMetaDaten.h"

#include "vindelrules/identifiers/FeldReferenz.h"
#include "vindelrules/identifiers/MetaLokalePflichtInfo.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace vindelrules_39_0;

namespace {

using Menge = std::set<RtInternalIdentifier>;

RtInternalIdentifier feld(const std::string& name, std::vector<int> indizes, int usb = -2) {
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

class LokalePflichtTest : public ::testing::Test {
protected:
    LokalePflichtTest() {
        meta.felder["3001401"] = {"/USt2A/G/3001401", {1, 99}};
        meta.felder["3001402"] = {"/USt2A/G/3001402", {1, 99}};
    }

    // The defaults leave the first range empty and limit the last index to 1 to 99, matching the
    // sizes registered in the constructor.
    MetaLokalePflichtInfo spec(const std::string& ausloeser, const std::string& pflicht,
                               const std::string& erster = "", const std::string& letzter = "1-99") const {
        return MetaLokalePflichtInfo(&meta, {parseFeldReferenz(ausloeser)}, {parseFeldReferenz(pflicht)},
                                     erster, letzter);
    }

    FakeMetaDaten meta;
};

} // namespace

TEST(FeldReferenz, ParsesBothForms) {
    const FeldReferenz einfach = parseFeldReferenz("3001401[1,-1]");
    EXPECT_EQ(einfach.name, "3001401");
    EXPECT_EQ(einfach.indizes, (std::vector<int>{1, -1}));
    // With a single bracket pair zusatz is 1; with two pairs, the first one supplies it.
    EXPECT_EQ(einfach.zusatz, 1);

    const FeldReferenz mitZusatz = parseFeldReferenz("3001401[-1][1,-1]");
    EXPECT_EQ(mitZusatz.zusatz, -1);
    EXPECT_EQ(mitZusatz.indizes, (std::vector<int>{1, -1}));

    // A malformed number and missing brackets raise different types, which share only
    // std::exception as a base, so a handler for one misses the other.
    EXPECT_THROW(parseFeldReferenz("3001401[1,x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseFeldReferenz("3001401"), std::invalid_argument);
}

TEST(FeldReferenz, ZuIdentifierFillsOpenPositionsAndTheUsb) {
    FeldReferenz referenz = parseFeldReferenz("3001401[1,-1]");
    // The fixed 1 ignores the tuple's 2, and the open position takes 7. The 5 has no effect until
    // zusatz is -1.
    EXPECT_EQ(zuIdentifier(referenz, {2, 7}, 5), feld("3001401", {1, 7}));
    // The tuple has no second entry, so the position stays open.
    EXPECT_EQ(zuIdentifier(referenz, {2}, 5), feld("3001401", {1, -1}));
    referenz.zusatz = -1;
    EXPECT_EQ(zuIdentifier(referenz, {2, 7}, 5), feld("3001401", {1, 7}, 5));
    // An USB of 0 falls back to -2.
    EXPECT_EQ(zuIdentifier(referenz, {2, 7}, 0), feld("3001401", {1, 7}));
}

TEST_F(LokalePflichtTest, RequiredFieldsOfTheTriggeredRow) {
    Menge ergebnis;
    spec("3001401[1,-1]", "3001402[1,-1]").pflichtfelderFuer({feld("3001401", {1, 4})}, 0, ergebnis);
    EXPECT_EQ(ergebnis, (Menge{feld("3001402", {1, 4})}));

    ergebnis.clear();
    // The reference asks for instance 2 but the field is in instance 1, so nothing is required.
    spec("3001401[2,-1]", "3001402[2,-1]").pflichtfelderFuer({feld("3001401", {1, 4})}, 0, ergebnis);
    EXPECT_TRUE(ergebnis.empty());
}

TEST_F(LokalePflichtTest, SpecWithoutOpenPositionsIsEvaluatedOnce) {
    const MetaLokalePflichtInfo info = spec("3001401[1,3]", "3001402[1,3]");
    std::vector<long> von, bis;
    // Without open positions the interval is the single dummy dimension 1 to 1, unrelated to the
    // indices {1, 3}; it exists to make the evaluation run once.
    info.intervallFuer({feld("3001401", {1, 3})}, von, bis);
    EXPECT_EQ(von, (std::vector<long>{1}));
    EXPECT_EQ(bis, (std::vector<long>{1}));
    Menge ergebnis;
    info.pflichtfelderFuer({feld("3001401", {1, 3})}, 0, ergebnis);
    EXPECT_EQ(ergebnis, (Menge{feld("3001402", {1, 3})}));
}

TEST_F(LokalePflichtTest, IntervalTakesTheSmallestFittingIndex) {
    const MetaLokalePflichtInfo info = spec("3001401[1,-1]", "3001402[1,-1]");
    EXPECT_EQ(info.getOffenePositionen(), (std::set<unsigned>{1}));
    std::vector<long> von, bis;
    // Of rows 5 and 3 the smaller one is used for both bounds, whatever their order.
    info.intervallFuer({feld("3001401", {1, 5}), feld("3001401", {1, 3})}, von, bis);
    EXPECT_EQ(von, (std::vector<long>{1, 3}));
    EXPECT_EQ(bis, (std::vector<long>{1, 3}));
    // A last index outside the last range does not fit.
    info.intervallFuer({feld("3001401", {1, 100})}, von, bis);
    EXPECT_EQ(von, (std::vector<long>{1, -9}));
}

TEST_F(LokalePflichtTest, EmptySetIsMatchedAtTheMarker) {
    Menge ergebnis;
    // Unlike a set whose fields do not fit, an empty set still yields a required field, placed at
    // row -9.
    spec("3001401[1,-1]", "3001402[1,-1]").pflichtfelderFuer({}, 0, ergebnis);
    EXPECT_EQ(ergebnis, (Menge{feld("3001402", {1, -9})}));
}

TEST(MetaLokalePflichtInfo, RangeTexts) {
    const FakeMetaDaten meta;
    const MetaLokalePflichtInfo info(&meta, {}, {}, "", "2-7");
    // An empty text gives the range 0 to 0.
    EXPECT_EQ(info.getErsterBereich(), (IndexBereich{0, 0}));
    EXPECT_EQ(info.getLetzterBereich(), (IndexBereich{2, 7}));
    EXPECT_THROW(MetaLokalePflichtInfo(&meta, {}, {}, "x-1", ""), boost::bad_lexical_cast);
    // A number without a dash is no range and is rejected with another type than the unreadable
    // number above.
    EXPECT_THROW(MetaLokalePflichtInfo(&meta, {}, {}, "5", ""), std::invalid_argument);
}
