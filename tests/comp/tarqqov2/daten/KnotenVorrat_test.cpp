/*
 * Exercises a free list of 64-byte blocks that each thread keeps for itself: nimm takes a block,
 * gib returns one, and frei counts the blocks held by the calling thread's list. The counts depend
 * on what ran earlier on the same thread, so the test bodies run on fresh threads. Further tests
 * put a std::map on KnotenAllokator and, in builds with AddressSanitizer, check that a kept block
 * is poisoned until it is taken again.
 */
#include "comp/tarqqov2/daten/KnotenVorrat.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tarq::qov2 {
namespace {

using Vorrat = KnotenVorrat<64>;

// Each test runs on a thread of its own, so that it starts with an empty list.
template <class Lauf> void aufEigenemFaden(Lauf lauf) {
    // A thread's thread_local objects are destroyed before join returns, so whatever the closing
    // list does is finished when the caller goes on.
    std::thread(lauf).join();
}

TEST(KnotenVorrat, AFreedBlockIsTheNextOneTakenOnTheSameThread) {
    aufEigenemFaden([] {
        void* const a = Vorrat::nimm();
        void* const b = Vorrat::nimm();
        EXPECT_NE(a, b);
        Vorrat::gib(a);
        Vorrat::gib(b);
        EXPECT_EQ(Vorrat::frei(), 2u);
        // Last in, first out: a went in before b, so b comes out first and a second, which leaves
        // the list empty.
        EXPECT_EQ(Vorrat::nimm(), b);
        EXPECT_EQ(Vorrat::nimm(), a);
        EXPECT_EQ(Vorrat::frei(), 0u);
        Vorrat::gib(a);
        Vorrat::gib(b);
    });
}

TEST(KnotenVorrat, BlocksAreWhole64ByteBlocksApartFromEachOther) {
    aufEigenemFaden([] {
        std::vector<unsigned char*> bloecke;
        for (int i = 0; i < 100; ++i) {
            auto* block = static_cast<unsigned char*>(Vorrat::nimm());
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
            // Every block gets its own number in all 64 bytes while the other blocks are still
            // held. An overlap, or bookkeeping written into a block in use, would show up as a
            // foreign byte in the loop below.
            std::memset(block, i, 64);
            bloecke.push_back(block);
        }
        for (int i = 0; i < 100; ++i) {
            for (int j = 0; j < 64; ++j) {
                ASSERT_EQ(bloecke[static_cast<std::size_t>(i)][j], static_cast<unsigned char>(i));
            }
        }
        for (unsigned char* block : bloecke) {
            Vorrat::gib(block);
        }
    });
}

TEST(KnotenVorrat, KeepsAtMostItsLimitAndGivesTheRestToTheHeap) {
    aufEigenemFaden([] {
        std::vector<void*> bloecke;
        // All blocks must be taken before the first is returned; taking and returning in turn
        // would reuse one block and never reach the limit.
        for (std::size_t i = 0; i < Vorrat::MAX_FREI + 10; ++i) {
            bloecke.push_back(Vorrat::nimm());
        }
        for (void* block : bloecke) {
            Vorrat::gib(block);
        }
        EXPECT_EQ(Vorrat::frei(), Vorrat::MAX_FREI);
    });
}

TEST(KnotenVorrat, ABlockGivenBackOnAnotherThreadIsKeptThere) {
    aufEigenemFaden([] {
        void* const block = Vorrat::nimm();
        std::size_t dort = 0;
        void* dortGenommen = nullptr;
        // The inner thread has a list of its own: the block it gives back counts there (1) and is
        // handed out there again, while the list of the thread that took it first stays at 0.
        std::thread([&] {
            Vorrat::gib(block);
            dort = Vorrat::frei();
            dortGenommen = Vorrat::nimm();
            Vorrat::gib(dortGenommen);
        }).join();
        EXPECT_EQ(dort, 1u);
        EXPECT_EQ(dortGenommen, block);
        EXPECT_EQ(Vorrat::frei(), 0u);
    });
}

// A thread's object that outlives the list (made before the list's first kept block, so it is
// destroyed after the list gave its blocks back) gives its block to the heap, not to the closed
// list, which would lose it.
std::atomic<std::size_t> nachDemSchluss{99};

struct Halter {
    void* block = nullptr;
    ~Halter() {
        Vorrat::gib(block);
        nachDemSchluss = Vorrat::frei();
    }
};

TEST(KnotenVorrat, ABlockGivenBackAfterTheThreadsListClosedGoesToTheHeap) {
    aufEigenemFaden([] {
        // The order of these three lines is the test: halter must be constructed before the list
        // keeps its first block, because thread_local objects are destroyed in reverse order of
        // construction.
        thread_local Halter halter;
        halter.block = Vorrat::nimm();
        Vorrat::gib(Vorrat::nimm());
    });
    // The start value 99 would still stand if the destructor had not run, so 0 shows both that it
    // ran and that the closed list kept nothing.
    EXPECT_EQ(nachDemSchluss.load(), 0u);
}

TEST(KnotenAllokator, AMapWithItKeepsItsOrderAndValuesThroughCopiesAndMoves) {
    aufEigenemFaden([] {
        using Karte =
            std::map<int, std::string, std::less<int>, KnotenAllokator<std::pair<const int, std::string>>>;
        Karte karte;
        // Inserted from 999 down to 0, so the ascending order checked below comes from the map and
        // not from the insertion.
        for (int i = 999; i >= 0; --i) {
            karte.emplace(i, std::to_string(i));
        }
        Karte kopie = karte;
        Karte bewegt = std::move(karte);
        // Erasing in the copy must leave the moved map alone, hence 999 entries against 1000.
        kopie.erase(500);
        ASSERT_EQ(bewegt.size(), 1000u);
        ASSERT_EQ(kopie.size(), 999u);
        int erwartet = 0;
        for (const auto& [schluessel, wert] : bewegt) {
            ASSERT_EQ(schluessel, erwartet);
            ASSERT_EQ(wert, std::to_string(erwartet));
            ++erwartet;
        }
        bewegt.clear();
        kopie = bewegt;
        EXPECT_TRUE(kopie.empty());
    });
}

#if TARQ_MIT_ADDRESS_SANITIZER
// The pool works under AddressSanitizer as it ships, and a freed node is poisoned while the pool
// keeps it: a use of it is reported, both of a block and of a map node behind a stale iterator.
using KnotenVorratDeathTest = ::testing::Test;

TEST_F(KnotenVorratDeathTest, AUseOfAFreedBlockIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(aufEigenemFaden([] {
                     // Through volatile the write after gib is an access the compiler may not
                     // drop; without it the death test could find nothing to report.
                     auto* const block = static_cast<volatile unsigned char*>(Vorrat::nimm());
                     Vorrat::gib(const_cast<unsigned char*>(block));
                     block[0] = 1;
                 }),
                 "use-after-poison");
}

TEST_F(KnotenVorratDeathTest, AReadThroughAnIteratorToAnErasedMapNodeIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Karte =
        std::map<int, std::string, std::less<int>, KnotenAllokator<std::pair<const int, std::string>>>;
    EXPECT_DEATH(aufEigenemFaden([] {
                     Karte karte;
                     for (int i = 0; i < 10; ++i) {
                         karte.emplace(i, std::to_string(i));
                     }
                     const auto veraltet = karte.find(5);
                     karte.erase(5);
                     // The key is read from the node itself, which went back to the pool with
                     // erase; volatile keeps the unused read in the program.
                     const volatile int schluessel = veraltet->first;
                     static_cast<void>(schluessel);
                 }),
                 "use-after-poison");
}

TEST(KnotenVorrat, ABlockTakenAgainIsUsableWhole) {
    aufEigenemFaden([] {
        auto* const block = static_cast<unsigned char*>(Vorrat::nimm());
        Vorrat::gib(block);
        auto* const wieder = static_cast<unsigned char*>(Vorrat::nimm());
        ASSERT_EQ(wieder, block);
        // Taking a block must lift the poison from all 64 bytes; a byte left poisoned would end
        // the test here.
        std::memset(wieder, 7, 64);
        EXPECT_EQ(wieder[63], 7);
        Vorrat::gib(wieder);
    });
}
#endif

} // namespace
} // namespace tarq::qov2
