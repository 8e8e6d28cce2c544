// The stand-in host's settings, logger and factory table as several jobs use them at once, while
// one thread changes them: readers see a whole old or a whole new value, never part of one, and
// every written line arrives whole. Run under ThreadSanitizer, this also shows that nothing is read
// without the lock that its writer takes.

#include "hoststub/StandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tarq::hoststub;
namespace iface = tarq::plugin2::iface;

namespace {

constexpr int LESER = 6;
constexpr int RUNDEN = 2000;

TEST(StandInNebenlaeufig, SettingsAnswerWholeValuesWhileOneThreadSetsThem) {
    Einstellungen e;
    const std::string alt(64, 'a');
    const std::string neu(64, 'b');
    e.setze("wert", alt);
    e.setze("schalter", "false");
    std::atomic<int> unstimmig{0};
    std::vector<std::thread> leser;
    for (int f = 0; f < LESER; ++f) {
        leser.emplace_back([&] {
            for (int i = 0; i < RUNDEN; ++i) {
                std::string text;
                bool an = false;
                if (e.getString("wert", text) != iface::EINSTELLUNG_GEFUNDEN ||
                    (text != alt && text != neu) ||
                    e.getBool("schalter", an) != iface::EINSTELLUNG_GEFUNDEN) {
                    ++unstimmig;
                }
            }
        });
    }
    for (int i = 0; i < RUNDEN; ++i) {
        e.setze("wert", i % 2 == 0 ? neu : alt);
        e.setze("schalter", i % 2 == 0 ? "true" : "false");
    }
    for (std::thread& t : leser) {
        t.join();
    }
    EXPECT_EQ(unstimmig, 0);
}

TEST(StandInNebenlaeufig, LoggerWritesWholeLinesFromManyThreadsWhileItsLevelChanges) {
    const std::string pfad = "/tmp/hoststub_nebenlaeufig_" + std::to_string(::getpid()) + ".txt";
    std::remove(pfad.c_str());
    std::vector<std::string> zeilen;
    {
        StandardLogger logger;
        ASSERT_TRUE(logger.setDatei(pfad));
        logger.setLevel(0);
        std::vector<std::thread> schreiber;
        for (int f = 0; f < LESER; ++f) {
            schreiber.emplace_back([&logger, f] {
                const std::string text = "Faden " + std::to_string(f) + std::string(40, '.');
                for (int i = 0; i < RUNDEN / 10; ++i) {
                    logger.log(4, text);
                    logger.log(1, text);
                }
            });
        }
        for (int i = 0; i < RUNDEN; ++i) {
            logger.setLevel(i % 2 == 0 ? 3 : 0);
        }
        for (std::thread& t : schreiber) {
            t.join();
        }
    }
    std::ifstream datei(pfad);
    int vierer = 0;
    for (std::string zeile; std::getline(datei, zeile);) {
        const bool ganz = (zeile.rfind("[4] Faden ", 0) == 0 || zeile.rfind("[1] Faden ", 0) == 0) &&
                          zeile.size() == 4 + 7 + 40 && zeile.back() == '.';
        EXPECT_TRUE(ganz) << zeile;
        vierer += zeile.rfind("[4]", 0) == 0 ? 1 : 0;
    }
    // The level never rose above the error lines' level, so none of them was dropped.
    EXPECT_EQ(vierer, LESER * (RUNDEN / 10));
    std::remove(pfad.c_str());
}

TEST(StandInNebenlaeufig, FactoryLookupsAnswerWhileTheTableIsReplaced) {
    std::atomic<int> fehlt{0};
    std::vector<std::thread> leser;
    for (int f = 0; f < LESER; ++f) {
        leser.emplace_back([&] {
            for (int i = 0; i < RUNDEN; ++i) {
                if (iface::getFactoryFuncById(iface::FACTORY_EINSTELLUNGEN) == nullptr) {
                    ++fehlt;
                }
                iface::getFactoryFuncById(iface::FACTORY_HOSTLOGGER);
            }
        });
    }
    for (int i = 0; i < RUNDEN / 10; ++i) {
        setzeFactory(iface::FACTORY_HOSTLOGGER, nullptr);
        setzeStandardFactories();
    }
    for (std::thread& t : leser) {
        t.join();
    }
    EXPECT_EQ(fehlt, 0);
    EXPECT_NE(iface::getFactoryFuncById(iface::FACTORY_HOSTLOGGER), nullptr);
}

} // namespace
