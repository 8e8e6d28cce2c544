/*
 * Checks that the result collector stores errors and hints as entries in the order they arrive and
 * counts them by category, and that the logger accepts a message while reporting every level as
 * off.
 */
#include "vindelrules/meta/ErgebnisFacade.h"
#include "vindelrules/meta/LoggerImpl.h"

#include "vindelrules/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

TEST(ErgebnisFacadeTest, KeepsFindingsInOrderAndCountsErrorsAndHintsAlike) {
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier feld("/F/A/X", {1, 2}, 3);
    const IdentifierMenge leer;
    ergebnis.addFehler("formalePruefung", "feldLeer", feld, "erster", 1, leer, leer, leer);
    ergebnis.addHinweis("R7", "H1", feld, "zweiter", 1, leer, leer, leer);
    ergebnis.addFehler("R8", "E2", feld, "dritter", 2, leer, leer, leer);

    // Category 1 holds one error and one hint, so hints count as well.
    EXPECT_EQ(ergebnis.getAnzahl(1), 2);
    EXPECT_EQ(ergebnis.getAnzahl(2), 1);
    // No finding carries this name, yet the answer is 2: the first argument does not narrow the
    // count.
    EXPECT_EQ(ergebnis.getAnzahlFuer("beliebig", 1), 2);
    EXPECT_EQ(ergebnis.getAnzahl(0), 0);

    const auto& eintraege = ergebnis.getEintraege();
    ASSERT_EQ(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[0].text, "erster");
    EXPECT_EQ(eintraege[0].meldungsId, "feldLeer");
    EXPECT_EQ(eintraege[0].art, ErgebnisFacade::FEHLER);
    EXPECT_EQ(eintraege[1].art, ErgebnisFacade::HINWEIS);
    EXPECT_EQ(eintraege[1].regel, "R7");
    // The entry keeps its own copy of the occurrence.
    EXPECT_EQ(eintraege[2].feld.getName(), "/F/A/X");
    EXPECT_EQ(eintraege[2].feld.getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(eintraege[2].feld.getUsb(), 3);
}

TEST(LoggerImplTest, WritesNothingAndNoLevelIsOn) {
    LoggerImpl logger;
    // Goes through the interface, as callers that only know ILogger do.
    ILogger& l = logger;
    l.error("ignoriert");
    EXPECT_FALSE(l.isDebugEnabled());
    EXPECT_FALSE(l.isInfoEnabled());
    EXPECT_FALSE(l.isTraceEnabled());
    EXPECT_FALSE(l.isWarnEnabled());
    EXPECT_FALSE(l.isErrorEnabled());
    EXPECT_FALSE(l.isFatalEnabled());
}

} // namespace
} // namespace vindelrules_39_0
