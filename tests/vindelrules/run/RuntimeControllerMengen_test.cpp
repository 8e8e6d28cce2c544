/*
 * Checks how the controller decides whether values belong to a set, to a list of literals or to
 * the values of other fields, whether values repeat, and whether a text fits a predefined field
 * type. Each test stores values through setze, names them by a fixed occurrence (occ) or by a
 * template resolved against a state (feld, zeilen), and compares the condition result. Z1 to Z3
 * get a number format and so compare by value; A, B and C have none and compare as text. Empty
 * rows, wrong values and elements with flags stand beside plain ones, because they decide between
 * a certain, an uncertain and an unfulfilled answer.
 */
#include "RuntimeControllerFixture.h"

#include "vindelrules/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0::controllertest {
namespace {

using namespace Bedingung;

// Parses the text only for its value and sets the flags by hand, so n("5", true) is an evaluable 5
// that may in truth be larger.
QOVRationalNumber n(const char* text, bool groesser = false) {
    return QOVRationalNumber(QOVRationalNumber(text).getWert(), false, groesser, false);
}

class MengenTest : public ControllerTest {
protected:
    // The three fields share one format object and hold only its address. Neither store() nor
    // ctx() is called here, so both are built later over the finished metadata.
    MengenTest() {
        meta.felder["Z1"].format = &zahl;
        meta.felder["Z2"].format = &zahl;
        meta.felder["Z3"].format = &zahl;
    }
    const FormatDefinitionZahl zahl{
        FormatDatenZahl{false, true, false, -1, -1, -1, -1, -1, -1, -1, 0, "", ""}};
};

// Row 4 is never written and fails both questions, so istKeinerVon is not the plain negation of
// istEinerVon: an empty field is neither a member nor a non-member. Row 2 shows that "2,0" is
// found as the element 2.
TEST_F(MengenTest, IstEinerVonAndIstKeinerVonWithNumbers) {
    setze("Z1", 1, "2");
    setze("Z1", 2, "2,0");
    setze("Z1", 3, "3");
    const ZahlenMenge menge{n("1"), n("2"), n("9")};
    struct Fall {
        int zeile;
        BedingungsErgebnis einer;
        BedingungsErgebnis keiner;
    };
    for (const Fall& fall : {Fall{1, ERFUELLT, NICHT_ERFUELLT}, Fall{2, ERFUELLT, NICHT_ERFUELLT},
                             Fall{3, NICHT_ERFUELLT, ERFUELLT}, Fall{4, NICHT_ERFUELLT, NICHT_ERFUELLT}}) {
        // Row -1 in the template is filled from the state, so one template serves all four cases.
        EXPECT_EQ(ctx().istEinerVon(zustand(fall.zeile), feld("Z1", -1), menge), fall.einer) << fall.zeile;
        EXPECT_EQ(ctx().istKeinerVon(zustand(fall.zeile), feld("Z1", -1), menge), fall.keiner) << fall.zeile;
    }
    // An element that may be larger is no certain difference.
    EXPECT_EQ(ctx().istKeinerVon(occ("Z1", 3), ZahlenMenge{n("5", true)}), ERFUELLT_UNSICHER);
    // The value is 2 and the element is a 2 that may be larger. That is no certain match, and the
    // answer is unfulfilled, not uncertain.
    EXPECT_EQ(ctx().istEinerVon(occ("Z1", 1), ZahlenMenge{n("2", true)}), NICHT_ERFUELLT);
    // An element that cannot be evaluated might equal the 3, so the absence cannot be claimed, not
    // even as uncertain.
    EXPECT_EQ(ctx().istKeinerVon(occ("Z1", 3), ZahlenMenge{QOVRationalNumber::NICHT_AUSWERTBAR}),
              NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istKeinerVon(occ("Z1", 3), ZahlenMenge{}), ERFUELLT);
}

TEST_F(MengenTest, IstEinerVonAndIstKeinerVonWithTexts) {
    setze("A", 1, "S");
    const QOVStringMenge menge{QOVString("S", false, false), QOVString("O", false, false)};
    EXPECT_EQ(ctx().istEinerVon(occ("A", 1), menge), ERFUELLT);
    EXPECT_EQ(ctx().istKeinerVon(occ("A", 1), menge), NICHT_ERFUELLT);
    // Row 2 of A is empty and, as with numbers, fails both questions.
    EXPECT_EQ(ctx().istEinerVon(occ("A", 2), menge), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istKeinerVon(occ("A", 2), menge), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istKeinerVon(occ("A", 1), QOVStringMenge{QOVString("X", false, false)}), ERFUELLT);
    // The two flags of an element act differently: with the first set, the difference between S
    // and X becomes uncertain; with the second set, the condition is not fulfilled at all.
    EXPECT_EQ(ctx().istKeinerVon(occ("A", 1), QOVStringMenge{QOVString("X", true, false)}),
              ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().istKeinerVon(occ("A", 1), QOVStringMenge{QOVString("X", false, true)}), NICHT_ERFUELLT);
}

TEST_F(MengenTest, ValuesAgainstALiteralSet) {
    setze("Z1", 1, "7");
    setze("Z2", 1, "1");
    setze("Z3", 1, "8");
    const TextMenge literale{"1", "2", "9"};
    // The three expected results answer three questions about one list: no value lies in the set,
    // some value lies in it, some value lies outside it.
    struct Fall {
        const char* beschreibung;
        TemplateListe liste;
        BedingungsErgebnis kein;
        BedingungsErgebnis ein;
        BedingungsErgebnis einNicht;
    };
    // In "outside and empty" the 7 lies outside 1, 2, 9, but row 2 of Z1 is empty and might still
    // hold a member. So "none inside" is only uncertain, "one inside" fails, and "one outside" is
    // certain through the 7 alone. The empty list fulfils "none inside" since nothing contradicts
    // it.
    const Fall faelle[] = {
        {"empty list", {}, ERFUELLT, NICHT_ERFUELLT, NICHT_ERFUELLT},
        {"outside and empty", {feld("Z1"), feld("Z1", 2)}, ERFUELLT_UNSICHER, NICHT_ERFUELLT, ERFUELLT},
        {"one inside", {feld("Z1"), feld("Z2")}, NICHT_ERFUELLT, ERFUELLT, ERFUELLT},
        {"both outside", {feld("Z1"), feld("Z3")}, ERFUELLT, NICHT_ERFUELLT, ERFUELLT},
        {"only inside", {feld("Z2")}, NICHT_ERFUELLT, ERFUELLT, NICHT_ERFUELLT},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ctx().keinWertInMenge(zustand(), fall.liste, literale), fall.kein) << fall.beschreibung;
        EXPECT_EQ(ctx().einWertInMenge(zustand(), fall.liste, literale), fall.ein) << fall.beschreibung;
        EXPECT_EQ(ctx().einWertNichtInMenge(zustand(), fall.liste, literale), fall.einNicht)
            << fall.beschreibung;
    }
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("Z2")}, TextMenge{}), NICHT_ERFUELLT);
    // Numbers compare by value, texts byte-wise.
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("Z2")}, TextMenge{"1,00"}), ERFUELLT);
    setze("A", 1, "1");
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("A")}, TextMenge{"1,00"}), NICHT_ERFUELLT);
    // The given forms: an uncertainty turns 0 into 1, the stop flag answers 2.
    const ZahlenMenge zahlen = ctx().zahlenMenge(literale, true);
    // The 7 lies outside the set, so the plain answer would be ERFUELLT. The flag for uncertainty
    // weakens it, and in the next call the stop flag overrides it although the value has not
    // changed.
    EXPECT_EQ(ctx().keinWertInMenge(zustand(), {feld("Z1")}, zahlen, literale, true, true),
              ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().keinWertInMenge(zustand(), {feld("Z1")}, zahlen, literale, true, false, true),
              NICHT_ERFUELLT);
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("Z2")}, zahlen, literale, true, true), ERFUELLT_UNSICHER);
    // With false as second argument no numbers are built, even though all three literals are
    // readable as numbers.
    EXPECT_TRUE(ctx().zahlenMenge(literale, false).empty());
}

