#include "vindelrules/identifiers/SchluesselReihenfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace vindelrules_39_0;

namespace {

// What the packed heads must give: the positions sorted stably by operator<, the later of equal
// neighbours dropped.
std::vector<std::size_t> perOperator(const std::vector<RtInternalIdentifier>& vorkommen) {
    std::vector<std::size_t> reihenfolge(vorkommen.size());
    for (std::size_t i = 0; i < reihenfolge.size(); ++i)
        reihenfolge[i] = i;
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return vorkommen[a] < vorkommen[b]; });
    reihenfolge.erase(
        std::unique(reihenfolge.begin(), reihenfolge.end(),
                    [&](std::size_t a, std::size_t b) { return !(vorkommen[a] < vorkommen[b]); }),
        reihenfolge.end());
    return reihenfolge;
}

std::vector<std::size_t> gepackt(const std::vector<RtInternalIdentifier>& vorkommen) {
    return schluesselReihenfolge(vorkommen.size(),
                                 [&](std::size_t i) -> const RtInternalIdentifier& { return vorkommen[i]; });
}

// Occurrences that meet in every field of the head: names of 0 to 12 characters (bytes above 127
// among them) from a small alphabet, so that equal and nearly equal names are common; USB and
// indices negative, zero and positive; 0 to 3 indices; some with a semantic text or an attribut.
std::vector<RtInternalIdentifier> zufaelligeVorkommen(unsigned saat, std::size_t anzahl) {
    std::mt19937 zufall(saat);
    const std::string alphabet = "0A/\xc3\xa4z";
    const auto wahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::vector<RtInternalIdentifier> vorkommen;
    for (std::size_t n = 0; n < anzahl; ++n) {
        std::string name(static_cast<std::size_t>(wahl(0, 12)), ' ');
        for (char& zeichen : name)
            zeichen = alphabet[static_cast<std::size_t>(wahl(0, static_cast<int>(alphabet.size()) - 1))];
        std::vector<int> indizes(static_cast<std::size_t>(wahl(0, 3)));
        for (int& index : indizes)
            index = wahl(-2, 2);
        const int usb = wahl(-3, 2);
        const int art = wahl(0, 5);
        if (art == 0)
            vorkommen.emplace_back(name, indizes, usb, std::string(),
                                   SemanticIndexSpec(std::string(1, 'a' + wahl(0, 1))));
        else if (art == 1)
            vorkommen.emplace_back(name, indizes, usb, "Attribut", SemanticIndexSpec());
        else
            vorkommen.emplace_back(name, indizes, usb);
    }
    return vorkommen;
}

} // namespace

TEST(SchluesselReihenfolge, GivesTheOrderOfAStableSortByOperatorLess) {
    for (unsigned saat = 1; saat <= 40; ++saat) {
        const std::vector<RtInternalIdentifier> vorkommen = zufaelligeVorkommen(saat, 300);
        EXPECT_EQ(gepackt(vorkommen), perOperator(vorkommen)) << "seed " << saat;
    }
}

TEST(SchluesselReihenfolge, NamesAndIndexListsTooLongForTheHeadAreSortedByOperatorLess) {
    std::vector<RtInternalIdentifier> vorkommen = zufaelligeVorkommen(7, 100);
    vorkommen.emplace_back(std::string(70000, 'x'), std::vector<int>{1}, -2);
    vorkommen.emplace_back("A", std::vector<int>(300, 1), -2);
    vorkommen.emplace_back("A", std::vector<int>(300, 1), -2);
    EXPECT_EQ(gepackt(vorkommen), perOperator(vorkommen));
}

TEST(SchluesselReihenfolge, EmptyInputGivesAnEmptyOrder) {
    EXPECT_TRUE(gepackt({}).empty());
}
