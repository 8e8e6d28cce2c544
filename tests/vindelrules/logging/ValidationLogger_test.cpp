/*
 * Pins down the exact lines and levels ValidationLogger writes, using a recording target that
 * keeps each line as a pair of level and text in ziel.zeilen. Most tests compare that list whole,
 * so a change in wording, level or order fails. Rule traces and durations pass only while the
 * target has tracing on, so the tests that expect them set traceAn before the first call. A
 * duration takes two steps: getStartzeit stores the start, and a later call measures from it to
 * the current time of RuntimeClock.
 */
#include "vindelrules/logging/ValidationLogger.h"

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/common/RuntimeClock.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;

using Feld = test::EinfachesFeld;

// A fixed clock makes every duration 0 microseconds.
struct ValidationLoggerTest : ::testing::Test {
    test::AufzeichnenderLogger ziel{{.error = false}};
    // Keeps the address of ziel, which is declared first and is therefore destroyed after the
    // logger.
    ValidationLogger logger{&ziel};
    RuntimeClock::Fixed uhr{pt::ptime(boost::gregorian::date(2020, 5, 3), pt::hours(10))};
};

TEST_F(ValidationLoggerTest, RuleTracesWithTracingOn) {
    ziel.traceAn = true;
    Feld feld;
    // Prefix and suffix put around the field name: '/USt2A[1]/' + '3002201' + '[1]'. Without data,
    // as for USt_30071 below, the bare field name is written.
    test::PfadDaten daten{"/USt2A[1]/", "[1]"};
    logger.logRegelNichtAusgewertet("USt_30070", "Vordruck fehlt");
    logger.logRegelFeuert("USt_30070", feld, &daten);
    logger.logRegelFeuert("USt_30071", feld, nullptr);
    logger.logRegelWirdGeprueft("USt_30070");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"info", "Regel <USt_30070> wird nicht ausgewertet. Vordruck fehlt"},
        {"info", "Regel 'USt_30070' feuert fuer '/USt2A[1]/3002201[1]'"},
        {"info", "Regel 'USt_30071' feuert fuer '3002201'"},
        {"trace", "Regel 'USt_30070' wird geprueft."},
    };
    EXPECT_EQ(ziel.zeilen, erwartet);
}

TEST_F(ValidationLoggerTest, DurationsWithTracingOn) {
    ziel.traceAn = true;
    ValidationLogger::Startzeit start;
    logger.getStartzeit(start);
    EXPECT_EQ(start, RuntimeClock::localNow());
    logger.protokolliereDauer("Die formale Pruefung benoetigt ", start);
    // A count of 1 is left out of the text, while 3 and 0 appear in brackets. Without a start time
    // the number is replaced by 'unbekannt'.
    logger.protokolliereRegeldauer("USt_2020_31000_FV", 1, start);
    logger.protokolliereRegeldauer("USt_2020_31000_FV", 3, start);
    logger.protokolliereRegeldauer("USt_30070", 0, ValidationLogger::keineStartzeit());
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"trace", "Die formale Pruefung benoetigt : 0 microsec"},
        {"trace", "USt_2020_31000_FV: 0 microsec"},
        {"trace", "USt_2020_31000_FV(3): 0 microsec"},
        {"trace", "USt_30070(0): unbekannt microsec"},
    };
    EXPECT_EQ(ziel.zeilen, erwartet);
}

TEST_F(ValidationLoggerTest, DurationCountsMicroseconds) {
    ziel.traceAn = true;
    const ValidationLogger::Startzeit start = RuntimeClock::localNow() - pt::microseconds(250);
    logger.protokolliereDauer("Dauer", start);
    // Must stop the test on an empty list, because the next line reads element 0.
    ASSERT_EQ(ziel.zeilen.size(), 1u);
    EXPECT_EQ(ziel.zeilen[0].second, "Dauer: 250 microsec");
}

TEST_F(ValidationLoggerTest, NothingWrittenAndNoClockReadWithTracingOff) {
    Feld feld;
    // Begins with a valid time to show that getStartzeit overwrites it with not_a_date_time when
    // tracing is off.
    ValidationLogger::Startzeit start = RuntimeClock::localNow();
    logger.getStartzeit(start);
    EXPECT_TRUE(start.is_not_a_date_time());
    logger.logRegelNichtAusgewertet("R", "x");
    // This line would go out at info level, which the target has on, and is still suppressed:
    // tracing decides, not the level of the line.
    logger.logRegelFeuert("R", feld, nullptr);
    logger.logRegelWirdGeprueft("R");
    logger.protokolliereDauer("D", start);
    logger.protokolliereRegeldauer("R", 2, start);
    EXPECT_TRUE(ziel.zeilen.empty());
}

TEST_F(ValidationLoggerTest, ForwardsPlainTextsAndQueries) {
    logger.debug("a");
    logger.info("b");
    logger.trace("c");
    logger.warn("d");
    logger.error("e");
    logger.fatal("f");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"debug", "a"}, {"info", "b"}, {"trace", "c"}, {"warn", "d"}, {"error", "e"}, {"fatal", "f"},
    };
    EXPECT_EQ(ziel.zeilen, erwartet);
    ziel.debugAn = true;
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
    // The false comes from the target, whose error level the fixture turns off, so the query is
    // really forwarded and not answered with a constant.
    EXPECT_FALSE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
    EXPECT_EQ(logger.getLogger(), &ziel);
    // A copy is a handle on the same logger.
    const ValidationLogger kopie = logger;
    kopie.info("g");
    EXPECT_EQ(ziel.zeilen.back().second, "g");
}

// Without a target the calls are accepted and their texts dropped, and the level queries for trace
// and fatal answer false.
TEST(ValidationLoggerOhneZiel, IsSilent) {
    const ValidationLogger logger;
    ValidationLogger::Startzeit start;
    logger.getStartzeit(start);
    logger.info("x");
    logger.protokolliereDauer("D", start);
    EXPECT_TRUE(start.is_not_a_date_time());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isFatalEnabled());
    EXPECT_EQ(logger.getLogger(), nullptr);
}

} // namespace
} // namespace vindelrules_39_0
