/*
 * Checks how sums, minima, maxima, products and comparisons treat operands that are empty, wrong
 * or cut off. Most aggregate tests fill rows through the fixture, pass templates to the controller
 * and compare both the number and its flags, which tell whether the true result could be larger or
 * smaller. Those flags matter again in the comparisons, where they can turn a fulfilled condition
 * into an uncertain one. The comparison tests need no stored rows and hand their operands over
 * directly.
 */
#include "RuntimeControllerFixture.h"

#include "vindelrules/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0::controllertest {
namespace {

using namespace Bedingung;

FormatDatenZahl zahlDaten(bool vorzeichen) {
    return FormatDatenZahl{vorzeichen, true, false, -1, -1, -1, -1, -1, -1, -1, 0, "", ""};
}

// Parses the text through a first number, then rebuilds it with the chosen bounds: n("300", true)
// means 300 or more.
QOVRationalNumber n(const char* text, bool groesser = false, bool kleiner = false) {
    return QOVRationalNumber(QOVRationalNumber(text).getWert(), false, groesser, kleiner);
}

// Gives Z1 a format without a sign and Z2 one with a sign. The metadata keeps the addresses of the
// two members, which are already constructed when the constructor body runs.
class AggregatTest : public ControllerTest {
protected:
    AggregatTest() {
        meta.felder["Z1"].format = &ohneVorzeichen;
        meta.felder["Z2"].format = &mitVorzeichen;
    }
    const FormatDefinitionZahl ohneVorzeichen{zahlDaten(false)};
    const FormatDefinitionZahl mitVorzeichen{zahlDaten(true)};
};

TEST_F(AggregatTest, SummeCarriesEmptyLinesInItsFlags) {
    setze("Z1", 1, "100");
    setze("Z1", 2, "200");
    setze("Z2", 1, "100");
    setze("Z2", 2, "200");
    setze("Z1", 3, "300");
    const QOVRationalNumber voll = ctx().summe(zustand(), {feld("Z1", 1), feld("Z1", 2), feld("Z1", 3)});
    EXPECT_EQ(voll, n("600"));
    EXPECT_TRUE(flags(voll, false, false, false));
    // The third line empty: larger only when the format forbids a sign, either way when it admits one.
    const QOVRationalNumber ohne = ctx().summe(zustand(), {feld("Z1", 1), feld("Z1", 2), feld("Z1", 4)});
    EXPECT_EQ(ohne, n("300"));
    EXPECT_TRUE(flags(ohne, false, true, false));
    const QOVRationalNumber mit = ctx().summe(zustand(), {feld("Z2", 1), feld("Z2", 2), feld("Z2", 3)});
    EXPECT_EQ(mit, n("300"));
    EXPECT_TRUE(flags(mit, false, true, true));
    // With no operands nothing is missing, so no flag may be set.
    EXPECT_TRUE(flags(ctx().summe(zustand(), {}), false, false, false));
}

TEST_F(AggregatTest, SummeOverARangeCutToTheDataIsUncertain) {
    setze("Z1", 1, "1,5");
    setze("Z1", 2, "2");
    // The decimal comma is understood, so 1.5 plus 2 gives 3.5. The remaining rows of the range
    // could add to the sum but not lower it, as Z1 forbids a sign.
    const QOVRationalNumber summe = ctx().summe(zustand(), {zeilen("Z1", 1, 99)});
    EXPECT_EQ(summe, n("3.5"));
    EXPECT_TRUE(flags(summe, false, true, false));
    falsch("Z1", 2);
    EXPECT_TRUE(ctx().summe(zustand(), {zeilen("Z1", 1, 99)}).istNichtAuswertbar());
}

TEST_F(AggregatTest, MinAndMaxOfEmptyOperands) {
    setze("Z1", 1, "5");
    const QOVRationalNumber leerMax = ctx().maxWert(zustand(), {feld("Z1", 2), feld("Z1", 3)});
    EXPECT_EQ(leerMax, n("0"));
    EXPECT_TRUE(flags(leerMax, false, true, true));
    // The empty row might hold less than 5, so the minimum can only drop; for the maximum below,
    // the same row can only raise it.
    const QOVRationalNumber min = ctx().minWert(zustand(), {feld("Z1", 1), feld("Z1", 2)});
    EXPECT_EQ(min, n("5"));
    EXPECT_TRUE(flags(min, false, false, true));
    const QOVRationalNumber max = ctx().maxWert(zustand(), {feld("Z1", 1), feld("Z1", 2)});
    EXPECT_TRUE(flags(max, false, true, false));

    EXPECT_EQ(ctx().minWert(ZahlenMenge{n("7"), n("-2"), n("3")}), n("-2"));
    EXPECT_EQ(ctx().maxWert(ZahlenMenge{n("7"), n("-2"), n("3")}), n("7"));
    EXPECT_EQ(ctx().maxWert(ZahlenMenge{}), n("0"));
}

TEST_F(AggregatTest, SummeProdukteWalksFirstAndLastTemplateInStep) {
    for (int zeile = 1; zeile <= 3; ++zeile) {
        setze("Z1", zeile, std::to_string(zeile));
        setze("Z2", zeile, "10");
    }
    // 1*10 + 2*10 + 3*10 = 60. Z3 in the middle is never filled, yet it neither changes the result
    // nor sets a flag.
    const QOVRationalNumber produkte =
        ctx().summeProdukte(zustand(), {zeilen("Z1", 1, 3), zeilen("Z3", 1, 3), zeilen("Z2", 1, 3)});
    EXPECT_EQ(produkte, n("60"));
    EXPECT_TRUE(flags(produkte, false, false, false));
    // Cutting 99 rows to the three stored ones keeps the value at 60 but opens it both ways,
    // whereas a cut sum over Z1 alone is open upwards only.
    const QOVRationalNumber geschnitten =
        ctx().summeProdukte(zustand(), {zeilen("Z1", 1, 99), zeilen("Z2", 1, 99)});
    EXPECT_EQ(geschnitten, n("60"));
    EXPECT_TRUE(flags(geschnitten, false, true, true));
    falsch("Z2", 2);
    EXPECT_TRUE(
        ctx().summeProdukte(zustand(), {zeilen("Z1", 1, 3), zeilen("Z2", 1, 3)}).istNichtAuswertbar());
}

TEST_F(AggregatTest, PartialCheckLeavesAnOpenUsbRangeUndeterminedUnlessMarked) {
    meta.felder["U"] = {"/G/U", &ohneVorzeichen, {1, 1}, 1, 9};
    for (const int usb : {1, 2}) {
        const std::string wert = std::to_string(usb * 5);
        store().speichereWert(RtInternalIdentifier("U", {1, 1}, usb), wert, wert);
    }
    RtIdentifierTemplateBuilder builder;
    const RtIdentifierTemplate alleUsb =
        builder.setName("U").setKind(1).setFirstIndexRange(1, 9).addIndex(1).addIndex(1).build();
    // The template spans USB 1 to 9 while only 1 and 2 are stored, with 5 and 10; hence 15 with
    // the larger flag.
    const QOVRationalNumber voll = ctx().summe(zustand(), {alleUsb});
    EXPECT_EQ(voll, n("15"));
    EXPECT_TRUE(flags(voll, false, true, false));

    // USB 0 in the pattern: every USB of U is available to the partial check.
    store().merkeRelevant(RtInternalIdentifier("U", {1, 1}, 0));
    store().setRelevanteFelder({RtInternalIdentifier("U", {1, 1}, 1)});
    ctx().bereiteTeilpruefungVor();
    // The same call that gave 15 above is now undetermined, and the set test is not fulfilled
    // although neither 5 nor 10 equals 3.
    EXPECT_TRUE(ctx().summe(zustand(), {alleUsb}).istNichtAuswertbar());
    EXPECT_EQ(ctx().keinWertInMenge(zustand(), {alleUsb}, TextMenge{"3"}), NICHT_ERFUELLT);
    // With the mark on U the range counts again and 15 returns. The set test is then fulfilled,
    // but only uncertainly.
    store().merkeZeilenMarke("U");
    const QOVRationalNumber markiert = ctx().summe(zustand(), {alleUsb});
    EXPECT_EQ(markiert, n("15"));
    EXPECT_TRUE(flags(markiert, false, true, false));
    EXPECT_EQ(ctx().keinWertInMenge(zustand(), {alleUsb}, TextMenge{"3"}), ERFUELLT_UNSICHER);
}

TEST_F(AggregatTest, VergleicheNarrowsByTheBoundFlags) {
    struct Fall {
        int code;
        QOVRationalNumber a;
        QOVRationalNumber b;
        BedingungsErgebnis erwartet;
    };
    // A fulfilled comparison becomes uncertain when a flag could overturn it. For 300 or more
    // against 600 the left side could reach 600, so code 1 is uncertain; without the flag it is
    // certain. Code 11 tolerates a gap of 0.5 but reacts to one of 2. Operands that are not
    // evaluable or invalid give not fulfilled.
    const Fall faelle[] = {
        {1, n("300", true), n("600"), ERFUELLT_UNSICHER},
        {1, n("300"), n("600"), ERFUELLT},
        {1, n("600"), n("600"), NICHT_ERFUELLT},
        {11, n("19.5"), n("19"), NICHT_ERFUELLT},
        {11, n("21"), n("19"), ERFUELLT},
        {3, n("0", true), n("0"), ERFUELLT_UNSICHER},
        {3, n("0"), n("0"), ERFUELLT},
        {0, n("5"), n("3", true), ERFUELLT_UNSICHER},
        {2, n("3"), n("5"), ERFUELLT},
        {5, n("5"), n("5", false, true), ERFUELLT_UNSICHER},
        {0, QOVRationalNumber::NICHT_AUSWERTBAR, n("-1"), NICHT_ERFUELLT},
        {1, QOVRationalNumber::UNGUELTIG, n("1"), NICHT_ERFUELLT},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(ctx().vergleiche(fall.code, fall.a, fall.b), fall.erwartet) << fall.code;
    // An unknown code throws rather than counting as not fulfilled.
    EXPECT_THROW(ctx().vergleiche(7, n("1"), n("2")), std::runtime_error);
}

TEST_F(AggregatTest, DateAndTextComparisons) {
    const QOVDate kein(boost::posix_time::ptime(boost::posix_time::not_a_date_time), true, false);
    const QOVDate tag(boost::posix_time::ptime(boost::gregorian::date(2020, 3, 1)), false, false);
    const QOVDate spaeter(boost::posix_time::ptime(boost::gregorian::date(2020, 3, 2)), true, true);
    // A missing instant on the left fails for each code from 0 to 5, so a failed comparison does
    // not imply that the opposite one holds.
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(ctx().vergleicheDatum(code, kein, tag), NICHT_ERFUELLT) << code;
    // The flags of real instants are not looked at.
    EXPECT_EQ(ctx().vergleicheDatum(2, tag, spaeter), ERFUELLT);
    EXPECT_EQ(ctx().vergleicheDatum(3, tag, spaeter), NICHT_ERFUELLT);

    EXPECT_THROW(ctx().vergleicheString(0, std::string("a"), std::string("b")), std::runtime_error);
    EXPECT_EQ(ctx().vergleicheString(0, std::string(""), std::string("b")), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().vergleicheString(3, QOVString("S", false, false), "S"), ERFUELLT);
    EXPECT_EQ(ctx().vergleicheString(1, "S", QOVString("O", false, false)), ERFUELLT);
    EXPECT_EQ(ctx().vergleicheString(1, QOVString::LEER, "S"), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().vergleicheString(1, QOVString("S", false, true), QOVString("O", false, false)),
              NICHT_ERFUELLT);
}

TEST_F(AggregatTest, EntsprichtMusterMatchesTheWholeText) {
    const QOVString wert("12345", false, false);
    EXPECT_EQ(ctx().entsprichtMuster(3, wert, "[0-9]+"), ERFUELLT);
    // Three digits occur inside 12345, but a partial match is not enough; code 12 gives the
    // opposite answer for the same pattern.
    EXPECT_EQ(ctx().entsprichtMuster(3, wert, "[0-9]{3}"), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().entsprichtMuster(12, wert, "[0-9]{3}"), ERFUELLT);
    EXPECT_EQ(ctx().entsprichtMuster(12, QOVString::LEER, "x*"), NICHT_ERFUELLT);
    EXPECT_THROW(ctx().entsprichtMuster(3, wert, "(["), std::runtime_error);
}

TEST_F(AggregatTest, FlagTestsOfValues) {
    const boost::posix_time::ptime kein(boost::posix_time::not_a_date_time);
    const boost::posix_time::ptime echt(boost::gregorian::date(2020, 1, 1));
    EXPECT_TRUE(ctx().istBestimmt(n("1")));
    EXPECT_FALSE(ctx().istBestimmt(n("1", false, true)));
    EXPECT_TRUE(ctx().istLeerOderNichtAuswertbar(QOVString::LEER));
    EXPECT_FALSE(ctx().istLeerOderNichtAuswertbar(QOVString("", false, false)));
    EXPECT_EQ(ctx().datumBekannt(QOVDate(echt, false, false)), ERFUELLT);
    // With its first flag set, a real instant is neither known nor unknown, so one answer must not
    // be derived by negating the other.
    EXPECT_EQ(ctx().datumBekannt(QOVDate(echt, true, false)), NICHT_ERFUELLT);
    EXPECT_EQ(ctx().datumUnbekannt(QOVDate(echt, true, false)), NICHT_ERFUELLT);
    // For a missing instant the flags decide: the first makes the answer uncertain, none makes it
    // certain, the second denies it.
    EXPECT_EQ(ctx().datumUnbekannt(QOVDate(kein, true, false)), ERFUELLT_UNSICHER);
    EXPECT_EQ(ctx().datumUnbekannt(QOVDate(kein, false, false)), ERFUELLT);
    EXPECT_EQ(ctx().datumUnbekannt(QOVDate(kein, false, true)), NICHT_ERFUELLT);
}

} // namespace
} // namespace vindelrules_39_0::controllertest
