/*
 * Checks the controller's counts, its gap and duplicate searches over rows, form instances and
 * USBs, and its comparisons of periods. The tests store a few occurrences and ask over a wider
 * range, so that empty rows make a count a lower bound or a condition uncertain. Some tests then
 * prepare a partial check, in which only the relevant fields are known and counts may no longer be
 * evaluable. The relevant fields must be set in the store before bereiteTeilpruefungVor is called,
 * and the questions follow after it.
 */
#include "RuntimeControllerFixture.h"

#include "vindelrules/formats/FormatDefinitionDatumBereich.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0::controllertest {
namespace {

using namespace Bedingung;

// Builds a certain number. Equality ignores the flags, so a count that may be larger still equals
// n(2); the tests therefore check the flags in a second step.
QOVRationalNumber n(long wert) {
    return QOVRationalNumber(static_cast<std::int64_t>(wert), false, false, false);
}

class ZaehlerTest : public ControllerTest {
protected:
    // Only Z1 and R get a format. A, B and C are compared as text, and the ranges in R have no
    // year.
    ZaehlerTest() {
        meta.felder["Z1"].format = &zahl;
        meta.felder["R"].format = &zeitraum;
    }
    const FormatDefinitionZahl zahl{
        FormatDatenZahl{false, true, false, -1, -1, -1, -1, -1, -1, -1, 0, "", ""}};
    const FormatDefinitionDatumBereich zeitraum{FormatDatenDatumBereich{"dd.MM.", false, "-", 0}};
};

TEST_F(ZaehlerTest, AnzahlBelegtCountsBelowTheRange) {
    setze("A", 1, "a");
    setze("A", 2, "b");
    // Two of five rows are filled. The count is 2 and may be larger, because rows 3 to 5 could
    // still receive values; once all five are filled, the flag disappears.
    const QOVRationalNumber zwei = ctx().anzahlBelegt(zustand(), {zeilen("A", 1, 5)});
    EXPECT_EQ(zwei, n(2));
    EXPECT_TRUE(flags(zwei, false, true, false));
    for (int zeile = 3; zeile <= 5; ++zeile)
        setze("A", zeile, "x");
    const QOVRationalNumber fuenf = ctx().anzahlBelegt(zustand(), {zeilen("A", 1, 5)});
    EXPECT_EQ(fuenf, n(5));
    EXPECT_TRUE(flags(fuenf, false, false, false));
    EXPECT_TRUE(flags(ctx().anzahlBelegt(zustand(), {}), false, false, false));
    // One wrong row is enough to make the whole count not evaluable, although the other four are
    // fine.
    falsch("A", 4);
    EXPECT_TRUE(ctx().anzahlBelegt(zustand(), {zeilen("A", 1, 5)}).istNichtAuswertbar());
}

TEST_F(ZaehlerTest, AnzahlBelegtDuringAPartialCheck) {
    setze("A", 1, "a");
    setze("A", 2, "b");
    // A second run with the same values has its own store and controller, so preparing one partial
    // check does not touch the other.
    Lauf alleZeilen;
    alleZeilen.setze("A", 1, "a");
    alleZeilen.setze("A", 2, "b");
    // Only row 2 changed: the count over all rows cannot be decided by this check.
    store().merkeRelevant(occ("A", 2));
    store().setRelevanteFelder({occ("A", 2)});
    ctx().bereiteTeilpruefungVor();
    EXPECT_TRUE(ctx().anzahlBelegt(zustand(), {zeilen("A", 1, 5)}).istNichtAuswertbar());
    // Every row of A is available (row 0 in the pattern).
    alleZeilen.store().merkeRelevant(occ("A", 0));
    alleZeilen.store().setRelevanteFelder({occ("A", 0)});
    alleZeilen.ctx().bereiteTeilpruefungVor();
    // With all rows available the count is evaluable again. It is still only a lower bound, since
    // rows 3 to 5 are empty.
    const QOVRationalNumber anzahl = alleZeilen.ctx().anzahlBelegt(zustand(), {zeilen("A", 1, 5)});
    EXPECT_EQ(anzahl, n(2));
    EXPECT_TRUE(flags(anzahl, false, true, false));
}

TEST_F(ZaehlerTest, AnzahlWertByTextOrNumber) {
    setze("A", 1, "S");
    setze("B", 1, "O");
    // A matches, B differs, and the empty C might still become S: one hit, possibly more.
    const QOVRationalNumber eins = ctx().anzahlWert(zustand(), {feld("A"), feld("B"), feld("C")}, "S");
    EXPECT_EQ(eins, n(1));
    EXPECT_TRUE(flags(eins, false, true, false));
    setze("Z1", 1, "5,0");
    setze("Z1", 2, "5");
    // Both rows hold 5 when read as numbers, and no row is empty, so the 2 is certain.
    const QOVRationalNumber zahlen =
        ctx().anzahlWert(zustand(), {feld("Z1"), feld("Z1", 2)}, QOVRationalNumber("5"));
    EXPECT_EQ(zahlen, n(2));
    EXPECT_TRUE(flags(zahlen, false, false, false));
}

TEST_F(ZaehlerTest, AnzahlBelegtVerschachteltCountsOuterTuplesWithAValue) {
    // Form instances 1 to 4 of F; instance 1 holds A, instance 3 holds A and B.
    setze("A", 1, "a", 1);
    setze("A", 1, "b", 3);
    setze("B", 1, "c", 3);
    RtIdentifierTemplateBuilder aussen;
    // The outer template runs over the four form instances; index -1 in the inner ones takes the
    // instance from the tuple being visited, and their row is fixed at 1.
    aussen.setName("/F").setKind(0).setFirstIndex(-2).addIndexRange(1, 4);
    RtIdentifierTemplateBuilder a;
    a.setName("A").setKind(1).setFirstIndex(-2).addIndex(-1).addIndex(1);
    RtIdentifierTemplateBuilder b;
    b.setName("B").setKind(1).setFirstIndex(-2).addIndex(-1).addIndex(1);
    VerschachtelteTemplates templates;
    templates.emplace(aussen.build(), TemplateListe{a.build(), b.build()});
    // Instance 3 has two filled fields but counts once, which gives 2 with instance 1. Instances 2
    // and 4 are empty and could still add to it, so the count may be larger.
    const QOVRationalNumber anzahl = ctx().anzahlBelegtVerschachtelt(IterationState({-2, 1}), templates);
    EXPECT_EQ(anzahl, n(2));
    EXPECT_TRUE(flags(anzahl, false, true, false));
}

TEST_F(ZaehlerTest, InstancesAndUsbs) {
    setze("A", 1, "x", 1);
    setze("A", 1, "x", 2);
    setze("A", 1, "x", 4);
    // Instances 1, 2 and 4 are filled: the count is 3, not the highest number, and the missing 3
    // is the gap found below. It is only uncertain because that instance may still be filled.
    EXPECT_EQ(ctx().anzahlInstanzen("F", -2), n(3));
    EXPECT_TRUE(ctx().anzahlInstanzen("F", -2).istVielleichtGroesser());
    EXPECT_EQ(ctx().anzahlInstanzen("X", -2), n(0));
    EXPECT_EQ(ctx().instanzenLueckenhaft("F", -2), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().instanzenLueckenhaft("F", 1), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().instanzenLueckenhaft("X", -2), NICHT_ERFUELLT);
    Lauf lueckenlos;
    for (int instanz = 1; instanz <= 3; ++instanz)
        lueckenlos.setze("A", 1, "x", instanz);
    EXPECT_EQ(lueckenlos.ctx().instanzenLueckenhaft("F", -2), NICHT_ERFUELLT);
    // The values of F were stored without a USB, so there is no numbering that could have a gap.
    EXPECT_EQ(ctx().usbNummerierungLueckenhaft("F"), NICHT_ERFUELLT);

    // During a partial check the other instances are not known. The counts become not evaluable,
    // and the gap that was uncertain before is no longer reported.
    store().setRelevanteFelder({occ("A", 1)});
    ctx().bereiteTeilpruefungVor();
    EXPECT_TRUE(ctx().anzahlInstanzen("F", -2).istNichtAuswertbar());
    EXPECT_TRUE(ctx().anzahlUsb().istNichtAuswertbar());
    EXPECT_EQ(ctx().instanzenLueckenhaft("F", -2), NICHT_ERFUELLT);
}

TEST_F(ZaehlerTest, UsbNumberingWithAGap) {
    // The field must be added before the first call of store(), which builds the store over this
    // metadata. Its last two values allow one row and USB numbers up to 9.
    meta.felder["U"] = {"/G/U", nullptr, {1, 1}, 1, 9};
    // Delivered USBs 1 and 3: internal 1 and 2, externally numbered with a gap.
    for (const int usb : {1, 3}) {
        RtInternalIdentifier vorkommen("U", {1, 1}, usb);
        // interneNummer is asked while the occurrence still carries the delivered number. Only
        // then is that number replaced, so the value for delivered USB 3 is stored under internal
        // number 2.
        vorkommen.setUsb(store().interneNummer(vorkommen));
        store().speichereWert(vorkommen, "x", "x");
    }
    EXPECT_EQ(ctx().usbNummerierungLueckenhaft("G"), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().anzahlUsb(), n(2));
    EXPECT_EQ(ctx().usbNummerierungLueckenhaft("X"), NICHT_ERFUELLT);
}

TEST_F(ZaehlerTest, LastFilledRowAndGaplessRows) {
    setze("A", 1, "a");
    setze("A", 3, "c");
    // Row 3 is the last filled one although row 2 is empty. Row 4 could still be filled, so the
    // result may be larger.
    const QOVRationalNumber letzte = ctx().letzteBelegteZeile(zustand(), {zeilen("A", 1, 4)});
    EXPECT_EQ(letzte, n(3));
    EXPECT_TRUE(flags(letzte, false, true, false));
    EXPECT_EQ(ctx().zeilenLueckenlos(zustand(), {zeilen("A", 1, 4)}), NICHT_ERFUELLT);
    setze("A", 2, "b");
    // Rows 1 to 3 are now without a gap, but the empty row 4 keeps the answer uncertain. Rows that
    // are all empty, as in B, do not count as gapless.
    EXPECT_EQ(ctx().zeilenLueckenlos(zustand(), {zeilen("A", 1, 4)}), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().zeilenLueckenlos(zustand(), {zeilen("B", 1, 4)}), NICHT_ERFUELLT);
    EXPECT_TRUE(flags(ctx().letzteBelegteZeile(zustand(), {}), false, false, false));
}

TEST_F(ZaehlerTest, ZeileDoppeltFindsCompleteAndPossibleDuplicates) {
    // Rows 1 and 2 agree in A and B; rows 3 and 4 agree in A and are both empty in B;
    // rows 5 and 6 are empty in both fields.
    for (const auto& [zeile, a, b] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "x", "1"}, {2, "x", "1"}, {3, "y", ""}, {4, "y", ""}, {7, "z", "2"}}) {
        setze("A", zeile, a);
        if (*b != '\0')
            setze("B", zeile, b);
    }
    // Both fields take their row from the state, so each call asks about one row as a pair of A
    // and B.
    const TemplateListe liste{feld("A", -1), feld("B", -1)};
    // The caller owns both sets and the cache number and hands the same ones to every call, so
    // what one call computes is there for the next.
    IndexVektorMenge doppelt;
    IndexVektorMenge moeglich;
    int cache = 0;
    std::vector<BedingungsErgebnis> antworten;
    for (long zeile = 1; zeile <= 7; ++zeile)
        antworten.push_back(ctx().zeileDoppelt(zustand(zeile), liste, {}, doppelt, moeglich, cache, -1));
    // Rows 3 and 4 are only possible duplicates, as their empty B could be filled differently.
    // Rows 5 and 6 are alike in being empty, but that makes no duplicate, and row 7 has no
    // partner.
    EXPECT_EQ(antworten,
              (std::vector<BedingungsErgebnis>{ERFUELLT, ERFUELLT, ERFUELLT_UNSICHER, ERFUELLT_UNSICHER,
                                               NICHT_ERFUELLT, NICHT_ERFUELLT, NICHT_ERFUELLT}));
    // The lowest bit of the cache number is set after these calls.
    EXPECT_EQ(cache & 1, 1);
}

