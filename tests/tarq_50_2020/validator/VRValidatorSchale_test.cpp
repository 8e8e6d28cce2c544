// The validator shell: one-time initialisation (retried after a failure), getInfo without it, the
// debug record around a check, and what a failing check logs and passes on.

#include "tests/tarq_50_2020/validator/StimmigeErklaerung.h"
#include "tests/tarq_50_2020/validator/ValidatorLauf.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/VRValidator_tarq_50_2020.h"

#include "vindelrules/formats/ValidierungsModus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tarq_50_2020::validator_test {
namespace {

using formale_pruefung_test::ErgebnisProtokoll;
using formale_pruefung_test::MapDaten;

// The module metadata through a counting accessor whose first `fehlversuche` calls throw.
struct Zugang {
    // Counts failed calls too. Atomic because the thread test lets several threads reach the
    // accessor.
    std::atomic<int> aufrufe{0};
    int fehlversuche = 0;
    // Time each call takes before it throws or returns; it keeps an initialisation running long
    // enough for other threads to queue behind it.
    std::chrono::milliseconds verzoegerung{0};

    // The returned function keeps a pointer to this object, so the Zugang has to outlive the
    // validator that uses it. The tests declare it first for that reason.
    VRValidator_tarq_50_2020::MetaZugang zugang() {
        return [this]() -> vindelrules_39_0::IMetaDatenartVZApp& {
            // n is the count before the increment: with fehlversuche = 1, the first call sees 0
            // and throws, the second sees 1 and returns the metadata.
            const int n = aufrufe++;
            std::this_thread::sleep_for(verzoegerung);
            if (n < fehlversuche)
                throw std::runtime_error("Metadaten nicht verfuegbar");
            return Meta_tarq_50_2020::getInstanz();
        };
    }
};

// Data whose iteration throws something that is no standard exception.
class WerfendeDaten : public MapDaten {
public:
    // An int is not caught by a handler for std::exception, so this reaches the validator's
    // catch-all path.
    vindelrules_39_0::IDatenIterator* createIterator() const override { throw 42; }
};

// The count stays 0 after getInfo and is 1 after two getMeta calls and a full check, so both ways
// in share one initialisation.
TEST(VRValidatorSchale, GetInfoAnswersWithoutInitialisingAndGetMetaInitialisesOnce) {
    Zugang z;
    VRValidator_tarq_50_2020 validator(z.zugang());
    EXPECT_EQ(boost::any_cast<std::string>(validator.getInfo("Version")), "2.2");
    EXPECT_EQ(z.aufrufe, 0);

    const vindelrules_39_0::IMetaDatenartVZApp& meta = validator.getMeta();
    // Addresses are compared, because the validator must hand out the accessor's instance itself
    // and not a copy.
    EXPECT_EQ(&meta, &Meta_tarq_50_2020::getInstanz());
    EXPECT_EQ(&validator.getMeta(), &meta);
    MapDaten daten = stimmigeErklaerung();
    ErgebnisProtokoll ergebnis;
    validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), nullptr);
    EXPECT_EQ(z.aufrufe, 1);
}

TEST(VRValidatorSchale, GetInfoRefusesAnUnknownKey) {
    VRValidator_tarq_50_2020 validator;
    try {
        validator.getInfo("Unbekannt");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Der Schlüssel wird nicht unterstützt!");
    }
}

// Accessor call 1 fails inside checkAll, call 2 succeeds inside getMeta, and the second checkAll
// needs no further call. This gives the total of 2 and shows that either entry point can make up
// for a failure in the other.
TEST(VRValidatorSchale, AFailedInitialisationIsTriedAgainOnTheNextCall) {
    Zugang z;
    z.fehlversuche = 1;
    VRValidator_tarq_50_2020 validator(z.zugang());
    MapDaten daten = stimmigeErklaerung();
    ErgebnisProtokoll ergebnis;
    EXPECT_THROW(validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), nullptr),
                 std::runtime_error);
    // The failure precedes the rules, so nothing has reached the sink, and the same sink can serve
    // the second check.
    EXPECT_TRUE(ergebnis.befunde.empty());
    EXPECT_EQ(&validator.getMeta(), &Meta_tarq_50_2020::getInstanz());
    validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), nullptr);
    EXPECT_TRUE(ergebnis.befunde.empty());
    EXPECT_EQ(z.aufrufe, 2);
}