TEST_F(MengenTest, ValuesAgainstTheValuesOfAnotherList) {
    setze("A", 1, "x");
    setze("A", 2, "y");
    setze("B", 1, "y");
    setze("C", 1, "z");
    const TemplateListe werte{zeilen("A", 1, 99)};
    EXPECT_EQ(ctx().einWertInWertenVon(zustand(), {feld("B")}, werte), ERFUELLT);
    EXPECT_EQ(ctx().einWertInWertenVon(zustand(), {feld("C")}, werte), NICHT_ERFUELLT);
    // The rows of the value list that are empty may hide a value: uncertain.
    EXPECT_EQ(ctx().keinWertInWertenVon(zustand(), {feld("C")}, werte), ERFUELLT_UNSICHER);
    // Naming just the two filled rows leaves no empty row that could hide a z, so the same
    // question becomes certain.
    EXPECT_EQ(ctx().keinWertInWertenVon(zustand(), {feld("C")}, {feld("A"), feld("A", 2)}), ERFUELLT);
    EXPECT_EQ(ctx().keinWertInWertenVon(zustand(), {feld("B")}, werte), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().einWertNichtInWertenVon(zustand(), {feld("C")}, {feld("A")}), ERFUELLT);
    // Row 5 of B is empty, and an empty field does not count as a value outside the list.
    EXPECT_EQ(ctx().einWertNichtInWertenVon(zustand(), {feld("B", 5)}, {feld("A")}), NICHT_ERFUELLT);
    // Marking y as wrong makes the value list undecidable: the question that was uncertain above
    // is now unfulfilled.
    falsch("A", 2);
    EXPECT_EQ(ctx().keinWertInWertenVon(zustand(), {feld("C")}, werte), NICHT_ERFUELLT);

    TextMenge gesammelt;
    bool unsicher = false;
    EXPECT_FALSE(ctx().sammleWerte(zustand(), werte, gesammelt, unsicher));
    // The set is an output parameter filled by the call before, so it is cleared to see what
    // sammleBelegteWerte adds on its own. That call also returns false because of the wrong row,
    // yet it keeps the x and leaves out the y.
    gesammelt.clear();
    EXPECT_FALSE(ctx().sammleBelegteWerte(zustand(), werte, gesammelt));
    EXPECT_EQ(gesammelt, TextMenge{"x"});
    EXPECT_TRUE(ctx().keinWertBelegt(zustand(), {feld("D")}));
}

