/*
 * Checks how a formal finding gets from its error constant to the result sink: a text is looked
 * up, its placeholders are filled from the context of the check, and the finding is recorded under
 * the rule name for formal checks. The answer, 1 or 2 depending on the error constant, is returned
 * whether or not anything is recorded, and a quiet context leaves the sink untouched. The
 * recording sink and the data source with a path of its own make visible what arrives and which
 * name a text received.
 */
#include "vindelrules/formats/FormalFehlerMeldung.h"

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/messages/IFormaleFehlerConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using K = IFormaleFehlerConstants;

struct Meldung {
    std::string regel, fehlerId, feldName, text;
    int kategorie;
    IdentifierMenge referenzen1, referenzen2, referenzen3;
};

// Keeps errors in full but merely counts hints, which is enough to show that a formal finding is
// not filed as a hint.
class Ergebnis : public IErgebnis {
public:
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {
        ++hinweise;
    }
    void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge& r1,
                   const IdentifierMenge& r2, const IdentifierMenge& r3) override {
        fehler.push_back({regel, fehlerId, feld.getName(), text, kategorie, r1, r2, r3});
    }
    // Ignores the requested category and counts errors without the hints.
    int getAnzahl(int) const override { return static_cast<int>(fehler.size()); }

    std::vector<Meldung> fehler;
    int hinweise = 0;
};

class FormalFehlerMeldungTest : public ::testing::Test {
protected:
    // The context points into the fixture, so it must not outlive the test. Tests that need a null
    // pointer clear it in their own copy.
    FormatPruefKontext kontext(std::string wert, bool keineMeldung = false) {
        FormatPruefKontext k;
        k.wert = std::move(wert);
        k.identifier = &feld;
        k.ergebnis = &ergebnis;
        k.daten = &daten;
        k.keineMeldung = keineMeldung;
        return k;
    }

    test::EinfachesFeld feld{"B", {1, 2}};
    // A path that differs from the occurrence's name, so the tests see which one a text got.
    test::PfadDaten daten{"/A/"};
    Ergebnis ergebnis;
};

TEST_F(FormalFehlerMeldungTest, RecordsAFormalFindingOfCategoryOne) {
    // The return value is the answer to the caller; the finding itself is read from the sink. Its
    // first reference set holds the reported field, the other two stay empty.
    EXPECT_EQ(meldeFormalFehler(&ergebnis, K::zahlZuLang, feld, "zu lang", false), 1);
    ASSERT_EQ(ergebnis.fehler.size(), 1u);
    const Meldung& m = ergebnis.fehler[0];
    EXPECT_EQ(m.regel, "formalePruefung");
    EXPECT_EQ(m.fehlerId, "zahlZuLang");
    EXPECT_EQ(m.feldName, "B");
    EXPECT_EQ(m.text, "zu lang");
    EXPECT_EQ(m.kategorie, 1);
    EXPECT_EQ(m.referenzen1, IdentifierMenge{&feld});
    EXPECT_TRUE(m.referenzen2.empty());
    EXPECT_TRUE(m.referenzen3.empty());
    EXPECT_EQ(ergebnis.hinweise, 0);
}

TEST_F(FormalFehlerMeldungTest, ATestIdentificationNumberAnswersTwoAlsoWhenQuiet) {
    EXPECT_EQ(meldeFormalFehler(&ergebnis, K::testIDNummer, feld, "t", false), 2);
    EXPECT_EQ(ergebnis.fehler.size(), 1u);
    EXPECT_EQ(meldeFormalFehler(&ergebnis, K::testIDNummer, feld, "t", true), 2);
    // An ordinary invalid number answers 1 in the same quiet mode, so the 2 above belongs to the
    // constant and not to the mode.
    EXPECT_EQ(meldeFormalFehler(&ergebnis, K::ungueltigeIDNummer, feld, "t", true), 1);
    EXPECT_EQ(ergebnis.fehler.size(), 1u);
}

TEST_F(FormalFehlerMeldungTest, QuietContextRecordsNothing) {
    EXPECT_EQ(meldeFormalFehlerImKontext(K::feldLeer, "x", kontext("", true)), 1);
    EXPECT_TRUE(ergebnis.fehler.empty());
    // Without sink and occurrence a quiet check still gets its answer.
    FormatPruefKontext leer;
    leer.keineMeldung = true;
    EXPECT_EQ(meldeFormatFehler(K::testIDNummer, "x", leer), 2);
}

