/*
 * Walks a wrapper over a two-field iterator and checks which log lines each step leaves, how a
 * read past the end fails and that a null iterator is refused. The fixture owns the field list and
 * one iterator; each test in it puts a wrapper with its own logger, or with none, around an
 * iterator and walks it with a shared loop. The wrapper works on the iterator it is given, so a
 * walk uses up that iterator's position, and a second wrapper on it starts where the first one
 * stopped.
 */
#include "vindelrules/run/FeldWerteIteratorWrapper.h"

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/ILogger.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using Feld = test::EinfachesFeld;

class Iterator : public IDatenIterator {
public:
    explicit Iterator(const std::vector<Feld>& felder) : felder_(felder) {}
    bool hasNext() const override { return position_ < felder_.size(); }
    void next() override { ++position_; }
    // Returns a reference into the fixture's list, which is why the trace lines can be compared
    // with the addresses of felder[0] and felder[1]. Past the end at() throws std::out_of_range, a
    // std::logic_error, so it cannot pass for the std::runtime_error expected of the wrapper.
    const IIdentifier& getIdentifier() const override { return felder_.at(position_); }
    std::string getWert() const override { return std::string(); }

private:
    const std::vector<Feld>& felder_;
    std::size_t position_ = 0;
};

// Records a line whatever its level's switch says. A caller that writes without first asking for
// the level therefore leaves an entry that the tests notice.
class Logger : public ILogger {
public:
    Logger(bool trace, bool fehler) : trace_(trace), fehler_(fehler) {}
    void debug(const std::string& text) override { zeilen.push_back("debug " + text); }
    void info(const std::string& text) override { zeilen.push_back("info " + text); }
    void trace(const std::string& text) override { zeilen.push_back("trace " + text); }
    void warn(const std::string& text) override { zeilen.push_back("warn " + text); }
    void error(const std::string& text) override { zeilen.push_back("error " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("fatal " + text); }
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return fehler_; }
    bool isFatalEnabled() const override { return false; }

    std::vector<std::string> zeilen;

private:
    bool trace_;
    bool fehler_;
};

// The text of %p differs between platforms, so expected lines are built from the real addresses at
// run time.
std::string adresse(const void* zeiger) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", zeiger);
    return text;
}

class FeldWerteIteratorWrapperTest : public ::testing::Test {
protected:
    // Reads each element once before moving on. Two fields thus give two pairs of trace lines,
    // five lines with the one from the constructor; hatNaechstes adds none.
    std::vector<std::string> durchlaufe(FeldWerteIteratorWrapper& wrapper) {
        std::vector<std::string> namen;
        while (wrapper.hatNaechstes()) {
            namen.push_back(wrapper.aktuellesElement()->getName());
            wrapper.weiterschalten();
        }
        return namen;
    }

    // Must stand before the iterator, which keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    std::vector<Feld> felder{Feld("/A/x", {}), Feld("/A/y", {})};
    Iterator iterator{felder};
};

TEST_F(FeldWerteIteratorWrapperTest, TracesEveryStepWhenTraceIsOn) {
    Logger logger(true, true);
    FeldWerteIteratorWrapper wrapper(&logger, &iterator);
    EXPECT_EQ(durchlaufe(wrapper), (std::vector<std::string>{"/A/x", "/A/y"}));
    const std::string it = adresse(&iterator);
    EXPECT_EQ(logger.zeilen, (std::vector<std::string>{
                                 "trace Neuer FeldWerteIteratorWrapper fuer iterator @" + it,
                                 "trace Aktuelles Element des FeldWerteIterators @" + it + " liefert <" +
                                     adresse(&felder[0]) + ">.",
                                 "trace FeldWerteIterator @" + it + " wird weitergeschaltet.",
                                 "trace Aktuelles Element des FeldWerteIterators @" + it + " liefert <" +
                                     adresse(&felder[1]) + ">.",
                                 "trace FeldWerteIterator @" + it + " wird weitergeschaltet.",
                             }));
}

TEST_F(FeldWerteIteratorWrapperTest, WritesNothingWithTraceOffOrWithoutLogger) {
    Logger logger(false, true);
    FeldWerteIteratorWrapper still(&logger, &iterator);
    EXPECT_EQ(durchlaufe(still).size(), 2u);
    EXPECT_TRUE(logger.zeilen.empty());

    // The fixture's iterator is at its end after the first walk and would give 0 names here, hence
    // a fresh one.
    Iterator zweiter(felder);
    FeldWerteIteratorWrapper ohneLogger(nullptr, &zweiter);
    EXPECT_EQ(durchlaufe(ohneLogger).size(), 2u);
}

TEST_F(FeldWerteIteratorWrapperTest, CurrentElementPastTheEndIsAnError) {
    const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                             adresse(&iterator) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    Logger logger(false, true);
    FeldWerteIteratorWrapper wrapper(&logger, &iterator);
    durchlaufe(wrapper);
    try {
        wrapper.aktuellesElement();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
    EXPECT_EQ(logger.zeilen, std::vector<std::string>{"error " + text});

    // The iterator still stands at the end, so no further walk is needed. The exception comes even
    // with the error level off or without a logger; just the log line depends on them.
    Logger ohneFehlerLevel(false, false);
    FeldWerteIteratorWrapper leise(&ohneFehlerLevel, &iterator);
    EXPECT_THROW(leise.aktuellesElement(), std::runtime_error);
    EXPECT_TRUE(ohneFehlerLevel.zeilen.empty());
    FeldWerteIteratorWrapper ohneLogger(nullptr, &iterator);
    EXPECT_THROW(ohneLogger.aktuellesElement(), std::runtime_error);
}

TEST(FeldWerteIteratorWrapperGrenzen, NullIteratorIsRefused) {
    // A null logger alone is accepted in the tests above, so it is the null iterator that causes
    // the exception.
    EXPECT_THROW(FeldWerteIteratorWrapper(nullptr, nullptr), std::invalid_argument);
}

} // namespace
} // namespace vindelrules_39_0
