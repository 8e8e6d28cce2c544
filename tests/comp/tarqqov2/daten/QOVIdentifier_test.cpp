/*
 * Checks the identifier that serves as map key: a path, a list of indices and an optional usb,
 * with their order, equality, copies, moves and text forms. Pairs of indices within fixed bounds
 * and path texts can be shared between identifiers, while others are kept by the identifier
 * itself. Much of the code therefore builds the same key in both ways and demands the same
 * answers, also after the source was moved from or destroyed. The remaining tests cover the texts
 * written for a key and the lookup of a field's path in the module metadata.
 */
#include "comp/tarqqov2/daten/QOVIdentifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tarq_50_2020/Meta_tarq_50_2020.h"

namespace tarq::qov2 {
namespace {

// One pair in a known order; the name becomes the suffix of the test's name, so it may contain
// just letters, digits and underscores.
struct Reihenfolge {
    const char* name;
    QOVIdentifier kleiner;
    QOVIdentifier groesser;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// object's bytes.
void PrintTo(const Reihenfolge& fall, std::ostream* out) {
    *out << fall.name;
}

class QOVIdentifierReihenfolge : public ::testing::TestWithParam<Reihenfolge> {};

TEST_P(QOVIdentifierReihenfolge, SortsStrictlyOneWay) {
    const Reihenfolge& fall = GetParam();
    // Both directions are asked, because an order that says "less" both ways would break a map
    // that uses these keys.
    EXPECT_TRUE(fall.kleiner < fall.groesser);
    EXPECT_FALSE(fall.groesser < fall.kleiner);
    EXPECT_NE(fall.kleiner, fall.groesser);
}

// The cases fix the precedence: path first, then usb, then the indices. So {9, 9} with usb 1 comes
// before {1, 1} with usb 2, and /ESt1A with usb 5 before /FV without one. A single index is
// spelled as a vector, since a bare {1} could also initialise the bool of another constructor.
INSTANTIATE_TEST_SUITE_P(
    Faelle, QOVIdentifierReihenfolge,
    ::testing::Values(Reihenfolge{"RowsAsNumbers", {"/a", {1, 2}}, {"/a", {1, 10}}},
                      Reihenfolge{"PrefixFirst", {"/a", std::vector<int>{1}}, {"/a", {1, 1}}},
                      Reihenfolge{"FormInstanceBeforeRow", {"/a", {1, 9}}, {"/a", {2, 1}}},
                      Reihenfolge{"NoUsbBeforeUsb", {"/a", {1, 1}, -2}, {"/a", {1, 1}, 1}},
                      Reihenfolge{"ExplicitMinusTwoFirst",
                                  {"/a", {1, 1}, QOVIdentifier::EXPLIZIT_KEIN_USB},
                                  {"/a", {1, 1}, -2}},
                      Reihenfolge{"UsbBeforeIndices", {"/a", {9, 9}, 1}, {"/a", {1, 1}, 2}},
                      Reihenfolge{"PathBeforeUsb", {"/ESt1A/x", {1, 1}, 5}, {"/FV/x", {1, 1}, -2}},
                      Reihenfolge{"FormsInByteOrder", {"/UN/x", {1, 1}}, {"/USt2A/x", {1, 1}}},
                      Reihenfolge{"UpperBeforeLower",
                                  {"/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}},
                                  {"/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1}}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(QOVIdentifierTest, ConstructorsFixIndicesAndUsb) {
    // With true each level of the path gets an index, three for /a/b/c; with false there are two,
    // whatever the depth.
    EXPECT_EQ(QOVIdentifier("/a/b/c", true).getIndices(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(QOVIdentifier("/a/b/c", false).getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(QOVIdentifier("/a/b/c", false).getUsb(), -2);
    EXPECT_EQ(QOVIdentifier().getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(QOVIdentifier().getName(), "");
    EXPECT_EQ(QOVIdentifier("/a", {3, 4}).getUsb(), -2);
    EXPECT_EQ(QOVIdentifier().getDefaultUsbName(), "DEFAULT");
}

TEST(QOVIdentifierTest, AnEmptyIndexVectorIsRefused) {
    try {
        QOVIdentifier("/a", std::vector<int>{});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden");
    }
    // The indices of a foreign implementation of the interface are not under the control of
    // QOVIdentifier's own constructors, so taking them over needs the same check for an empty
    // vector.
    struct OhneIndex : QOVIdentifier {
        const std::vector<int>& getIndices() const override { return leer; }
        std::vector<int> leer;
    } fremd;
    // The cast selects the constructor that takes the interface; the braces make this an
    // expression, where parentheses around a name could be read as a declaration.
    EXPECT_THROW(QOVIdentifier{static_cast<const vindelrules_39_0::IIdentifier&>(fremd)},
                 std::invalid_argument);
}

// The pairs of form instance and row that identifiers share (QOVIdentifier::gemeinsamesPaar) and
// the ones they keep themselves, at and beyond the bounds of the shared ones.
const std::vector<std::pair<int, int>> indexPaare = {{1, 1},   {1, 2},       {2, 1},      {8, 128}, {8, 1},
                                                     {1, 128}, {0, 1},       {1, 0},      {9, 1},   {1, 129},
                                                     {-1, 5},  {INT_MAX, 1}, {1, INT_MIN}};

// Every way to make an identifier of a pair, and every copy and move of it, answers the pair, and
// the order and equality of the identifiers are those of the pairs, whether shared or kept.
TEST(QOVIdentifierTest, SharedAndOwnIndexPairsAnswerAlike) {
    for (const auto& [lfdNr, index] : indexPaare) {
        const std::vector<int> paar = {lfdNr, index};
        const QOVIdentifier ausVektor("/a", paar, 3);
        const QOVIdentifier ausZahlen("/a", lfdNr, index, 3);
        const QOVIdentifier ausSchnittstelle(static_cast<const vindelrules_39_0::IIdentifier&>(ausZahlen));
        QOVIdentifier zugewiesen;
        zugewiesen = ausZahlen;
        QOVIdentifier quelle("/a", lfdNr, index, 3);
        QOVIdentifier verschoben(std::move(quelle));
        // The target starts with another path and three indices of its own, so the move assignment
        // has to replace both.
        QOVIdentifier verschobenZugewiesen("/b", {4, 4, 4});
        verschobenZugewiesen = std::move(verschoben);
        // verschoben and quelle are left out: they have been moved from and no longer hold the
        // pair.
        const QOVIdentifier* const alle[] = {&ausVektor, &ausZahlen, &ausSchnittstelle, &zugewiesen,
                                             &verschobenZugewiesen};
        for (const QOVIdentifier* id : alle) {
            EXPECT_EQ(id->getIndices(), paar) << lfdNr << "." << index;
            EXPECT_EQ(id->getUsb(), 3);
            EXPECT_EQ(id->getName(), "/a");
            EXPECT_EQ(*id, ausVektor);
        }
    }
    for (const auto& links : indexPaare) {
        for (const auto& rechts : indexPaare) {
            const QOVIdentifier a("/a", links.first, links.second, -2);
            const QOVIdentifier b("/a", std::vector<int>{rechts.first, rechts.second});
            // Path and usb are equal, so the indices alone decide, and std::pair compares first
            // and second in the same sequence. INT_MAX and INT_MIN are among the values, where an
            // order computed by subtraction would overflow.
            EXPECT_EQ(a < b, links < rechts)
                << links.first << "." << links.second << " " << rechts.first << "." << rechts.second;
            EXPECT_EQ(a == b, links == rechts);
        }
    }
}

// A copy or a moved-to identifier keeps its indices when the one it came from is gone, and the
// moved-from one has none; other index counts are kept as they are.
TEST(QOVIdentifierTest, IndicesOutliveTheIdentifierTheyCameFrom) {
    std::vector<QOVIdentifier> kopien;
    for (const auto& [lfdNr, index] : indexPaare) {
        auto original = std::make_unique<QOVIdentifier>("/a", lfdNr, index, 1);
        kopien.push_back(*original);
        // The move empties the original's indices, and the reset below destroys it. An identifier
        // that still pointed into the original would read freed memory in the checks further down.
        QOVIdentifier verschoben(std::move(*original));
        EXPECT_TRUE(original->getIndices().empty());
        original.reset();
        kopien.push_back(std::move(verschoben));
    }
    kopien.emplace_back("/a", std::vector<int>{5});
    kopien.emplace_back("/a", std::vector<int>{1, 1, 1});
    // The same once more for a whole vector: the copies must live on after clear has destroyed
    // their sources.
    std::vector<QOVIdentifier> spaeter = kopien;
    kopien.clear();
    for (std::size_t i = 0; i < indexPaare.size(); ++i) {
        const std::vector<int> paar = {indexPaare[i].first, indexPaare[i].second};
        // Each pair was pushed twice, first the copy and then the moved one, so pair i lies at 2 *
        // i and 2 * i + 1. The two keys with one and three indices follow at the end.
        EXPECT_EQ(spaeter[2 * i].getIndices(), paar);
        EXPECT_EQ(spaeter[2 * i + 1].getIndices(), paar);
    }
    EXPECT_EQ(spaeter[spaeter.size() - 2].getIndices(), std::vector<int>{5});
    EXPECT_EQ(spaeter.back().getIndices(), (std::vector<int>{1, 1, 1}));
    QOVIdentifier selbst("/a", {3, 200});
    const QOVIdentifier& auchSelbst = selbst;
    // The pair {3, 200} lies beyond the shared ones, so selbst owns its indices; an assignment
    // that released them before copying would lose them here.
    selbst = auchSelbst;
    EXPECT_EQ(selbst.getIndices(), (std::vector<int>{3, 200}));
}

// Threads that ask for the same pairs at once get one vector per pair.
TEST(QOVIdentifierTest, ThreadsShareOneVectorPerPair) {
    constexpr int THREADS = 8;
    // The outer vector has its full size before the first thread starts, and each thread appends
    // just to its own inner vector, so no lock is needed.
    std::vector<std::vector<const std::vector<int>*>> gefunden(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &gefunden] {
            // All threads run through the pairs in the same sequence, which makes them ask for the
            // same one at nearly the same time. Counting down from 128 to 65 gives 64 entries,
            // with {7, 128 - i} at position i.
            for (int index = 128; index > 64; --index) {
                gefunden[static_cast<std::size_t>(t)].push_back(QOVIdentifier::gemeinsamesPaar(7, index));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < gefunden[0].size(); ++i) {
        ASSERT_NE(gefunden[0][i], nullptr);
        EXPECT_EQ(*gefunden[0][i], (std::vector<int>{7, 128 - static_cast<int>(i)}));
        for (int t = 1; t < THREADS; ++t) {
            // The pointers are compared, not the contents: two equal vectors at different
            // addresses would be a failure.
            EXPECT_EQ(gefunden[static_cast<std::size_t>(t)][i], gefunden[0][i]);
        }
    }
}

// The shared text answers the text asked with, one text per content, whatever address it is
// asked from: also when the text at an address asked from before has changed since.
TEST(QOVIdentifierTest, ASharedPathIsTheTextAskedFor) {
    std::vector<std::string> texte;
    for (int i = 0; i < 3000; ++i) {
        // The remainder makes every text occur twice, for instance at i = 0 and i = 1500, in
        // separate string objects with different addresses.
        texte.push_back("/USt2A/Allg/Unternehmen/" + std::to_string(3000000 + i % 1500));
    }
    for (const std::string& text : texte) {
        const std::string* gemeinsam = QOVIdentifier::gemeinsamerPfad(text).text;
        EXPECT_EQ(*gemeinsam, text);
        // Asked with a temporary that is gone after this line, so the answer may depend on the
        // content but must not point into the argument.
        EXPECT_EQ(QOVIdentifier::gemeinsamerPfad(std::string(text)).text, gemeinsam);
        EXPECT_EQ(QOVIdentifier::gemeinsamerPfad(text).text, gemeinsam);
    }
    std::string wechselnd = "/a";
    const std::string* a = QOVIdentifier::gemeinsamerPfad(wechselnd).text;
    // Both texts are equally short, so the string can keep its buffer: same address, new content.
    // A lookup that trusted the address alone would return "/a" again.
    wechselnd = "/b";
    const std::string* b = QOVIdentifier::gemeinsamerPfad(wechselnd).text;
    EXPECT_EQ(*a, "/a");
    EXPECT_EQ(*b, "/b");
    wechselnd = "/a";
    EXPECT_EQ(QOVIdentifier::gemeinsamerPfad(wechselnd).text, a);
}

// Keys with shared paths are ordered by their texts' ranks: the order must be that of the texts
// whatever order the texts first came in, also once the ranks between two texts have run out (a
// run of texts each just above the one before and below a fixed one, and the same downwards)
// and a text gets none.
TEST(QOVIdentifierTest, SharedPathsOrderAsTheirTexts) {
    std::vector<std::string> texte;
    // The numbers all have seven digits, so their order as text is the order of the numbers.
    for (int i = 0; i < 120; ++i) {
        texte.push_back("/Rang/Vordruck/" + std::to_string(3000000 + i * 7));
    }
    std::string hoeher = "/Rang/M";
    std::string tiefer = "/Rang/L";
    // hoeher grows at the end (/Rang/Mz, /Rang/Mzz), each text just above the one before. tiefer
    // gets its A behind the second slash (/Rang/AL, /Rang/AAL), each just below the one before.
    for (int i = 0; i < 70; ++i) {
        hoeher += 'z';
        texte.push_back(hoeher);
        tiefer.insert(tiefer.begin() + 6, 'A');
        texte.push_back(tiefer);
    }
    // Comes in last, although it sorts between the whole M run and the Vordruck texts, where the
    // run has already narrowed the space.
    texte.push_back("/Rang/N");
    std::vector<std::string> reihenfolge = texte;
    std::mt19937 zufall(20201231);
    // Just the first 120 texts are shuffled. The two runs must stay in sequence, since it is the
    // stepping from one text to its neighbour that uses up the ranks. The seed is fixed, so a
    // failing order can be repeated.
    std::shuffle(reihenfolge.begin(), reihenfolge.begin() + 120, zufall);
    bool ohneRang = false;
    std::vector<QOVIdentifier> schluessel;
    for (const std::string& text : reihenfolge) {
        const QOVIdentifier::GemeinsamerPfad geteilt = QOVIdentifier::gemeinsamerPfad(text);
        // Rank 0 stands for a text that got none; keys with such a path have to be ordered by the
        // texts themselves.
        ohneRang = ohneRang || geteilt.rang == 0;
        schluessel.emplace_back(geteilt, 1, 1, -2);
    }
    // If every text had a rank, the comparisons below would pass without having tested that case.
    EXPECT_TRUE(ohneRang) << "the run of texts should have used up the ranks between its ends";
    for (const QOVIdentifier& links : schluessel) {
        for (const QOVIdentifier& rechts : schluessel) {
            // All 261 keys are compared with each other, so ranked keys meet ranked and unranked
            // ones in both directions. The last check in the loop replaces the left key by one
            // that holds its path itself.
            ASSERT_EQ(links < rechts, links.getName() < rechts.getName())
                << links.getName() << " " << rechts.getName();
            ASSERT_EQ(links == rechts, links.getName() == rechts.getName());
            ASSERT_EQ(links < rechts, QOVIdentifier(links.getName(), 1, 1, -2) < rechts);
        }
    }
}

// An identifier that refers to a shared path answers, orders, compares, copies and moves as one
// that holds the same path itself, and a copy or a moved-to one keeps the path when the first is
// gone; the moved-from one has an empty path.
TEST(QOVIdentifierTest, SharedAndOwnPathsAnswerAlike) {
    const std::vector<std::string> pfade = {"", "/a", "/a/b", "/USt2A/Allg/Unternehmen/3000901",
                                            "/USt2A/Allg/Unternehmen/3000902"};
    for (const std::string& links : pfade) {
        for (const std::string& rechts : pfade) {
            const QOVIdentifier eigen(links, 1, 2, -2);
            const QOVIdentifier geteilt(QOVIdentifier::gemeinsamerPfad(links), 1, 2, -2);
            const QOVIdentifier andere(QOVIdentifier::gemeinsamerPfad(rechts), 1, 2, -2);
            const QOVIdentifier andereEigen(rechts, 1, 2, -2);
            // Four combinations matter: shared with own, shared with shared, own with shared, and
            // shared with own in the order. The usb and indices are equal, so the path decides
            // alone.
            EXPECT_EQ(geteilt.getName(), links);
            EXPECT_EQ(geteilt, eigen);
            EXPECT_EQ(geteilt < andere, links < rechts) << links << " " << rechts;
            EXPECT_EQ(eigen < andere, links < rechts);
            EXPECT_EQ(geteilt < andereEigen, links < rechts);
            EXPECT_EQ(geteilt == andere, links == rechts);
        }
        std::vector<QOVIdentifier> kopien;
        // The first round starts from a shared path, the second from one the identifier owns. The
        // index 300 is beyond the shared pairs, so the indices are owned in both.
        for (int eigen = 0; eigen < 2; ++eigen) {
            auto original =
                eigen == 1
                    ? std::make_unique<QOVIdentifier>(links, 300, 1, 4)
                    : std::make_unique<QOVIdentifier>(QOVIdentifier::gemeinsamerPfad(links), 300, 1, 4);
            kopien.push_back(*original);
            // The target holds a path too long for the usual inline buffer of std::string, so the
            // assignment has to replace an owned text on the heap.
            QOVIdentifier zugewiesen("/anders/langer/pfad/als/sso", {1, 1});
            zugewiesen = *original;
            kopien.push_back(zugewiesen);
            QOVIdentifier verschoben(std::move(*original));
            EXPECT_EQ(original->getName(), "");
            original.reset();
            QOVIdentifier verschobenZugewiesen("/noch/ein/langer/eigener/pfad", {1, 1});
            verschobenZugewiesen = std::move(verschoben);
            EXPECT_EQ(verschoben.getName(), "");
            kopien.push_back(std::move(verschobenZugewiesen));
            // The opposite change: a target with a shared path takes over one that the source
            // owns. The source is a temporary, so nothing may refer to it afterwards.
            QOVIdentifier eigenerZugewiesen(QOVIdentifier::gemeinsamerPfad("/geteilt"), 1, 1, -2);
            eigenerZugewiesen = QOVIdentifier(links, 300, 1, 4);
            kopien.push_back(eigenerZugewiesen);
        }
        const std::vector<QOVIdentifier> spaeter = kopien;
        // Destroys the four copies of each round, so the loop below reads just what spaeter holds
        // itself.
        kopien.clear();
        for (const QOVIdentifier& kopie : spaeter) {
            EXPECT_EQ(kopie.getName(), links);
            EXPECT_EQ(kopie, QOVIdentifier(links, {300, 1}, 4));
        }
    }
}

TEST(QOVIdentifierTest, CloneIsAnEqualIndependentCopy) {
    const QOVIdentifier original("/a/b", {1, 2}, 7);
    // clone returns a raw pointer that the caller must delete, hence the unique_ptr. The copy is
    // turned back into a QOVIdentifier for the comparison.
    const std::unique_ptr<vindelrules_39_0::IIdentifier> kopie(original.clone());
    EXPECT_EQ(QOVIdentifier(*kopie), original);
    EXPECT_NE(static_cast<const void*>(kopie.get()), static_cast<const void*>(&original));
}

// kurz and pfad are the expected results of toKurzText and toPfadText for the identifier.
struct TextFall {
    const char* name;
    QOVIdentifier identifier;
    const char* kurz;
    const char* pfad;
};

void PrintTo(const TextFall& fall, std::ostream* out) {
    *out << fall.name;
}

class QOVIdentifierTexte : public ::testing::TestWithParam<TextFall> {};

TEST_P(QOVIdentifierTexte, WritesShortAndBracketedForms) {
    EXPECT_EQ(toKurzText(GetParam().identifier), GetParam().kurz);
    EXPECT_EQ(toPfadText(GetParam().identifier), GetParam().pfad);
}

// In the short form the last segment is followed by the first and last index: /a/b/c/d with {4, 5,
// 6} gives d/4.6. In the bracketed form the last index goes to the last level, the others fill the
// levels from the left, and a level left over gets [*]: /a[4]/b[5]/c[*]/d[6]. Just the short form
// shows a usb; the explicit "none" is written as @-2, the default -2 is not. Text before the first
// slash is dropped from the bracketed form, so a bare name gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, QOVIdentifierTexte,
    ::testing::Values(
        TextFall{"TwoLevels", {"/a/b", {1, 2}}, "b/1.2", "/a[1]/b[2]"},
        TextFall{"InnerLevelWithoutIndex", {"/a/b/c", {1, 2}}, "c/1.2", "/a[1]/b[*]/c[2]"},
        TextFall{"FourLevelsThreeIndices", {"/a/b/c/d", {4, 5, 6}}, "d/4.6", "/a[4]/b[5]/c[*]/d[6]"},
        TextFall{"FieldWithUsb",
                 {"/USt2A/Allg/Fiskalvertr", {1, 3}, 5},
                 "Fiskalvertr/1.3@5",
                 "/USt2A[1]/Allg[*]/Fiskalvertr[3]"},
        TextFall{
            "ExplicitMinusTwo", {"/a/b", {1, 1}, QOVIdentifier::EXPLIZIT_KEIN_USB}, "b/1.1@-2", "/a[1]/b[1]"},
        TextFall{"OneIndex",
                 {"/USt2A/Allg/Fiskalvertr", std::vector<int>{1}},
                 "Fiskalvertr/1.1",
                 "/USt2A[*]/Allg[*]/Fiskalvertr[1]"},
        TextFall{"BareName", {"3000901", {1, 1}}, "3000901/1.1", ""},
        TextFall{"TextBeforeFirstSlash", {"x/y", {1, 2}}, "y/1.2", "/y[2]"}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(QOVIdentifierTest, SegmentsOfAPath) {
    EXPECT_EQ(getErstesSegment(QOVIdentifier("/USt2A/Allg/Fiskalvertr", false)), "USt2A");
    // The first segment needs a slash on both sides; with a single level there is none behind it,
    // and the answer is empty. The last segment has no such condition: without a slash it is the
    // whole text.
    EXPECT_EQ(getErstesSegment(QOVIdentifier("/USt2A", false)), "");
    EXPECT_EQ(getLetztesSegment(QOVIdentifier("/USt2A/Allg/Fiskalvertr", false)), "Fiskalvertr");
    EXPECT_EQ(getLetztesSegment(QOVIdentifier("3000901", false)), "3000901");
}

TEST(QOVIdentifierTest, FieldPathFromTheModuleMetadata) {
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    // The bare field name is enough, since the metadata supplies the levels above it; a Vorsatz
    // item such as StNr is found in the same way. An unknown name ends in an exception that quotes
    // it, not in an empty path.
    EXPECT_EQ(getFeldPfadName("3000901", meta), "/USt2A/Allg/Unternehmen/3000901");
    EXPECT_EQ(getFeldPfadName("StNr", meta), "/Vorsatzdat/Vorsatzdaten/StNr");
    try {
        getFeldPfadName("9999999", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Meta-Informationen zum Feld \"9999999\" koennen nicht geladen werden");
    }
}

} // namespace
} // namespace tarq::qov2