TEST_F(FormalFehlerMeldungTest, ReportInContextFillsInTheFieldPath) {
    const std::string text = formalFehlerText(17, false);
    EXPECT_EQ(meldeFormatFehler(K::zahlHatFuehrendeNullen, text, kontext("007")), 1);
    ASSERT_EQ(ergebnis.fehler.size(), 1u);
    // The path "/A/" and the name "B" are joined, and the dollar signs around them remain in the
    // text.
    EXPECT_EQ(ergebnis.fehler[0].text, "Im Feld '$/A/B$' sind führende Nullen nicht zulässig.");
    EXPECT_EQ(ergebnis.fehler[0].fehlerId, "zahlHatFuehrendeNullen");
}

// Outside quiet mode both pointers are required. The missing one is reported by exception before
// anything reaches the sink.
TEST_F(FormalFehlerMeldungTest, AFindingWithoutSinkOrOccurrenceIsACallerError) {
    FormatPruefKontext ohneSink = kontext("1");
    ohneSink.ergebnis = nullptr;
    EXPECT_THROW(meldeFormatFehler(K::zahlZuLang, "x", ohneSink), std::invalid_argument);
    FormatPruefKontext ohneFeld = kontext("1");
    ohneFeld.identifier = nullptr;
    EXPECT_THROW(meldeFormatFehler(K::zahlZuLang, "x", ohneFeld), std::invalid_argument);
    EXPECT_TRUE(ergebnis.fehler.empty());
}

TEST_F(FormalFehlerMeldungTest, FieldNameComesFromTheRunsData) {
    EXPECT_EQ(feldnameText(kontext("")), "/A/B");
    FormatPruefKontext ohneDaten = kontext("");
    // Without data there is no path to put in front, so the bare name is used.
    ohneDaten.daten = nullptr;
    EXPECT_EQ(feldnameText(ohneDaten), "B");
    // Every <fieldName> is replaced, while the similar <fieldPathName> is left for others.
    EXPECT_EQ(ersetzeFeldname("<fieldName>, <fieldName>; <fieldPathName>", kontext("")),
              "/A/B, /A/B; <fieldPathName>");
}

// $Feld$ keeps its dollar signs around the path, $Feld.Wert$ loses them. Replacement must be a
// single pass: with the value "x$", the text "$Feld.Wert$Feld$" becomes "x$Feld$", and a second
// pass would find "$Feld$" in that result and wrongly turn it into "x$/A/B$".
TEST_F(FormalFehlerMeldungTest, FieldPlaceholdersTakeValueAndPath) {
    struct Fall {
        const char* wert;
        const char* text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"12", "Wert $Feld.Wert$ im Feld $Feld$.", "Wert 12 im Feld $/A/B$."},
        {"12", "$Feld$$Feld.Wert$$Feld.Wert$", "$/A/B$1212"},
        {"12", "Ohne Platzhalter: $Feld, Feld$ und $.", "Ohne Platzhalter: $Feld, Feld$ und $."},
        // The filer's value is inserted as it stands, never expanded.
        {"$Feld$", "'$Feld.Wert$' in $Feld$", "'$Feld$' in $/A/B$"},
        {"x$", "$Feld.Wert$Feld$", "x$Feld$"},
        {"", "[$Feld.Wert$]", "[]"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(ersetzeFeldPlatzhalter(fall.text, kontext(fall.wert)), fall.erwartet) << fall.text;
}

TEST_F(FormalFehlerMeldungTest, TextsComeFromTheChosenLookup) {
    // The flag chooses between two wordings of the same number: false says "eingegebene", true
    // says "enthaltene".
    EXPECT_EQ(formalFehlerText(21, false),
              "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.");
    EXPECT_EQ(formalFehlerText(21, true),
              "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.");
    EXPECT_EQ(formalFehlerTextFuerTyp(K::ungueltigeBundessteuernummer, 301, true),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
    // A lookup by type can end in two ways without a text: an empty string here, an exception for
    // the IBAN constant with 605 below. Callers have to expect both.
    EXPECT_EQ(formalFehlerTextFuerTyp(K::ungueltigeEmail, 0, false), "");
    EXPECT_THROW(formalFehlerTextFuerTyp(K::ungueltigeIBAN, 605, false), std::runtime_error);
    EXPECT_THROW(formalFehlerText(86, true), std::runtime_error);
}

} // namespace
} // namespace vindelrules_39_0
