/*
 * Checks a cache that builds the value for a text through a function passed by the caller and
 * keeps it for later requests. The tests compare addresses of the returned references, because two
 * separately built strings would be equal in value too. A counter in the build function shows how
 * often it ran.
 */
#include "vindelrules/common/EinmalCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vindelrules_39_0 {
namespace {

TEST(EinmalCache, BuildsEachTextOnceAndHandsOutTheSameEntry) {
    EinmalCache<std::string> cache;
    int gebaut = 0;
    const auto baue = [&] {
        ++gebaut;
        return std::string("wert");
    };
    const std::string& erste = cache.hole("a", baue);
    EXPECT_EQ(&cache.hole("a", baue), &erste);
    EXPECT_EQ(gebaut, 1);
    EXPECT_NE(&cache.hole("b", baue), &erste);
    EXPECT_EQ(gebaut, 2);
}

TEST(EinmalCache, ABuildThatThrowsStoresNothingAndIsTriedAgain) {
    EinmalCache<std::string> cache;
    EXPECT_THROW(cache.hole("x", []() -> std::string { throw std::invalid_argument("kaputt"); }),
                 std::invalid_argument);
    EXPECT_EQ(cache.hole("x", [] { return std::string("heil"); }), "heil");
}

// Several threads asking for the same text at once all get the one stored entry.
TEST(EinmalCacheNebenlaeufig, ThreadsAskingTogetherShareOneEntry) {
    EinmalCache<std::string> cache;
    std::atomic<int> gebaut{0};
    // Sized before the first thread starts, so the vector never moves and each thread writes only
    // its own slot without a lock.
    std::vector<const std::string*> gesehen(8, nullptr);
    std::vector<std::thread> faeden;
    for (std::size_t i = 0; i < gesehen.size(); ++i)
        faeden.emplace_back([&, i] {
            gesehen[i] = &cache.hole("gemeinsam", [&] {
                ++gebaut;
                return std::string("wert");
            });
        });
    for (std::thread& faden : faeden)
        faden.join();
    for (const std::string* eintrag : gesehen)
        EXPECT_EQ(eintrag, gesehen.front());
    // Not exactly 1: threads arriving together may each run the build, as long as all receive the
    // same stored entry.
    EXPECT_GE(gebaut.load(), 1);
}

} // namespace
} // namespace vindelrules_39_0
