/*
 * Holds an index sequence, which keeps short contents inline and longer ones on the heap, to the
 * behaviour of std::vector<int>. The tests build both from the same values, apply the same
 * operation and compare them through one helper that reads every accessor. A table of cases serves
 * construction, order and hashing, while a short and a long sample drive writing, copying and
 * moving across both kinds of storage.
 */
#include "vindelrules/identifiers/IdentifierHash.h"
#include "vindelrules/identifiers/IndexFolge.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace vindelrules_39_0;

namespace {

using Vektor = std::vector<int>;

// Sequences on both sides of the inline room, with shared prefixes, negative
// values and the extremes of int, so that every pair tells order from length.
const std::vector<Vektor>& faelle() {
    // Built once on first use and returned by reference, because the order test walks the table
    // against itself, 256 pairs in all.
    static const std::vector<Vektor> alle = {
        {},
        {0},
        {-1},
        {1},
        {1, 0},
        {1, 2},
        {1, 2, 3},
        {1, 2, 3, 4},
        {1, 2, 3, 4, 0},
        {1, 2, 3, 4, 5},
        {1, 2, 3, 5},
        {1, 2, 4},
        {2},
        {-2147483647 - 1, 5},
        {2147483647, -3, 0, 0, 0, 0, 0, 7},
        {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
    };
    return alle;
}

// The sequence holds exactly the vector's values, read through every accessor.
void erwarteGleich(const IndexFolge& folge, const Vektor& vektor) {
    // A wrong size must end the helper here, as the loop below would read past the end of the
    // sequence. The assertion leaves only this helper, not the calling test.
    ASSERT_EQ(folge.size(), vektor.size());
    EXPECT_EQ(folge.empty(), vektor.empty());
    EXPECT_EQ(folge.end() - folge.begin(), static_cast<std::ptrdiff_t>(vektor.size()));
    EXPECT_EQ(folge.begin(), folge.data());
    for (std::size_t i = 0; i < vektor.size(); ++i) {
        EXPECT_EQ(folge[i], vektor[i]) << "position " << i;
        EXPECT_EQ(folge.data()[i], vektor[i]) << "position " << i;
    }
    // front and back have no meaning on an empty sequence.
    if (!vektor.empty()) {
        EXPECT_EQ(folge.front(), vektor.front());
        EXPECT_EQ(folge.back(), vektor.back());
    }
    EXPECT_EQ(static_cast<Vektor>(folge), vektor);
}

// Both a sequence that fits the inline room and one on the heap.
const Vektor kurz = {3, -1, 4};
// The pair is used in all combinations below, so that storage is taken over, replaced and released
// in both directions.
const Vektor lang = {2, 7, 1, 8, 2, 8, 1, 8};

} // namespace

TEST(IndexFolge, EveryWayOfBuildingHoldsTheValues) {
    for (const Vektor& v : faelle()) {
        SCOPED_TRACE(::testing::PrintToString(v));
        erwarteGleich(IndexFolge(v), v);
        erwarteGleich(IndexFolge(std::span<const int>(v)), v);
        // For the empty case the two pointers are equal and may be null, which must still give an
        // empty sequence.
        erwarteGleich(IndexFolge(v.data(), v.data() + v.size()), v);
    }
    erwarteGleich(IndexFolge{}, {});
    // Braces with one number mean one element of value 5, not five elements.
    erwarteGleich(IndexFolge{5}, {5});
    erwarteGleich(IndexFolge{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6});
}

TEST(IndexFolge, EqualityAndOrderAreThoseOfVector) {
    for (const Vektor& a : faelle())
        for (const Vektor& b : faelle()) {
            SCOPED_TRACE(::testing::PrintToString(a) + " vs " + ::testing::PrintToString(b));
            const IndexFolge fa(a);
            const IndexFolge fb(b);
            EXPECT_EQ(fa == fb, a == b);
            EXPECT_EQ(fa != fb, a != b);
            EXPECT_EQ(fa < fb, a < b);
            EXPECT_EQ(fa <= fb, a <= b);
            EXPECT_EQ(fa > fb, a > b);
            EXPECT_EQ(fa >= fb, a >= b);
            // Against a vector on either side, as the callers that hold one compare.
            EXPECT_EQ(fa == b, a == b);
            EXPECT_EQ(a < fb, a < b);
        }
}

// An index list must hash alike in either type, or a key stored under one could not be found
// through the other.
TEST(IndexFolge, HashesAsTheVectorOfTheSameValues) {
    for (const Vektor& v : faelle())
        EXPECT_EQ(hashFolge(IndexFolge(v)), hashFolge(v)) << ::testing::PrintToString(v);
}

TEST(IndexFolge, GrowsAndShrinksAcrossTheInlineRoom) {
    IndexFolge folge;
    Vektor vektor;
    // Comparing after each step catches the switch from inline room to heap at whatever length it
    // happens. The values run from -7 to 50, so a lost or swapped element shows.
    for (int i = 0; i < 20; ++i) {
        folge.push_back(i * 3 - 7);
        vektor.push_back(i * 3 - 7);
        erwarteGleich(folge, vektor);
    }
    while (!vektor.empty()) {
        folge.pop_back();
        vektor.pop_back();
        erwarteGleich(folge, vektor);
    }
    // Reserving on an emptied sequence adds room but no elements, and the next push must land at
    // position 0.
    folge.reserve(50);
    erwarteGleich(folge, {});
    folge.push_back(9);
    erwarteGleich(folge, {9});
}

TEST(IndexFolge, WritesThroughIndexAndAt) {
    for (const Vektor& v : {kurz, lang}) {
        IndexFolge folge(v);
        Vektor erwartet = v;
        folge[0] = 42;
        folge.at(v.size() - 1) = -42;
        erwartet.front() = 42;
        erwartet.back() = -42;
        erwarteGleich(folge, erwartet);
        // The position equal to the size is the first invalid one, and at has to check it for both
        // kinds of storage.
        EXPECT_THROW(folge.at(v.size()), std::out_of_range);
    }
}

TEST(IndexFolge, CopiesAndMovesKeepTheValuesAndMovesLeaveTheSourceEmpty) {
    for (const Vektor& quelle : {kurz, lang}) {
        // Onto an empty, a short and a long target, so the assignment also meets a target that
        // already has heap storage to reuse or release.
        for (const Vektor& ziel : {Vektor{}, kurz, lang}) {
            SCOPED_TRACE(::testing::PrintToString(quelle) + " onto " + ::testing::PrintToString(ziel));

            const IndexFolge original(quelle);
            const IndexFolge kopie(original);
            erwarteGleich(kopie, quelle);
            erwarteGleich(original, quelle);

            IndexFolge kopiertZiel(ziel);
            kopiertZiel = original;
            erwarteGleich(kopiertZiel, quelle);
            erwarteGleich(original, quelle);

            IndexFolge verschiebeQuelle(quelle);
            IndexFolge verschoben(std::move(verschiebeQuelle));
            erwarteGleich(verschoben, quelle);
            // The source must be empty after the move, not merely valid, and still accept a new
            // value. If it kept its size or its pointer, two objects would claim the same heap
            // storage.
            EXPECT_TRUE(verschiebeQuelle.empty());
            verschiebeQuelle = IndexFolge(ziel);
            erwarteGleich(verschiebeQuelle, ziel);

            IndexFolge zuweisQuelle(quelle);
            IndexFolge verschobenZiel(ziel);
            verschobenZiel = std::move(zuweisQuelle);
            erwarteGleich(verschobenZiel, quelle);
            EXPECT_TRUE(zuweisQuelle.empty());
            // A push into the emptied source shows that its size and room were reset together.
            zuweisQuelle.push_back(5);
            erwarteGleich(zuweisQuelle, {5});

            // The copy owns its values: writing to it leaves the original alone.
            IndexFolge getrennt(original);
            getrennt[0] = 1000;
            erwarteGleich(original, quelle);
        }
    }
}

TEST(IndexFolge, AssigningToItselfKeepsTheValues) {
    for (const Vektor& v : {kurz, lang}) {
        IndexFolge folge(v);
        IndexFolge& selbst = folge;
        folge = selbst;
        erwarteGleich(folge, v);
        // A move otherwise empties its source, so moving onto itself needs a case of its own, or
        // the values would be lost.
        folge = std::move(selbst);
        erwarteGleich(folge, v);
    }
}
