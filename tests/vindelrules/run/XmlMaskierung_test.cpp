/*
 * Checks that XML masking replaces the five special characters and that its entity table is
 * complete.
 */
#include "vindelrules/run/XmlMaskierung.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

// An ampersand is masked even where it already begins an entity, so "&lt;" becomes "&amp;lt;" and
// masking a text twice changes it again.
TEST(XmlMaskierung, ReplacesTheFiveSpecialCharacters) {
    const std::pair<const char*, const char*> faelle[] = {
        {"a&b<c>", "a&amp;b&lt;c&gt;"},
        {"\"x\" = \"y\"", "&quot;x&quot; = &quot;y&quot;"},
        {"it's", "it&apos;s"},
        {"&lt;", "&amp;lt;"},
        {"", ""},
        // Line breaks, control characters and UTF-8 bytes pass unchanged.
        {"\xC3\xA4\n\t\x01z", "\xC3\xA4\n\t\x01z"},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(maskiereFuerXml(text), erwartet) << text;
}

TEST(XmlMaskierung, EntityTable) {
    using Eintraege = std::vector<std::pair<const char, std::string>>;
    // The entries are listed in ascending character code, the order in which the table is walked.
    const Eintraege erwartet{{'"', "&quot;"}, {'&', "&amp;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
    const auto& tabelle = xmlEntitaeten();
    EXPECT_EQ(Eintraege(tabelle.begin(), tabelle.end()), erwartet);
    EXPECT_EQ(&tabelle, &xmlEntitaeten());
}

} // namespace
} // namespace vindelrules_39_0