TEST_F(ZaehlerTest, ZeileDoppeltComputesAgainForAnotherFormInstance) {
    // Instance 1 has no duplicate rows, instance 2 has rows 1 and 2 alike. The form
    // instance is not varied, so its value is fixed for each computation.
    setze("A", 1, "x", 1);
    setze("A", 2, "y", 1);
    setze("A", 1, "z", 2);
    setze("A", 2, "z", 2);
    RtIdentifierTemplateBuilder builder;
    const TemplateListe liste{
        builder.setName("A").setKind(1).setFirstIndex(-2).addIndex(-1).addIndex(-1).build()};
    IndexVektorMenge doppelt;
    IndexVektorMenge moeglich;
    int cache = 0;
    const auto zustandIn = [](long instanz, long zeile) { return IterationState({-2, instanz, zeile}); };
    // The calls alternate between the instances with the same sets and cache. The last one returns
    // to instance 1 and must not see the duplicate rows of instance 2.
    EXPECT_EQ(ctx().zeileDoppelt(zustandIn(1, 1), liste, {}, doppelt, moeglich, cache, -1), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().zeileDoppelt(zustandIn(2, 1), liste, {}, doppelt, moeglich, cache, -1), ERFUELLT);
    EXPECT_EQ(ctx().zeileDoppelt(zustandIn(2, 2), liste, {}, doppelt, moeglich, cache, -1), ERFUELLT);
    EXPECT_EQ(ctx().zeileDoppelt(zustandIn(1, 2), liste, {}, doppelt, moeglich, cache, -1), NICHT_ERFUELLT);
    // Varying the instance compares the rows of both instances with each other.
    IndexVektorMenge quer;
    IndexVektorMenge querMoeglich;
    int querCache = 0;
    // With index 1 varied, the rows x, y, z, z of both instances form one group. The set then
    // holds the two z rows, and the row asked about, x, is not among them. This search gets its
    // own sets and cache.
    EXPECT_EQ(ctx().zeileDoppelt(zustandIn(1, 1), liste, {1}, quer, querMoeglich, querCache, -1),
              NICHT_ERFUELLT);
    EXPECT_EQ(quer.size(), 2u);
}

