/*
 * Guards the table of formal error keys and the constants that name them. The table is checked for
 * size, uniqueness and the positions where its groups begin, so inserting or moving a key shows up
 * here.
 */
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace vindelrules_39_0 {
namespace {

using K = IFormaleFehlerConstants;

// The group sizes give the start positions: 0, then 17, then 17 + 15 = 32, then 32 + 12 = 44, and
// the last key is at 61. The size is asserted first because the fixed positions below would
// otherwise read past the end.
TEST(FormaleFehlerKeys, AllKeysAreDistinctAndInTableOrder) {
    // 17 keys of the formal check, 15 of the number format, 12 of the text, yes,
    // yes/no and date formats, 18 of the predefined field types.
    ASSERT_EQ(formaleFehlerKeys.size(), 62u);
    EXPECT_EQ(std::set<std::string_view>(formaleFehlerKeys.begin(), formaleFehlerKeys.end()).size(), 62u);
    EXPECT_EQ(formaleFehlerKeys[0], "ZeichenNichtImZeichensatz");
    EXPECT_EQ(formaleFehlerKeys[16], "usbAngegebenBeiMaxUsbNull");
    EXPECT_EQ(formaleFehlerKeys[17], "zahlHatUngueltigeZeichen");
    EXPECT_EQ(formaleFehlerKeys[32], "stringFalschesMuster");
    EXPECT_EQ(formaleFehlerKeys[44], "ungueltigeEmail");
    EXPECT_EQ(formaleFehlerKeys[61], "ungueltigerFAMKASchluesselNurNumerischerTeil");
    // formalePruefung exists as a constant but must stay out of the table.
    EXPECT_EQ(std::set<std::string_view>(formaleFehlerKeys.begin(), formaleFehlerKeys.end())
                  .count("formalePruefung"),
              0u);
}

TEST(FormaleFehlerKeys, ConstantsHoldTheKeyTexts) {
    EXPECT_EQ(K::formalePruefung, "formalePruefung");
    EXPECT_EQ(K::testIDNummer, "testIDNummer");
    EXPECT_EQ(K::datumBereichTrennerFehlt, "datumBereichTrennerFehlt");
    EXPECT_EQ(K::ungueltigeUStIDNr, "ungueltigeUStIDNr");
    EXPECT_EQ(K::ungueltigeDeutscheUStIDNr, "ungueltigeDeutscheUStIDNr");
    EXPECT_EQ(K::zahlZuvieleVorkommastellen, "zahlZuvieleVorkommastellen");
}

} // namespace
} // namespace vindelrules_39_0