// The threads that wait while the first initialisation fails do not fail with it: one of them
// runs the initialisation again. (Not run under ThreadSanitizer, whose interception of the
// once primitive does not let an exception leave it.)
TEST(VRValidatorSchale, ThreadsWaitingOnAFailingInitialisationInitialiseOnceMore) {
    // With 8 threads, one runs the failing initialisation and gets the exception, one of the 7
    // waiting runs it again, and the others use that result: 1 failure, 7 successes, 2 accessor
    // calls.
    constexpr int THREADS = 8;
    Zugang z;
    z.fehlversuche = 1;
    z.verzoegerung = std::chrono::milliseconds(50);
    VRValidator_tarq_50_2020 validator(z.zugang());
    // Releases the threads together once all have been created; otherwise the first could be done
    // before the last one starts.
    std::latch start(THREADS);
    std::atomic<int> fehlschlaege{0};
    std::atomic<int> richtig{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            try {
                // The comparison runs inside the try block because an exception leaving a thread
                // function would end the whole test program.
                if (&validator.getMeta() == &Meta_tarq_50_2020::getInstanz())
                    ++richtig;
            } catch (const std::runtime_error&) {
                ++fehlschlaege;
            }
        });
    // The counters are final only after every thread has been joined.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(fehlschlaege, 1);
    EXPECT_EQ(richtig, THREADS - 1);
    EXPECT_EQ(z.aufrufe, 2);
}

bool istTestfall(const Zeile& z) {
    return z.ebene == "debug" && z.text.find("<Testfall") != std::string::npos;
}

// The total 3300301 is set to 12000 while the rows add up to 12000 + 3000 = 15000, so each run has
// exactly one finding, 31002, to pass on and to record.
TEST(VRValidatorSchale, TheTestCaseRecordIsWrittenOnlyWithDebugOutputOn) {
    VRValidator_tarq_50_2020 validator;
    for (bool debug : {false, true}) {
        MapDaten daten = stimmigeErklaerung();
        daten.mit("3300301", {1, 1}, "12000");
        ErgebnisProtokoll ergebnis;
        ProtokollLogger logger;
        logger.debugAn = debug;
        validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), &logger);
        const std::vector<Zeile> zeilen = logger.zeilen();
        const auto testfaelle = std::count_if(zeilen.begin(), zeilen.end(), istTestfall);
        EXPECT_EQ(testfaelle, debug ? 1 : 0) << debug;
        // The finding reaches the caller's sink either way (through the wrapper with debug on) and
        // shows in the record.
        EXPECT_EQ(regelBefunde(ergebnis).size(), 1u) << debug;
        if (debug) {
            // Both conditions are tested on the same line, so a 31002 in some other debug output
            // does not count as the record showing the finding.
            const auto mitBefund = [](const Zeile& z) {
                return istTestfall(z) && z.text.find("31002") != std::string::npos;
            };
            EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(), mitBefund), zeilen.end());
        }
    }
}

