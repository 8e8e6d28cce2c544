/*
 * Checks a format with a single permitted value, the one that stands for yes, which the
 * presentation may replace. Each table row runs pruefe() through its own Pruefung, or
 * konvertiere() directly, against a presentation that is absent, empty or set by mitWertWahr().
 * Checking is strict while conversion is lenient: a text that pruefe() refuses can still be
 * converted to the true value. The property test also covers the record's limits, a multi-byte
 * value and a null one.
 */
#include "vindelrules/formats/FormatDefinitionJa.h"

#include "FormatTestHilfen.h"
#include "vindelrules/formats/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <string>

namespace vindelrules_39_0 {
namespace {

using test::Pruefung;

const FormatDatenJa KREUZ{"X"};
const FormatDatenJa EINS{"1"};

const std::string FELD = "$/[]/3002201[1]$";

DarstellungsInformation mitWertWahr(const std::string& wahr) {
    Darstellungseinstellungen e;
    e.setze("WertWahr", wahr);
    return DarstellungsInformation(',', e, 2020);
}

TEST(FormatDefinitionJa, AcceptsOnlyTheEffectiveTrueValue) {
    const DarstellungsInformation ohne(',', Darstellungseinstellungen(), 2020);
    const DarstellungsInformation jot = mitWertWahr("J");
    // The invalid rows differ from "X" by case, by a trailing blank or altogether, so the
    // comparison is exact and trims nothing.
    const struct {
        const DarstellungsInformation* darstellung;
        std::string wert;
        std::string genannt; // the true value the finding names; empty: valid
    } faelle[] = {
        {&ohne, "X", ""},
        {&ohne, "x", "X"},
        {&ohne, "1", "X"},
        {&ohne, " ", "X"},
        {nullptr, "X", ""},
        {nullptr, "X ", "X"},
        // The presentation's true value replaces the format's.
        {&jot, "J", ""},
        {&jot, "X", "J"},
    };
    const FormatDefinitionJa format(KREUZ);
    for (const auto& f : faelle) {
        Pruefung p(f.darstellung);
        const int antwort = format.pruefe(p.mitWert(f.wert), nullptr);
        // An empty genannt marks a valid row; the others give the value the message must quote,
        // which is "J" once the presentation sets it.
        if (f.genannt.empty()) {
            EXPECT_EQ(antwort, 0) << f.wert;
            EXPECT_TRUE(p.ergebnis.fehler.empty()) << f.wert;
            continue;
        }
        EXPECT_EQ(antwort, 1) << f.wert;
        // Stops the test before fehler[0] is read from an empty list.
        ASSERT_EQ(p.ergebnis.fehler.size(), 1u) << f.wert;
        const test::Befund& b = p.ergebnis.fehler[0];
        EXPECT_EQ(b.regel, "formalePruefung");
        EXPECT_EQ(b.id, "feldJaFalsch");
        // The finding carries the bare field number, while its text carries the full path with the
        // index.
        EXPECT_EQ(b.feld, "3002201");
        EXPECT_EQ(b.kategorie, 1);
        EXPECT_EQ(b.text, "'" + FELD + "': Unzulässiges Zeichen: Es darf nur '" + f.genannt +
                              "' (für Ja) eingetragen werden.")
            << f.wert;
    }
}

TEST(FormatDefinitionJa, QuietChecksAndRewordedTexts) {
    const FormatDefinitionJa format(EINS);
    Pruefung leise;
    leise.kontext.keineMeldung = true;
    // The answer stays 1 although nothing is recorded.
    EXPECT_EQ(format.pruefe(leise.mitWert("X"), nullptr), 1);
    EXPECT_TRUE(leise.ergebnis.fehler.empty());

    Pruefung quelle;
    quelle.kontext.alternativeTexte = true;
    EXPECT_EQ(format.pruefe(quelle.mitWert("2"), nullptr), 1);
    EXPECT_EQ(quelle.text(), "Der im Feld '" + FELD + "' enthaltene Wert darf nur '1' (für Ja) sein.");
}

TEST(FormatDefinitionJa, PropertiesHaveTheirExactTypes) {
    const FormatDefinitionJa format(KREUZ);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Ja");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertWahr")), "X");
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 1);
    EXPECT_TRUE(format.getWert("WertFalsch").empty());
    // Keys are case-sensitive: "Feldtyp" has a value, "feldtyp" gives an empty any, just like a
    // property this format does not have.
    EXPECT_TRUE(format.getWert("feldtyp").empty());
    EXPECT_EQ(format.getTyp(), 4);
    EXPECT_EQ(format.nullWert(nullptr, Darstellungseinstellungen()), "");
    // There is no order here: a filled and an empty box compare as equal in both directions.
    EXPECT_EQ(format.vergleiche("X", ""), 0);
    EXPECT_EQ(format.vergleiche("", "X"), 0);

    // The lengths are bytes of the true value; a missing value is the empty text.
    const FormatDefinitionJa umlaut(FormatDatenJa{"\xC3\x9C"});
    // The two bytes form one UTF-8 character, so a count of characters would give 1 here.
    EXPECT_EQ(boost::any_cast<int>(umlaut.getWert("MaxLaenge")), 2);
    const FormatDefinitionJa ohneWert(FormatDatenJa{nullptr});
    EXPECT_EQ(boost::any_cast<std::string>(ohneWert.getWert("WertWahr")), "");
    // The null pointer is read as a text of length 0, so building the format and asking for its
    // lengths both work without a value.
    EXPECT_EQ(boost::any_cast<int>(ohneWert.getWert("MinLaenge")), 0);
}

TEST(FormatDefinitionJa, ConvertsAnyFilledBoxToTheTrueValue) {
    const DarstellungsInformation ohne(',', Darstellungseinstellungen(), 2020);
    const DarstellungsInformation jot = mitWertWahr("J");
    const struct {
        const DarstellungsInformation* darstellung;
        std::string wert;
        bool inAnzeige;
        std::string erwartet;
    } faelle[] = {
        {&ohne, "X", true, "X"}, {&ohne, "Q", false, "Q"}, {nullptr, "X", true, "X"},
        {&jot, "X", true, "J"},  {&jot, "Q", true, "J"},   {&jot, "J", false, "X"},
        {&jot, "Q", false, "X"}, {&jot, "", true, ""},     {&jot, "", false, ""},
    };
    const FormatDefinitionJa format(KREUZ);
    // With "J" set, "Q" becomes "J" for display and "X" on the way back, since being filled is
    // what counts. The empty text stays empty, or an unticked box would turn into a yes. Without a
    // replacement value even "Q" is left as it is.
    for (const auto& f : faelle)
        EXPECT_EQ(format.konvertiere(f.wert, f.darstellung, f.inAnzeige, nullptr), f.erwartet)
            << f.wert << " " << f.inAnzeige;
}

} // namespace
} // namespace vindelrules_39_0
