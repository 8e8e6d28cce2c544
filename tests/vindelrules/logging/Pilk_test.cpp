#include "vindelrules/logging/PilkErgebnisImpl.h"
#include "vindelrules/logging/PilkLoggerImpl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

class Feld : public IIdentifier {
public:
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new Feld(*this); }

private:
    std::string name = "3002201";
    std::vector<int> indices{1, 1};
};

// Counts findings by kind and category, as a caller's sink does.
class ZaehlendesErgebnis : public IErgebnis {
public:
    std::vector<std::string> ids;
    int fehler = 0;
    int hinweise = 0;

    void addHinweis(const std::string&, const std::string& id, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {
        ids.push_back(id);
        ++hinweise;
    }
    void addFehler(const std::string&, const std::string& id, const IIdentifier&, const std::string&, int,
                   const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {
        ids.push_back(id);
        ++fehler;
    }
    int getAnzahl(int) const override { return fehler; }
};

class AufzeichnenderLogger : public ILogger {
public:
    bool debugAn = false;
    std::vector<std::pair<std::string, std::string>> zeilen;

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return true; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return true; }
};

TEST(PilkErgebnisImpl, DropsOnlyTheTestIdentificationNumberFinding) {
    ZaehlendesErgebnis inner;
    PilkErgebnisImpl pilk(&inner);
    const Feld feld;
    const IdentifierMenge leer;
    pilk.addFehler("formalePruefung", "testIDNummer", feld, "t", 1, leer, leer, leer);
    pilk.addHinweis("r", "testIDNummer", feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(pilk.getAnzahl(1), 0);
    pilk.addFehler("formalePruefung", "feldLeer", feld, "t", 1, leer, leer, leer);
    pilk.addHinweis("r", "30070", feld, "t", 1, leer, leer, leer);
    // An id that only contains the key is an ordinary finding.
    pilk.addFehler("r", "testIDNummerX", feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(inner.ids, (std::vector<std::string>{"feldLeer", "30070", "testIDNummerX"}));
    EXPECT_EQ(inner.hinweise, 1);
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
    AufzeichnenderLogger inner;
    PilkLoggerImpl logger(&inner, aus);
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
    EXPECT_EQ(inner.zeilen, erwartet);
    EXPECT_EQ(aus.str(), "");
}

} // namespace
} // namespace vindelrules_39_0
