/*
 * Checks that ProcessingInfoService keeps the first answer to a key: a later setProperty changes
 * neither the value already read for "isBetaVersion" nor the one first set for "allowPrinting".
 */
#include "comp/tarqqov2/services/ProcessingInfoService.h"

#include <gtest/gtest.h>

namespace tarq::qov2 {
namespace {

TEST(ProcessingInfoServiceTest, AnAnswerOnceGivenNeverChanges) {
    ProcessingInfoService service(nullptr);
    std::string wert;
    ASSERT_TRUE(service.getProperty("isBetaVersion", wert));
    EXPECT_EQ(wert, "false");
    service.setProperty("isBetaVersion", "true");
    ASSERT_TRUE(service.getProperty("isBetaVersion", wert));
    EXPECT_EQ(wert, "false");

    service.setProperty("allowPrinting", "true");
    service.setProperty("allowPrinting", "false");
    ASSERT_TRUE(service.getProperty("allowPrinting", wert));
    EXPECT_EQ(wert, "true");
}

TEST(ProcessingInfoServiceTest, AnUnknownKeyLeavesTheValueUntouched) {
    ProcessingInfoService service(nullptr);
    std::string wert = "unberuehrt";
    // The other test sets this key on its own service, so a value found here would mean state
    // shared between services.
    EXPECT_FALSE(service.getProperty("allowPrinting", wert));
    EXPECT_FALSE(service.getProperty("", wert));
    EXPECT_EQ(wert, "unberuehrt");
}

} // namespace
} // namespace tarq::qov2
