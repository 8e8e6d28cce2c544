#include "vindelrules/identifiers/PlatzIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

// Entries are texts; the owner's store is a vector of them.
using Texte = std::vector<std::string>;

struct GuteStreuung {
    std::uint64_t operator()(const std::string& text) const {
        return std::hash<std::string>{}(text)*0x9e3779b97f4a7c15ULL;
    }
};
// Every key the same hash: every key probes the one chain.
struct KonstanteStreuung {
    std::uint64_t operator()(const std::string&) const { return 42; }
};
struct TextGleich {
    bool operator()(const Texte& texte, const std::string& text, std::uint32_t nummer) const {
        return texte[nummer] == text;
    }
};

// Inserts the text as the next entry unless it has one; answers the entry's number.
template <class Index> std::uint32_t nimmAuf(Index& index, Texte& texte, const std::string& text) {
    const auto nummer = index.trageEin(texte, text, static_cast<std::uint32_t>(texte.size()));
    if (nummer == texte.size())
        texte.push_back(text);
    return nummer;
}

template <class Streuung> void pruefeVieleEintraege(std::size_t anzahl) {
    PlatzIndex<Texte, Streuung, TextGleich> index(4);
    Texte texte;
    for (std::size_t i = 0; i < anzahl; ++i)
        ASSERT_EQ(nimmAuf(index, texte, "k" + std::to_string(i)), i);
    EXPECT_EQ(index.size(), anzahl);
    EXPECT_GE(index.anzahlPlaetze(), 2 * anzahl);
    // After all the growth every key still finds its own entry, and taking it again changes nothing.
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::string text = "k" + std::to_string(i);
        EXPECT_EQ(index.finde(texte, text), i) << text;
        EXPECT_EQ(nimmAuf(index, texte, text), i) << text;
    }
    EXPECT_EQ(texte.size(), anzahl);
    // Keys never taken in, some of them close to the ones taken.
    for (const std::string& absent :
         std::vector<std::string>{"", "k", "k-1", "k" + std::to_string(anzahl), "K0", "k00"})
        EXPECT_EQ(index.finde(texte, absent), (PlatzIndex<Texte, Streuung, TextGleich>::KEINE)) << absent;
}

TEST(PlatzIndex, GrowsOverManyInsertsAndKeepsEveryEntry) {
    pruefeVieleEintraege<GuteStreuung>(5000);
}

TEST(PlatzIndex, KeysOfOneHashAllFoundThroughTheirChain) {
    pruefeVieleEintraege<KonstanteStreuung>(300);
}

TEST(PlatzIndex, EmptyIndexAndForgottenKeysFindNothing) {
    using Index = PlatzIndex<Texte, KonstanteStreuung, TextGleich>;
    Index index;
    Texte texte;
    EXPECT_EQ(index.finde(texte, std::string("a")), Index::KEINE);
    nimmAuf(index, texte, "a");
    nimmAuf(index, texte, "b");
    index.leere();
    texte.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.finde(texte, std::string("a")), Index::KEINE);
    // After forgetting, numbering starts again and the slots serve the new entries.
    EXPECT_EQ(nimmAuf(index, texte, "b"), 0u);
    EXPECT_EQ(index.finde(texte, std::string("b")), 0u);
    EXPECT_EQ(index.finde(texte, std::string("a")), Index::KEINE);
}

TEST(PlatzIndex, ReservedRoomTakesTheEntriesWithoutGrowing) {
    PlatzIndex<Texte, GuteStreuung, TextGleich> index;
    index.reserviere(100);
    const std::size_t plaetze = index.anzahlPlaetze();
    EXPECT_GE(plaetze, 200u);
    Texte texte;
    for (int i = 0; i < 100; ++i)
        nimmAuf(index, texte, std::to_string(i));
    EXPECT_EQ(index.anzahlPlaetze(), plaetze);
    EXPECT_EQ(index.finde(texte, std::string("99")), 99u);
}

} // namespace
} // namespace vindelrules_39_0
