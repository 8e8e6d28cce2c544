/*
 * Checks the schema version and the matching namespace against the settings of the simple test
 * host. Each case sets up the host's global state, and both functions are then called with a null
 * context. TearDown resets that state so that no case sees the settings of the one before.
 */
#include "comp/tarqqov2/services/SchemaVersion.h"

#include <gtest/gtest.h>

#include "tests/support/SchlichterHost.h"

namespace tarq::qov2 {
namespace {

struct Fall {
    const char* name;
    bool mitEinstellungen;
    std::optional<int> version;
    int erwartet;
    const char* namespaceUri;
};

void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.name;
}

class SchemaVersionTest : public ::testing::TestWithParam<Fall> {
protected:
    void TearDown() override { schlichterhost::leere(); }
};

TEST_P(SchemaVersionTest, GivesTheVersionAndItsNamespace) {
    schlichterhost::mitEinstellungen() = GetParam().mitEinstellungen;
    schlichterhost::schemaVersion() = GetParam().version;
    EXPECT_EQ(getSchemaVersion(nullptr), GetParam().erwartet);
    EXPECT_STREQ(getSchemaNamespace(nullptr), GetParam().namespaceUri);
}

// Without settings, or without a version in them, the answer is 8; the first case also offers 11
// to show that it is not read then. A version that is set comes back unchanged, even 12, but only
// 11 has a namespace.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchemaVersionTest,
    ::testing::Values(Fall{"OhneEinstellungen", false, 11, 8, "Nicht unterstuetzt"},
                      Fall{"OhneEinstellung", true, std::nullopt, 8, "Nicht unterstuetzt"},
                      Fall{"Acht", true, 8, 8, "Nicht unterstuetzt"},
                      Fall{"Elf", true, 11, 11, "http://www.example.org/vindelxml/schema/v11"},
                      Fall{"Zwoelf", true, 12, 12, "Nicht unterstuetzt"}),
    [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
} // namespace tarq::qov2