TEST_F(ZaehlerTest, PeriodsOverlapOnASharedDay) {
    setze("R", 1, "01.01.-30.06.");
    setze("R", 2, "30.06.-31.12.");
    setze("R", 3, "01.01.-29.06.");
    // Both ends belong to a period: rows 1 and 2 share 30 June and overlap, while a period ending
    // on 29 June only touches the next one.
    EXPECT_EQ(ctx().zeitraeumeUeberschneiden(zustand(), {feld("R", 1), feld("R", 2)}), ERFUELLT);
    EXPECT_EQ(ctx().zeitraeumeUeberschneiden(zustand(), {feld("R", 3), feld("R", 2)}), NICHT_ERFUELLT);
    // The empty row 4 is passed over and does not make the answer uncertain.
    EXPECT_EQ(ctx().zeitraeumeUeberschneiden(zustand(), {feld("R", 3), feld("R", 4), feld("R", 2)}),
              NICHT_ERFUELLT);
    setze("R", 5, "kein Zeitraum");
    // An unreadable period throws even when it stands alone in the list and there is nothing to
    // compare it with.
    EXPECT_THROW(ctx().zeitraeumeUeberschneiden(zustand(), {feld("R", 5)}), std::runtime_error);
}

TEST_F(ZaehlerTest, ZeitraumUeberschneidetNeverComparesTheAnchorWithItself) {
    setze("R", 1, "01.01.-29.06.");
    setze("R", 2, "30.06.-31.12.");
    // The anchor row 1 lies inside the listed rows; only row 2 is another period.
    EXPECT_EQ(ctx().zeitraumUeberschneidet(zustand(), {feld("R", 1)}, {zeilen("R", 1, 99)}), NICHT_ERFUELLT);
    // This period shares the days from 1 to 29 June with the anchor, so the answer changes.
    setze("R", 3, "01.06.-30.06.");
    EXPECT_EQ(ctx().zeitraumUeberschneidet(zustand(), {feld("R", 1)}, {zeilen("R", 1, 99)}), ERFUELLT);
    // The anchor in row 9 is empty. Rows 1 and 3 overlap each other, but only overlaps with the
    // anchor count.
    EXPECT_EQ(ctx().zeitraumUeberschneidet(zustand(), {feld("R", 9)}, {zeilen("R", 1, 99)}), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().zeitraumUeberschneidet(zustand(), {}, {zeilen("R", 1, 99)}), NICHT_ERFUELLT);
}

TEST_F(ZaehlerTest, ErsteVierZeichenUngleich) {
    setze("A", 1, "2020");
    setze("B", 1, "2020");
    setze("C", 1, "2021-05");
    EXPECT_EQ(ctx().ersteVierZeichenUngleich(zustand(), {feld("A"), feld("B")}), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().ersteVierZeichenUngleich(zustand(), {feld("C"), feld("B")}), ERFUELLT);
    // The empty D between the two values is skipped, so 2021 and 2020 are still compared. With C
    // alone filled there is no second value that could differ, and the condition fails.
    EXPECT_EQ(ctx().ersteVierZeichenUngleich(zustand(), {feld("C"), feld("D"), feld("B")}), ERFUELLT);
    EXPECT_EQ(ctx().ersteVierZeichenUngleich(zustand(), {feld("C"), feld("D")}), NICHT_ERFUELLT);
}

} // namespace
} // namespace vindelrules_39_0::controllertest
