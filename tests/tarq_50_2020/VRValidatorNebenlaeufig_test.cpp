// One validator shared by checks on several threads at once: the first calls initialise it once,
// and every full and partial check gives the findings it gives alone.

#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/tarq_50_2020/validator/ValidatorLauf.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"

#include "vindelrules/formats/ValidierungsModus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace tarq_50_2020::validator_test {
namespace {

using formale_pruefung_test::ErgebnisProtokoll;
using formale_pruefung_test::MapDaten;
using formale_pruefung_test::Vorkommen;

// A declaration with findings of both kinds: a wrong total of Anlage FV and a house number
// without street.
MapDaten mitBefunden() {
    MapDaten daten = ohne(stimmigeErklaerung(), "3001101");
    daten.mit("3300301", {1, 1}, "12000");
    return daten;
}

struct Ergebnisse {
    std::vector<Befund> voll;
    std::vector<Befund> teil;
};

Ergebnisse pruefe(VRValidator_tarq_50_2020& validator) {
    MapDaten daten = mitBefunden();
    const vindelrules_39_0::ValidierungsModus modus;
    Ergebnisse e;
    ErgebnisProtokoll voll;
    validator.checkAll(&daten, {}, &voll, modus, nullptr);
    e.voll = regelBefunde(voll);
    // The total and every row of the sums it is compared with (row 0: the field as a whole).
    const Vorkommen gesamt("3300301", {1, 1});
    const Vorkommen zeilen("3300204", {1, 0});
    ErgebnisProtokoll teil;
    validator.check(&daten, {&gesamt, &zeilen}, {}, &teil, modus, nullptr);
    e.teil = regelBefunde(teil);
    return e;
}

TEST(VRValidatorNebenlaeufig, ChecksOnSeveralThreadsShareOneValidatorInitialisedOnce) {
    constexpr int THREADS = 8;
    constexpr int RUNDEN = 5;
    std::atomic<int> aufrufe{0};
    VRValidator_tarq_50_2020 validator([&]() -> vindelrules_39_0::IMetaDatenartVZApp& {
        ++aufrufe;
        return Meta_tarq_50_2020::getInstanz();
    });

    std::latch start(THREADS);
    std::vector<std::vector<Ergebnisse>> jeThread(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int r = 0; r < RUNDEN; ++r)
                jeThread[static_cast<std::size_t>(i)].push_back(pruefe(validator));
        });
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(aufrufe, 1);
    VRValidator_tarq_50_2020 allein;
    const Ergebnisse erwartet = pruefe(allein);
    ASSERT_FALSE(erwartet.voll.empty());
    ASSERT_FALSE(erwartet.teil.empty());
    for (const auto& ergebnisse : jeThread)
        for (const Ergebnisse& e : ergebnisse) {
            EXPECT_EQ(e.voll, erwartet.voll);
            EXPECT_EQ(e.teil, erwartet.teil);
        }
}

} // namespace
} // namespace tarq_50_2020::validator_test
