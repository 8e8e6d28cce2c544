/*
 * Checks the value table against a std::map that receives the same random occurrences and serves
 * as the expected behaviour. Values enter either directly through fuegeEin or in two steps, laid
 * down by legeAn and later taken in by number through nimmAuf; until the second step neither finde
 * nor size counts them. In both ways the first of equal occurrences wins, and the return value
 * says whether the entry was new. The last two tests cover stable addresses and what counts as
 * equal.
 */
#include "vindelrules/run/RunDataStoreWerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace vindelrules_39_0;

namespace {

using WertPaar = RunDataStoreWerte::WertPaar;

// Names of every length from 0 to 20 (the short ones are compared as words), nearly equal names
// among them, USB and indices from small ranges, so that equal occurrences and hash neighbours
// are common.
RtInternalIdentifier zufaelligesVorkommen(std::mt19937& zufall) {
    const auto wahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::string name(static_cast<std::size_t>(wahl(0, 20)), 'a');
    // An empty name has no position to change, and the range 0 to -1 would break the precondition
    // of the distribution. The byte may also be 0, so a name can contain a zero character.
    if (!name.empty())
        name[static_cast<std::size_t>(wahl(0, static_cast<int>(name.size()) - 1))] =
            static_cast<char>(wahl(0, 255));
    std::vector<int> indizes(static_cast<std::size_t>(wahl(0, 3)));
    for (int& index : indizes)
        index = wahl(-1, 40);
    // Repeats are certain enough to test duplicates: an empty name without indices in a given USB
    // has a chance of 1 in 21 * 4 * 6 = 504, so about ten turn up in 5000 draws.
    return RtInternalIdentifier(name, indizes, wahl(-2, 3));
}

} // namespace

TEST(RunDataStoreWerte, AnswersAsAnOrderedMapWithTheFirstValueKept) {
    for (unsigned saat = 1; saat <= 5; ++saat) {
        std::mt19937 zufall(saat);
        RunDataStoreWerte werte;
        std::map<RtInternalIdentifier, WertPaar> erwartet;
        // Even seeds start with a reservation far below the 5000 attempts, odd ones with none, so
        // growth is covered from both starting points.
        if (saat % 2 == 0)
            werte.reserviere(100);
        for (int n = 0; n < 5000; ++n) {
            RtInternalIdentifier vorkommen = zufaelligesVorkommen(zufall);
            const WertPaar paar(std::to_string(n), "i" + std::to_string(n));
            // The map has to copy the occurrence first, because the next statement moves it away.
            // The running number in the value would reveal a later duplicate that overwrote the
            // first.
            const bool neu = erwartet.emplace(vorkommen, paar).second;
            EXPECT_EQ(werte.fuegeEin(std::move(vorkommen), std::string(paar.first), std::string(paar.second)),
                      neu);
        }
        EXPECT_EQ(werte.size(), erwartet.size());
        for (const auto& [vorkommen, paar] : erwartet) {
            const WertPaar* gefunden = werte.finde(vorkommen);
            ASSERT_NE(gefunden, nullptr) << vorkommen.getName();
            EXPECT_EQ(*gefunden, paar);
        }
        for (int n = 0; n < 2000; ++n) {
            const RtInternalIdentifier vorkommen = zufaelligesVorkommen(zufall);
            EXPECT_EQ(werte.finde(vorkommen) != nullptr, erwartet.count(vorkommen) != 0);
        }
    }
}

