/*
 * Checks a table that answers whether a prefix of index tuples has been stored. A stored tuple
 * starts with the identifier's usb value, followed by its indices, and -4 in a query is a
 * wildcard. The first tests fix single rules by hand, among them that the order of storing and
 * asking must not matter. The last one sends the same random sequence of calls to the table and to
 * a simple model and compares every answer.
 */
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/run/DimensionTable.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

using namespace vindelrules_39_0;

namespace {

// The usb defaults to -2, which is why the queries in the handwritten tests start with -2.
RtInternalIdentifier vorkommen(std::vector<int> indizes, int usb = -2) {
    return RtInternalIdentifier("3001401", std::move(indizes), usb);
}

} // namespace

TEST(DimensionTable, HoldsEveryPrefixOfTheStoredTuples) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({1, 1}));
    tabelle.addIdentifier(vorkommen({1, 3}));
    tabelle.addIdentifier(vorkommen({1, 3}));
    // Two indices plus the leading usb value make three levels; adding {1, 3} twice changes
    // nothing.
    EXPECT_EQ(tabelle.anzahlEbenen(), 3u);
    EXPECT_TRUE(tabelle.containsExact({-2}));
    EXPECT_TRUE(tabelle.containsExact({-2, 1}));
    EXPECT_TRUE(tabelle.containsExact({-2, 1, 3}));
    EXPECT_FALSE(tabelle.containsExact({-2, 1, 2}));
    EXPECT_FALSE(tabelle.containsExact({-2, 2}));
    // A query longer than the stored tuples fails, and so does the empty one below, although it
    // would formally be a prefix of everything.
    EXPECT_FALSE(tabelle.containsExact({-2, 1, 3, 1}));
    EXPECT_FALSE(tabelle.containsExact({}));
    // Position -1 asks for no wildcard, so this behaves like containsExact.
    EXPECT_TRUE(tabelle.containsPrefix({-2, 1, 3}, -1));
}

TEST(DimensionTable, EmptyTableAnswersFalse) {
    DimensionTable tabelle;
    EXPECT_FALSE(tabelle.containsExact({-2}));
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 1}, 0));
}

TEST(DimensionTable, WildcardAtTheSemanticPosition) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({4, 1}));
    tabelle.addIdentifier(vorkommen({7, 2}));
    // Position 0 counts the indices after the usb value, so the wildcard is element 1 of the
    // query. It covers the 4 of {-2, 4, 1} here and the 7 of {-2, 7, 2} in the next line.
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 1}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 2}, 0));
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 3}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4}, 0));
    // Exact prefixes still answer as before.
    EXPECT_TRUE(tabelle.containsExact({-2, 4, 1}));
    // 4 and 2 are both stored, but in different tuples; the wildcard lookups must not have mixed
    // them.
    EXPECT_FALSE(tabelle.containsExact({-2, 4, 2}));
}

TEST(DimensionTable, OccurrencesAddedAfterTheFirstSemanticLookupAreFound) {
    DimensionTable tabelle;
    tabelle.addIdentifier(vorkommen({4, 1}));
    // This lookup makes position 0 known to the table while the tuple with 5 is still missing. An
    // answer prepared at this point must be extended by later additions.
    EXPECT_FALSE(tabelle.containsPrefix({-2, -4, 5}, 0));
    tabelle.addIdentifier(vorkommen({9, 5, 2}));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 5}, 0));
    EXPECT_TRUE(tabelle.containsPrefix({-2, -4, 5, 2}, 0));

    // Also when the position was asked for before anything was stored.
    DimensionTable leer;
    EXPECT_FALSE(leer.containsPrefix({-2, -4, 1}, 0));
    leer.addIdentifier(vorkommen({3, 1}));
    EXPECT_TRUE(leer.containsPrefix({-2, -4, 1}, 0));
}

namespace {

// The table's contract written out plainly: every prefix of every tuple, and at each position
// asked for, every variant with the wildcard there, whether the tuple came before or after.
class PraefixModell {
public:
    void add(const std::vector<long>& tupel) { tupel_.push_back(tupel); }
    // The prefix is taken by value because the wildcard may be written into it. The position is
    // remembered for good, so a later query with position -1 can still match a -4 there.
    bool containsPrefix(std::vector<long> praefix, int position) {
        if (position >= 0) {
            const std::size_t p = static_cast<std::size_t>(position) + 1;
            positionen_.insert(p);
            // The wildcard is put in only if another element follows. At position 0, {-2, 4, 1}
            // becomes {-2, -4, 1}, but {-2, 4} keeps its 4 and is looked up exactly.
            if (p + 1 < praefix.size())
                praefix[p] = -4;
        }
        for (const std::vector<long>& tupel : tupel_)
            if (passt(tupel, praefix))
                return true;
        return false;
    }

private:
    bool passt(const std::vector<long>& tupel, const std::vector<long>& praefix) const {
        if (praefix.empty() || praefix.size() > tupel.size())
            return false;
        for (std::size_t i = 0; i < praefix.size(); ++i)
            if (praefix[i] != tupel[i] && !(praefix[i] == -4 && positionen_.count(i) != 0))
                return false;
        return true;
    }

    std::vector<std::vector<long>> tupel_;
    std::set<std::size_t> positionen_;
};

} // namespace

TEST(DimensionTable, AnswersAsThePlainModelWhileTuplesAndPositionsArrive) {
    for (unsigned saat = 1; saat <= 20; ++saat) {
        std::mt19937 zufall(saat);
        // Both bounds are included. The engine is captured by reference so that each draw advances
        // it.
        const auto wahl = [&](int von, int bis) {
            return std::uniform_int_distribution<int>(von, bis)(zufall);
        };
        DimensionTable tabelle;
        PraefixModell modell;
        for (int schritt = 0; schritt < 400; ++schritt) {
            // Two of three steps on average add a tuple, the others ask. The small value range of
            // 1 to 4 makes both hits and misses likely.
            if (wahl(0, 2) != 0) {
                std::vector<int> indizes(static_cast<std::size_t>(wahl(0, 4)));
                for (int& index : indizes)
                    index = wahl(1, 4);
                const int usb = wahl(0, 1) == 0 ? -2 : wahl(1, 3);
                tabelle.addIdentifier(RtInternalIdentifier("F", indizes, usb));
                // Braces give a vector with the usb value as its one element; parentheses would
                // read it as a length.
                std::vector<long> tupel{usb};
                tupel.insert(tupel.end(), indizes.begin(), indizes.end());
                modell.add(tupel);
            } else {
                std::vector<long> praefix(static_cast<std::size_t>(wahl(1, 5)));
                praefix[0] = wahl(0, 1) == 0 ? -2 : wahl(1, 3);
                for (std::size_t i = 1; i < praefix.size(); ++i)
                    praefix[i] = wahl(0, 5) == 0 ? -4 : wahl(1, 4);
                const int position = wahl(-1, 2);
                // Both sides must receive the same calls in the same order, since an answer
                // depends on the positions asked for earlier. Seed and step in the message locate
                // a failure.
                EXPECT_EQ(tabelle.containsPrefix(praefix, position), modell.containsPrefix(praefix, position))
                    << "seed " << saat << " step " << schritt;
            }
        }
    }
}