// With debug output on, a failing check logs its error line first and then still writes the record.
TEST(VRValidatorSchale, AFailingRecordedCheckLogsTheErrorThenWritesTheRecord) {
    // Rule kind 7 makes the check throw after the changed field has been handed over, so the
    // record must still name 3011301.
    VRValidator_tarq_50_2020 validator;
    MapDaten daten = stimmigeErklaerung();
    const formale_pruefung_test::Vorkommen geaendert("3011301", {1, 1});
    ErgebnisProtokoll ergebnis;
    ProtokollLogger logger;
    logger.debugAn = true;
    vindelrules_39_0::ValidierungsModus modus;
    modus.regelart = 7;
    // The set holds a pointer to geaendert, which therefore has to live until the call is over.
    EXPECT_THROW(validator.check(&daten, {&geaendert}, {}, &ergebnis, modus, &logger), std::runtime_error);
    const std::vector<Zeile> zeilen = logger.zeilen();
    const auto fehler =
        std::find_if(zeilen.begin(), zeilen.end(), [](const Zeile& z) { return z.ebene == "error"; });
    const auto testfall = std::find_if(zeilen.begin(), zeilen.end(), istTestfall);
    // Both lines must exist before their positions are compared and the record's text is read; an
    // end iterator may not be dereferenced.
    ASSERT_NE(fehler, zeilen.end());
    ASSERT_NE(testfall, zeilen.end());
    EXPECT_LT(fehler - zeilen.begin(), testfall - zeilen.begin());
    EXPECT_NE(testfall->text.find("3011301"), std::string::npos);
}

struct AusnahmeFall {
    const char* name;
    bool teilpruefung;
    std::string erwartet;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the object's bytes.
void PrintTo(const AusnahmeFall& f, std::ostream* os) {
    *os << f.name;
}

class VRValidatorSchaleAusnahme : public ::testing::TestWithParam<AusnahmeFall> {};

TEST_P(VRValidatorSchaleAusnahme, AnExceptionThatIsNoStandardExceptionIsLoggedAndPassedOn) {
    VRValidator_tarq_50_2020 validator;
    WerfendeDaten daten;
    const formale_pruefung_test::Vorkommen geaendert("3011301", {1, 1});
    ErgebnisProtokoll ergebnis;
    ProtokollLogger logger;
    try {
        if (GetParam().teilpruefung)
            validator.check(&daten, {&geaendert}, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(),
                            &logger);
        else
            validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), &logger);
        FAIL() << "no exception";
    } catch (int wert) {
        // The original value arrives, so the validator rethrows the exception and does not wrap it
        // in one of its own.
        EXPECT_EQ(wert, 42);
    }
    // The whole list is compared: one error line, with the text of the entry point that was
    // called, and no second one from a deeper level.
    EXPECT_EQ(logger.zeilenDerEbene("error"), (std::vector<Zeile>{{"error", GetParam().erwartet}}));

    // With error output off nothing is logged; the exception still passes.
    ProtokollLogger still;
    still.errorAn = false;
    // This part uses checkAll for both parameter cases; the partial check is not repeated with
    // error output off.
    EXPECT_THROW(validator.checkAll(&daten, {}, &ergebnis, vindelrules_39_0::ValidierungsModus(), &still),
                 int);
    EXPECT_TRUE(still.zeilen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pruefungen, VRValidatorSchaleAusnahme,
    ::testing::Values(
        AusnahmeFall{"checkAll", false, "Unbekannte exception in Validator_tarq_50_2020::checkAll()."},
        AusnahmeFall{"check", true, "Unbekannte exception in Validator_tarq_50_2020::check()."}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The count of 0 shows that the arguments are tested before the metadata is fetched. An empty set
// of changed fields does not excuse missing data either.
TEST(VRValidatorSchale, MissingDataOrSinkIsRefusedBeforeAnythingRuns) {
    Zugang z;
    VRValidator_tarq_50_2020 validator(z.zugang());
    MapDaten daten;
    ErgebnisProtokoll ergebnis;
    const vindelrules_39_0::ValidierungsModus modus;
    EXPECT_THROW(validator.checkAll(nullptr, {}, &ergebnis, modus, nullptr), std::invalid_argument);
    EXPECT_THROW(validator.checkAll(&daten, {}, nullptr, modus, nullptr), std::invalid_argument);
    EXPECT_THROW(validator.check(nullptr, {}, {}, &ergebnis, modus, nullptr), std::invalid_argument);
    EXPECT_EQ(z.aufrufe, 0);
}

} // namespace
} // namespace tarq_50_2020::validator_test