TEST(RunDataStoreWerte, EntriesLaidDownAnswerAsAMapOfThoseTakenInInTheOrderTakenIn) {
    for (unsigned saat = 1; saat <= 5; ++saat) {
        std::mt19937 zufall(saat);
        RunDataStoreWerte werte;
        std::vector<std::uint32_t> angelegt;
        for (int n = 0; n < 3000; ++n) {
            RtInternalIdentifier vorkommen = zufaelligesVorkommen(zufall);
            // Alternates between the overload that takes a whole occurrence and the one that takes
            // its parts.
            const std::uint32_t nummer =
                n % 2 == 0 ? werte.legeAn(std::move(vorkommen), std::to_string(n), "i" + std::to_string(n))
                           : werte.legeAn(vorkommen.getName(), vorkommen.getIndizes(), vorkommen.getUsb(),
                                          std::to_string(n), "i" + std::to_string(n));
            EXPECT_EQ(werte.angelegtesPaar(nummer).first, std::to_string(n));
            angelegt.push_back(nummer);
        }
        EXPECT_EQ(werte.size(), 0u);
        // Some occurrences change before they are taken in, a few are never taken in, and the
        // order differs from the order laid down; plain insertions come in between.
        std::shuffle(angelegt.begin(), angelegt.end(), zufall);
        std::map<RtInternalIdentifier, WertPaar> erwartet;
        std::vector<RtInternalIdentifier> nieAufgenommen;
        for (std::size_t i = 0; i < angelegt.size(); ++i) {
            RtInternalIdentifier& vorkommen = werte.angelegtesVorkommen(angelegt[i]);
            // The reference leads into the table's own entry, so this changes what nimmAuf will
            // file. A USB of 3 becomes 4, which the generator never draws.
            if (i % 3 == 0)
                vorkommen.setUsb(vorkommen.getUsb() + 1);
            if (i % 10 == 9) {
                nieAufgenommen.push_back(vorkommen);
                continue;
            }
            // The expected pair is copied before nimmAuf runs, so it does not depend on what that
            // call leaves in the entry.
            const bool neu = erwartet.emplace(vorkommen, werte.angelegtesPaar(angelegt[i])).second;
            EXPECT_EQ(werte.nimmAuf(angelegt[i]), neu);
            if (i % 7 == 0) {
                RtInternalIdentifier dazu = zufaelligesVorkommen(zufall);
                const WertPaar paar("d" + std::to_string(i), "e");
                const bool dazuNeu = erwartet.emplace(dazu, paar).second;
                EXPECT_EQ(werte.fuegeEin(std::move(dazu), std::string(paar.first), std::string(paar.second)),
                          dazuNeu);
            }
        }
        EXPECT_EQ(werte.size(), erwartet.size());
        for (const auto& [vorkommen, paar] : erwartet) {
            const WertPaar* gefunden = werte.finde(vorkommen);
            ASSERT_NE(gefunden, nullptr) << vorkommen.getName();
            EXPECT_EQ(*gefunden, paar);
        }
        // An equal occurrence may have been taken in under another number, so the map decides here
        // and not a plain expectation of nullptr.
        for (const RtInternalIdentifier& vorkommen : nieAufgenommen)
            EXPECT_EQ(werte.finde(vorkommen) != nullptr, erwartet.count(vorkommen) != 0);
    }
}

TEST(RunDataStoreWerte, TextsStayWhereTheyAreWhileTheTableGrows) {
    RunDataStoreWerte werte;
    werte.fuegeEin(RtInternalIdentifier("Erster", {1}, -2), "anzeige", "intern");
    const WertPaar* erster = werte.finde(RtInternalIdentifier("Erster", {1}, -2));
    ASSERT_NE(erster, nullptr);
    // Keeps the address of the text itself. RunDataStore hands out pointers and references to
    // stored values, which growth of the table must not invalidate.
    const std::string* text = &erster->second;
    for (int n = 0; n < 3000; ++n)
        werte.fuegeEin(RtInternalIdentifier("F", {n}, -2), "x", "x");
    EXPECT_EQ(werte.finde(RtInternalIdentifier("Erster", {1}, -2)), erster);
    EXPECT_EQ(*text, "intern");
}

TEST(RunDataStoreWerte, SemanticIndexAndAttributCountAsOperatorEqualSays) {
    RunDataStoreWerte werte;
    EXPECT_EQ(werte.finde(RtInternalIdentifier("F", {1}, -2)), nullptr);
    werte.fuegeEin(RtInternalIdentifier("F", {1}, -2, "Attribut", SemanticIndexSpec()), "a", "a");
    // The attribut takes no part in equality.
    ASSERT_NE(werte.finde(RtInternalIdentifier("F", {1}, -2)), nullptr);
    // Refused as a duplicate although the stored occurrence carries an attribut; the semantic
    // index k below makes a separate entry, and both keep their own value.
    EXPECT_FALSE(werte.fuegeEin(RtInternalIdentifier("F", {1}, -2), "b", "b"));
    // A semantic index does.
    EXPECT_EQ(werte.finde(RtInternalIdentifier("F", {1}, -2, std::string(), SemanticIndexSpec("k"))),
              nullptr);
    EXPECT_TRUE(
        werte.fuegeEin(RtInternalIdentifier("F", {1}, -2, std::string(), SemanticIndexSpec("k")), "c", "c"));
    EXPECT_EQ(werte.finde(RtInternalIdentifier("F", {1}, -2, std::string(), SemanticIndexSpec("k")))->first,
              "c");
    EXPECT_EQ(werte.finde(RtInternalIdentifier("F", {1}, -2))->first, "a");
}
