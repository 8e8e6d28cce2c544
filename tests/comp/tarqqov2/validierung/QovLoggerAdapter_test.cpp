/*
 * Checks the adapter through which the rules write to the host's log. Each call is passed on with
 * a fixed prefix and the rules' level turned into a host level. Whether debug and trace count as
 * enabled depends on a host setting, which the second test varies through the global fake host.
 */
#include "comp/tarqqov2/validierung/QovLoggerAdapter.h"

#include "hostiface/IEinstellungen.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

namespace tarq::qov2 {
namespace {

using testhost::FakeHostTest;

class QovLoggerAdapterTest : public FakeHostTest {
protected:
    testhost::FakeHostContext hostContext;
};

TEST_F(QovLoggerAdapterTest, EveryLevelGoesToTheHostWithThePrefix) {
    QovLoggerAdapter logger(&hostContext);
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // Six levels map to four: debug and info share 1, error and fatal share 4. Trace goes to 0 and
    // warn to 3.
    const std::vector<std::pair<int, std::string>> erwartet = {{1, "QOV  d"}, {1, "QOV  i"}, {0, "QOV  t"},
                                                               {3, "QOV  w"}, {4, "QOV  e"}, {4, "QOV  f"}};
    // Stops the test on a wrong number of lines, as the loop below would otherwise read past the
    // end of the log.
    ASSERT_EQ(log().zeilen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(log().zeilen[i].level, erwartet[i].first) << i;
        EXPECT_EQ(log().zeilen[i].text, erwartet[i].second) << i;
    }
}

TEST_F(QovLoggerAdapterTest, DebugAndTraceFollowTheSettingTheOthersAreAlwaysOn) {
    struct Fall {
        const char* name;
        bool mitEinstellungen;
        std::optional<bool> schalter;
        bool erwartet;
    };
    // Debug and trace need the setting to be present and true. In the first row the switch is true
    // but no settings object can be had to read it from, so the answer is still false.
    for (const Fall& fall :
         {Fall{"no settings object", false, true, false}, Fall{"setting missing", true, {}, false},
          Fall{"setting off", true, false, false}, Fall{"setting on", true, true, true}}) {
        // The fake host is global, so a switch from the previous row would still be set in the
        // "setting missing" row.
        testhost::fakeHost().reset();
        testhost::fakeHost().mitEinstellungen = fall.mitEinstellungen;
        if (fall.schalter) {
            testhost::fakeHost().einstellungen.schalter[plugin2::iface::EINSTELLUNG_RUNTIME_DEBUG] =
                *fall.schalter;
        }
        // Built after the settings are in place, so the test holds whether the adapter reads the
        // switch when it is built or when it is asked.
        const QovLoggerAdapter logger(&hostContext);
        EXPECT_EQ(logger.isDebugEnabled(), fall.erwartet) << fall.name;
        EXPECT_EQ(logger.isTraceEnabled(), fall.erwartet) << fall.name;
        EXPECT_TRUE(logger.isInfoEnabled() && logger.isWarnEnabled() && logger.isErrorEnabled() &&
                    logger.isFatalEnabled())
            << fall.name;
    }
}

} // namespace
} // namespace tarq::qov2