TEST_F(MengenTest, WertDoppeltByValueOrByText) {
    setze("Z1", 1, "5");
    setze("Z2", 1, "7");
    setze("Z3", 1, "5,00");
    setze("A", 1, "5,00");
    setze("B", 1, "5");
    EXPECT_EQ(ctx().wertDoppelt(zustand(), {feld("Z1"), feld("Z2"), feld("Z3")}), ERFUELLT);
    EXPECT_EQ(ctx().wertDoppelt(zustand(), {feld("Z1"), feld("Z2")}), NICHT_ERFUELLT);
    // The same pair, 5 and 5,00, is a duplicate in Z1 and Z3 but not here, because A and B have no
    // number format and their texts differ.
    EXPECT_EQ(ctx().wertDoppelt(zustand(), {feld("A"), feld("B")}), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().wertDoppelt(zustand(), {}), NICHT_ERFUELLT);
    const AllesFilter filter;
    EXPECT_EQ(ctx().wertDoppelt(zustand(), {zeilen("Z1", 1, 9, &filter), feld("Z3")}), ERFUELLT_UNSICHER);
}

TEST_F(MengenTest, AnInvalidNumberIsNoMemberAndNoDuplicate) {
    setze("Z1", 1, "7");
    ZahlenMenge zahlen{QOVRationalNumber::UNGUELTIG};
    // The invalid element matches nothing, and it does not weaken the opposite question either:
    // keinWertInMenge stays certain. Once a real 7 is added, the match counts despite the invalid
    // neighbour.
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("Z1")}, zahlen, TextMenge{"x"}, true, false),
              NICHT_ERFUELLT);
    EXPECT_EQ(ctx().keinWertInMenge(zustand(), {feld("Z1")}, zahlen, TextMenge{"x"}, true, false), ERFUELLT);
    zahlen.insert(QOVRationalNumber("7"));
    EXPECT_EQ(ctx().einWertInMenge(zustand(), {feld("Z1")}, zahlen, TextMenge{"x"}, true, false), ERFUELLT);
}

TEST_F(MengenTest, PredefinedFieldTypes) {
    // DE89370400440532013000 is the IBAN of the published examples; a changed check digit is rejected.
    setze("A", 1, "DE89370400440532013000");
    setze("A", 2, "DE88370400440532013000");
    EXPECT_EQ(ctx().istGueltigFuer(zustand(1), feld("A", -1), "IBAN"), ERFUELLT);
    EXPECT_EQ(ctx().istUngueltigFuer(zustand(1), feld("A", -1), "IBAN"), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istGueltigFuer(zustand(2), feld("A", -1), "IBAN"), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istUngueltigFuer(zustand(2), feld("A", -1), "IBAN"), ERFUELLT);
    // Row 3 is empty, so it is neither a valid nor an invalid IBAN and both questions fail.
    EXPECT_EQ(ctx().istGueltigFuer(zustand(3), feld("A", -1), "IBAN"), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().istUngueltigFuer(zustand(3), feld("A", -1), "IBAN"), NICHT_ERFUELLT);
    // A type name that is not known throws instead of giving a condition result, so a misspelt
    // name cannot pass as an unfulfilled condition.
    EXPECT_THROW(ctx().istGueltigFuer(zustand(1), feld("A", -1), "Unbekannt"), std::runtime_error);
}

} // namespace
} // namespace vindelrules_39_0::controllertest
