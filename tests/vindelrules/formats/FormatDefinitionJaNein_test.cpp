/*
 * Checks a yes/no format whose two values come from its record and can be replaced one at a time
 * by the presentation. The helper darstellung() builds that presentation, a Pruefung wraps it
 * together with the context switches, and pruefe() returns its answer while leaving findings in
 * the Pruefung's ergebnis. Checking and conversion run as tables whose rows point at presentation
 * objects, and a null pointer there means no presentation at all. Properties and ordering are read
 * straight from the format, without a Pruefung.
 */
#include "vindelrules/formats/FormatDefinitionJaNein.h"

#include "FormatTestHilfen.h"
#include "vindelrules/formats/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <string>

namespace vindelrules_39_0 {
namespace {

using test::Pruefung;

const FormatDatenJaNein EINS_ZWEI{"1", "2"};

const std::string FELD = "$/[]/3002201[1]$";

// Presentation settings; "null" leaves a value unset.
DarstellungsInformation darstellung(const std::string& wahr, const std::string& falsch) {
    Darstellungseinstellungen e;
    // The marker is the word "null" and not an empty string, so an empty value could still be set
    // on purpose.
    if (wahr != "null")
        e.setze("WertWahr", wahr);
    if (falsch != "null")
        e.setze("WertFalsch", falsch);
    return DarstellungsInformation(',', e, 2020);
}

TEST(FormatDefinitionJaNein, AcceptsTheEffectiveTrueAndFalseValues) {
    const DarstellungsInformation ohne = darstellung("null", "null");
    const DarstellungsInformation jn = darstellung("J", "N");
    const DarstellungsInformation nurJ = darstellung("J", "null");
    const struct {
        // A pointer lets a row pass no presentation; the objects it refers to must be declared
        // before the table and outlive it.
        const DarstellungsInformation* darstellung;
        std::string wert;
        std::string wahr; // the values the finding names; empty: valid
        std::string falsch;
    } faelle[] = {
        {&ohne, "1", "", ""},
        {&ohne, "2", "", ""},
        {nullptr, "2", "", ""},
        {&ohne, "3", "1", "2"},
        {&ohne, "", "1", "2"},
        {&ohne, "12", "1", "2"},
        {&jn, "J", "", ""},
        {&jn, "N", "", ""},
        {&jn, "1", "J", "N"},
        // A value the presentation leaves unset stays the format's.
        {&nurJ, "J", "", ""},
        {&nurJ, "2", "", ""},
        {&nurJ, "1", "J", "2"},
    };
    const FormatDefinitionJaNein format(EINS_ZWEI);
    for (const auto& f : faelle) {
        // A fresh Pruefung for each row keeps earlier findings out of the exact count expected
        // below.
        Pruefung p(f.darstellung);
        const int antwort = format.pruefe(p.mitWert(f.wert), nullptr);
        // An empty wahr can mark a valid row because the invalid rows all name a non-empty true
        // value.
        if (f.wahr.empty()) {
            EXPECT_EQ(antwort, 0) << f.wert;
            EXPECT_TRUE(p.ergebnis.fehler.empty()) << f.wert;
            continue;
        }
        EXPECT_EQ(antwort, 1) << f.wert;
        // ASSERT rather than EXPECT, since fehler[0] would be read out of bounds if nothing was
        // recorded.
        ASSERT_EQ(p.ergebnis.fehler.size(), 1u) << f.wert;
        const test::Befund& b = p.ergebnis.fehler[0];
        EXPECT_EQ(b.regel, "formalePruefung");
        EXPECT_EQ(b.id, "feldJaNeinFalsch");
        EXPECT_EQ(b.kategorie, 1);
        // The text names the values in force, not the record's: with only "J" set, the input "1"
        // is refused and the message offers 'J' and '2'.
        EXPECT_EQ(b.text, "'" + FELD + "': Unzulässiges Zeichen: Es darf nur '" + f.wahr +
                              "' (für Ja) oder '" + f.falsch + "' (für Nein) eingetragen werden.")
            << f.wert;
    }
}

TEST(FormatDefinitionJaNein, QuietChecksAndRewordedTexts) {
    const FormatDefinitionJaNein format(EINS_ZWEI);
    Pruefung leise;
    leise.kontext.keineMeldung = true;
    // Suppressing the message must not change the answer, so a caller can still rely on the 1.
    EXPECT_EQ(format.pruefe(leise.mitWert("3"), nullptr), 1);
    EXPECT_TRUE(leise.ergebnis.fehler.empty());

    Pruefung quelle;
    quelle.kontext.alternativeTexte = true;
    EXPECT_EQ(format.pruefe(quelle.mitWert("3"), nullptr), 1);
    EXPECT_EQ(quelle.text(),
              "Der im Feld '" + FELD + "' enthaltene Wert darf nur '1' (für Ja) oder '2' (für Nein) sein.");
}

TEST(FormatDefinitionJaNein, PropertiesHaveTheirExactTypes) {
    const FormatDefinitionJaNein format(FormatDatenJaNein{"Ja", "Nein"});
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "JaNein");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertWahr")), "Ja");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertFalsch")), "Nein");
    // The range spans both values: "Ja" gives 2 and "Nein" gives 4.
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 4);
    EXPECT_TRUE(format.getWert("Muster").empty());
    EXPECT_EQ(format.getTyp(), 5);
    EXPECT_EQ(format.nullWert(nullptr, Darstellungseinstellungen()), "");

    // With the longer text as the true value the range stays 2 to 4, so the lengths cannot simply
    // be taken from true and false in that order.
    const FormatDefinitionJaNein umgekehrt(FormatDatenJaNein{"Nein", "Ja"});
    EXPECT_EQ(boost::any_cast<int>(umgekehrt.getWert("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(umgekehrt.getWert("MaxLaenge")), 4);
}

TEST(FormatDefinitionJaNein, TrueValueSortsFirst) {
    const FormatDefinitionJaNein format(EINS_ZWEI);
    EXPECT_EQ(format.vergleiche("1", "2"), -1);
    EXPECT_EQ(format.vergleiche("2", "1"), 1);
    EXPECT_EQ(format.vergleiche("1", "1"), 0);
    // Only the true value is set apart. The false value and a foreign text tie, and even the empty
    // text sorts after "1".
    EXPECT_EQ(format.vergleiche("2", "3"), 0);
    EXPECT_EQ(format.vergleiche("", "1"), 1);
}

TEST(FormatDefinitionJaNein, ConvertsOnlyTheValuesThePresentationSets) {
    const DarstellungsInformation ohne = darstellung("null", "null");
    const DarstellungsInformation nurJ = darstellung("J", "null");
    const DarstellungsInformation jn = darstellung("J", "N");
    // Values that swap the format's: each value is mapped once, not twice.
    const DarstellungsInformation getauscht = darstellung("2", "1");
    const struct {
        const DarstellungsInformation* darstellung;
        std::string wert;
        // True converts from the format's value to the presentation's, false converts back.
        bool inAnzeige;
        std::string erwartet;
    } faelle[] = {
        {&ohne, "1", true, "1"},      {nullptr, "2", false, "2"},    {&nurJ, "1", true, "J"},
        {&nurJ, "2", true, "2"},      {&nurJ, "J", false, "1"},      {&nurJ, "2", false, "2"},
        {&jn, "2", true, "N"},        {&jn, "N", false, "2"},        {&jn, "3", true, "3"},
        {&jn, "1", false, "1"},       {&jn, "", true, ""},           {&getauscht, "1", true, "2"},
        {&getauscht, "2", true, "1"}, {&getauscht, "2", false, "1"}, {&getauscht, "1", false, "2"},
    };
    const FormatDefinitionJaNein format(EINS_ZWEI);
    // A text that is not a source value in the chosen direction passes through: with "J" and "N"
    // set, converting "1" back leaves "1", because only "J" and "N" are looked up that way.
    for (const auto& f : faelle)
        EXPECT_EQ(format.konvertiere(f.wert, f.darstellung, f.inAnzeige, nullptr), f.erwartet)
            << f.wert << " " << f.inAnzeige;
}

} // namespace
} // namespace vindelrules_39_0
