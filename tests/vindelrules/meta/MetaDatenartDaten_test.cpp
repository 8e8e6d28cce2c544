/*
 * Builds a MetaDatenartDaten record from literals and checks that its getters return them and that
 * the reference text is split into identifiers.
 */
#include "vindelrules/meta/MetaDatenartDaten.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

MetaDatenartDaten beschreibung(const std::string& referenzen) {
    return MetaDatenartDaten("50", "Lang", 2020, "", "2.2", "", true, false, "Wurzel", "", "urn:dvl", "1",
                             "urn:anhang", ',', referenzen);
}

TEST(MetaDatenartDaten, WerteUndReferenzierteQuellfelder) {
    const MetaDatenartDaten daten = beschreibung("/A/F[1,2];/A/G[1,1]");
    EXPECT_EQ(daten.getDatenart(), "50");
    EXPECT_EQ(daten.getVZ(), 2020);
    EXPECT_TRUE(daten.istVZbasiert());
    EXPECT_EQ(daten.getDezimaltrenner(), ',');
    EXPECT_EQ(daten.getVXMLRootElementName(), "Wurzel");
    EXPECT_EQ(daten.getAnhaengeNamespace(), "urn:anhang");
    ASSERT_EQ(daten.getReferenzierteQuellfelder().size(), 2u);
    // The reference names no USB, so the parsed identifier is looked up with -2.
    EXPECT_EQ(daten.getReferenzierteQuellfelder().count(RtInternalIdentifier("/A/F", {1, 2}, -2)), 1u);
    EXPECT_TRUE(beschreibung("").getReferenzierteQuellfelder().empty());
    // No getter is called here: the text is parsed during construction, and the index "x" is no
    // number.
    EXPECT_THROW(beschreibung("/A/F[1,x]"), boost::bad_lexical_cast);
}

} // namespace
} // namespace vindelrules_39_0
