// The name index answers what a plain hash map of the same names answers, for the names it holds
// and for every near miss: prefixes and extensions, one byte changed, bytes above 127 and zero
// bytes, the empty text, at every length around the packed/hashed boundary.
#include "vindelrules/meta/NamenIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using vindelrules_39_0::NamenIndex;

// Names of every length from 0 to 20, with high and zero bytes among them, plus paths sharing
// long prefixes.
std::vector<std::string> schluessel() {
    std::vector<std::string> namen;
    const std::string vorrat = "0123456789/ab\xC3\xA4\xFF";
    for (std::size_t laenge = 0; laenge <= 20; ++laenge) {
        std::string name;
        for (std::size_t i = 0; i < laenge; ++i)
            name += vorrat[(i * 7 + laenge) % vorrat.size()];
        namen.push_back(name);
    }
    namen.push_back(std::string("a\0b", 3));
    namen.push_back(std::string("\0\0\0\0\0\0\0\0\0", 9));
    for (int nr = 0; nr < 300; ++nr) {
        const std::string zahl = std::to_string(100000 + nr * 37);
        namen.push_back("0" + zahl);
        namen.push_back("/USt2A/Berech_USt/0" + zahl);
    }
    return namen;
}

// Each name with one byte less, one byte more, each byte changed, and with a high byte.
std::vector<std::string> beinaheTreffer(const std::vector<std::string>& namen) {
    std::vector<std::string> anfragen;
    for (const std::string& name : namen) {
        anfragen.push_back(name);
        if (!name.empty())
            anfragen.push_back(name.substr(0, name.size() - 1));
        anfragen.push_back(name + '0');
        anfragen.push_back(name + '\0');
        anfragen.push_back(name + "\xE4");
        for (std::size_t i = 0; i < name.size(); ++i) {
            std::string anders = name;
            anders[i] = static_cast<char>(anders[i] ^ 0x01);
            anfragen.push_back(anders);
            anders[i] = static_cast<char>(0x80 | name[i]);
            anfragen.push_back(anders);
        }
    }
    return anfragen;
}

TEST(NamenIndex, AntwortetWieEineHashTabelleAufTrefferUndBeinaheTreffer) {
    const std::vector<std::string> namen = schluessel();
    std::vector<int> werte(namen.size());
    std::vector<NamenIndex<int>::Eintrag> eintraege;
    std::unordered_map<std::string, const int*> erwartet;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        eintraege.emplace_back(namen[i], &werte[i]);
        erwartet.emplace(namen[i], &werte[i]);
    }
    const NamenIndex<int> index(eintraege);
    for (const std::string& anfrage : beinaheTreffer(namen)) {
        const auto gefunden = erwartet.find(anfrage);
        EXPECT_EQ(index.finde(anfrage), gefunden == erwartet.end() ? nullptr : gefunden->second)
            << '"' << anfrage << "\" (" << anfrage.size() << " Bytes)";
    }
}

TEST(NamenIndex, ErsterEintragGiltLeereEintraegeFehlenLeererIndexFindetNichts) {
    const int erster = 1;
    const int zweiter = 2;
    const NamenIndex<int> index({{"", &erster},
                                 {"", &zweiter},
                                 {"/a/langer/Pfad", &erster},
                                 {"/a/langer/Pfad", &zweiter},
                                 {"ohne", nullptr}});
    EXPECT_EQ(index.finde(""), &erster);
    EXPECT_EQ(index.finde("/a/langer/Pfad"), &erster);
    EXPECT_EQ(index.finde("ohne"), nullptr);
    EXPECT_EQ(NamenIndex<int>().finde(""), nullptr);
    EXPECT_EQ(NamenIndex<int>().finde("/a/langer/Pfad"), nullptr);
}

} // namespace
