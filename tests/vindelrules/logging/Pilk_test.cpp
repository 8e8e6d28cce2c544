/*
 * Exercises two wrappers placed before a caller's own objects: one passes findings on but drops a
 * single id, the other forwards log lines or writes them to a stream. Recording fakes stand behind
 * them, so each test compares what went in with what arrived.
 */
#include "vindelrules/logging/PilkErgebnisImpl.h"

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/logging/PilkLoggerImpl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using Feld = test::EinfachesFeld;

// Counts findings by kind, as a caller's sink does: getAnzahl answers all errors, whatever the
// category asked.
class ZaehlendesErgebnis : public test::AufzeichnendesErgebnis {
public:
    int getAnzahl(int) const override { return static_cast<int>(fehler.size()); }
};

TEST(PilkErgebnisImpl, DropsOnlyTheTestIdentificationNumberFinding) {
    ZaehlendesErgebnis inner;
    PilkErgebnisImpl pilk(&inner);
    const Feld feld;
    const IdentifierMenge leer;
    // Error and hint with this id are both dropped, whatever the rule's name.
    pilk.addFehler("formalePruefung", "testIDNummer", feld, "t", 1, leer, leer, leer);
    pilk.addHinweis("r", "testIDNummer", feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(pilk.getAnzahl(1), 0);
    pilk.addFehler("formalePruefung", "feldLeer", feld, "t", 1, leer, leer, leer);
    pilk.addHinweis("r", "30070", feld, "t", 1, leer, leer, leer);
    // An id that only contains the key is an ordinary finding.
    pilk.addFehler("r", "testIDNummerX", feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(inner.ids, (std::vector<std::string>{"feldLeer", "30070", "testIDNummerX"}));
    EXPECT_EQ(inner.hinweise, 1);
    // Two errors arrived, "feldLeer" and "testIDNummerX"; the hint is not counted.
    EXPECT_EQ(pilk.getAnzahl(1), 2);
}

TEST(PilkLoggerImpl, WithoutInnerLoggerWritesEnabledLevelsWithPrefix) {
    std::ostringstream aus;
    PilkLoggerImpl logger(nullptr, aus);
    logger.debug("x");
    logger.info("x");
    logger.trace("x");
    logger.warn("x");
    logger.error("e");
    logger.fatal("f");
    // Without an inner logger the disabled levels leave no trace in the stream, and each line gets
    // its level as prefix.
    EXPECT_EQ(aus.str(), "WARN::x\nERROR::e\nFATAL::f\n");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
}

TEST(PilkLoggerImpl, WithInnerLoggerForwardsEveryLineAndKeepsTheLevelsOfConstruction) {
    std::ostringstream aus;
    test::AufzeichnenderLogger inner{{.trace = true, .warn = false, .error = false}};
    PilkLoggerImpl logger(&inner, aus);
    // The levels were read once by the constructor, so switching the inner logger later has no
    // effect.
    inner.debugAn = true; // not seen any more
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isWarnEnabled());
    EXPECT_FALSE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
    logger.debug("d");
    logger.warn("w");
    logger.error("e");
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"debug", "d"}, {"warn", "w"}, {"error", "e"}};
    // Warn and error arrive although their levels are off: the wrapper leaves filtering to the
    // inner logger and writes nothing to the stream itself.
    EXPECT_EQ(inner.zeilen, erwartet);
    EXPECT_EQ(aus.str(), "");
}

} // namespace
} // namespace vindelrules_39_0
