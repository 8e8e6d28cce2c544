/*
 * Checks how the controller turns stored texts into strings, numbers, dates and date ranges, and
 * how it builds, splits and rounds such values. Stored values pass through the format of their
 * field, which the fixture sets before the controller is first used. Each result carries a value
 * and flags, and the tests keep three situations apart: a missing value, a value that cannot be
 * read, and one that is marked wrong and so not evaluable. Dates without a year rely on the
 * reference dates of the run, which lie in 2020, a leap year.
 */
#include "RuntimeControllerFixture.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/FormatDefinitionDatum.h"
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0::controllertest {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

// The flags come from the caller and not from the text; the value is always evaluable. Comparing
// with == looks at the number, so tests that care about the flags check them through flags().
QOVRationalNumber n(const char* text, bool groesser = false, bool kleiner = false) {
    return QOVRationalNumber(QOVRationalNumber(text).getWert(), false, groesser, kleiner);
}

// Midnight of a filled, evaluable date. The day must exist, since boost's date throws for one such
// as 31 February.
QOVDate datum(int j, int m, int t) {
    return QOVDate(ptime(date(j, m, t)), false, false);
}

// Without a moment but not empty: the result for a value that is there and cannot be read as a
// date. A missing value differs from it only in istLeer.
const QOVDate KEIN_DATUM(ptime(boost::posix_time::not_a_date_time), false, false);

class WerteTest : public ControllerTest {
protected:
    // A and B stay without a format, so they serve as the plain text fields and as the case where
    // a number or date is asked of a field that has no format for it.
    WerteTest() {
        meta.felder["Z1"].format = &zahl;
        meta.felder["D"].format = &tagesDatum;
        meta.felder["R"].format = &zeitraum;
        meta.felder["C"].format = &monatsZeitraum;
        // Q is not among the fields that Lauf sets up; this access adds it, with an empty path and
        // the default limits. It differs from R only in the separator of its range.
        meta.felder["Q"].format = &schraegstrichZeitraum;
    }
    const FormatDefinitionZahl zahl{
        FormatDatenZahl{false, true, false, -1, -1, -1, -1, -1, -1, -1, 0, "", ""}};
    const FormatDefinitionDatum tagesDatum{FormatDatenDatum{"dd.MM.yyyy", false, 0}};
    const FormatDefinitionDatumBereich zeitraum{FormatDatenDatumBereich{"dd.MM.", false, "-", 0}};
    const FormatDefinitionDatumBereich monatsZeitraum{FormatDatenDatumBereich{"MM.yyyy", false, "-", 0}};
    const FormatDefinitionDatumBereich schraegstrichZeitraum{
        FormatDatenDatumBereich{"dd.MM.", false, "/", 0}};
};

TEST_F(WerteTest, TextAndNumberValuesCarryEmptinessAndEvaluability) {
    setze("A", 1, "text");
    setze("B", 1, "x");
    falsch("B", 1);
    setze("Z1", 1, "1234,56");
    EXPECT_EQ(ctx().getStringWert(zustand(), feld("A")).getWert(), "text");
    // Row 2 was never written: the text is empty but evaluable. A wrong value is the reverse case,
    // stored and yet not evaluable, and getText hides its x behind an empty text.
    const QOVString leer = ctx().getStringWert(occ("A", 2));
    EXPECT_TRUE(leer.istLeer() && !leer.istNichtAuswertbar());
    EXPECT_TRUE(ctx().getStringWert(occ("B", 1)).istNichtAuswertbar());
    EXPECT_EQ(ctx().getText(occ("B", 1)), "");
    EXPECT_EQ(ctx().getText(occ("A", 1)), "text");

    const QOVRationalNumber betrag = ctx().getZahlWert(zustand(), feld("Z1"));
    EXPECT_EQ(betrag, n("1234.56"));
    EXPECT_TRUE(flags(betrag, false, false, false));
    // An empty number field reads as a value that may be larger, since a number could still be
    // entered.
    EXPECT_TRUE(flags(ctx().getZahlWert(occ("Z1", 2)), false, true, false));
    // A field without a number format may hold a negative value.
    EXPECT_TRUE(flags(ctx().getZahlWert(occ("A", 2)), false, true, true));
    EXPECT_TRUE(flags(ctx().getZahlWert(occ("B", 1)), true, false, false));
    // The unchecked form reads the wrong value as a plain 0 and drops the mark, so a caller can no
    // longer tell it from a real zero.
    EXPECT_EQ(ctx().getZahlWertOhnePruefung(occ("B", 1)), n("0"));
    EXPECT_FALSE(ctx().getZahlWertOhnePruefung(occ("B", 1)).istNichtAuswertbar());
}

TEST_F(WerteTest, DateValuesByTheFieldsFormat) {
    setze("D", 1, "29.02.2020");
    // 31 February fits the pattern but does not exist, so the result has no moment. Row 3, never
    // written, is reported as empty instead.
    setze("D", 2, "31.02.2020");
    setze("A", 1, "01.01.2020");
    EXPECT_TRUE(ctx().getDatumWert(zustand(), feld("D")) == datum(2020, 2, 29));
    EXPECT_TRUE(ctx().getDatumWert(occ("D", 2)).getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(ctx().getDatumWert(occ("D", 3)).istLeer());
    // Without a date format a value gives no date.
    const QOVDate ohne = ctx().getDatumWert(occ("A", 1));
    EXPECT_TRUE(ohne.getZeitpunkt().is_not_a_date_time() && !ohne.istLeer() && !ohne.istNichtAuswertbar());
}

TEST_F(WerteTest, DateRangesAreCompletedTowardTheirEnds) {
    setze("R", 1, "01.01.-31.12.");
    setze("C", 1, "01.2020-02.2020");
    // The text has no year, so the expected date is built from the same part with the same
    // pattern; both ways must complete the year alike.
    EXPECT_TRUE(ctx().getDatumBereichBeginn(occ("R", 1)) == ctx().erzeugeDatum("01.01.", "dd.MM."));
    EXPECT_TRUE(ctx().getDatumBereichEnde(occ("R", 1)) == ctx().erzeugeDatum("31.12.", "dd.MM."));
    EXPECT_TRUE(ctx().getDatumBereichBeginn(occ("C", 1)) == datum(2020, 1, 1));
    // The end of a month range is its last day: 02.2020 becomes 29 February 2020, while the
    // beginning 01.2020 becomes 1 January.
    EXPECT_TRUE(ctx().getDatumBereichEnde(occ("C", 1)) == datum(2020, 2, 29));
    EXPECT_TRUE(ctx().getDatumBereichEnde(occ("R", 2)).istLeer());
    EXPECT_TRUE(ctx().getDatumBereichEnde(occ("A", 1)).getZeitpunkt().is_not_a_date_time());
}

// Each read of a range part answers for its own value and format, whatever was read before: other
// values, the same text under another separator, the other part of the same value.
TEST_F(WerteTest, DateRangePartsFollowTheirValueInAnyOrder) {
    setze("R", 1, "01.03.-30.06.");
    setze("R", 2, "01.07.-31.10.");
    setze("R", 3, "01.03.-30.06.");
    // The same text as in R row 1, but Q expects a slash, so neither part can be read. Row 2 of Q
    // shows that the slash does work.
    setze("Q", 1, "01.03.-30.06.");
    setze("Q", 2, "01.02./28.02.");
    struct Lesung {
        const char* feld;
        int zeile;
        bool beginn;
        QOVDate erwartet;
    };
    // The order matters. R row 1 is read again after R row 2 and must give 30 June, not 31
    // October; Q row 1 then has the same text as R row 1 and must still give no date. R row 4 was
    // never written, hence its empty date.
    const Lesung lesungen[] = {
        {"R", 1, false, datum(2020, 6, 30)},  {"R", 1, true, datum(2020, 3, 1)},
        {"R", 2, false, datum(2020, 10, 31)}, {"R", 1, false, datum(2020, 6, 30)},
        {"Q", 1, true, KEIN_DATUM},           {"R", 3, true, datum(2020, 3, 1)},
        {"Q", 2, false, datum(2020, 2, 28)},  {"R", 2, true, datum(2020, 7, 1)},
        {"Q", 2, true, datum(2020, 2, 1)},    {"Q", 1, false, KEIN_DATUM},
        {"R", 3, false, datum(2020, 6, 30)},  {"R", 4, true, QOVDate(ptime(), true, false)},
        {"R", 1, true, datum(2020, 3, 1)},
    };
    for (const Lesung& l : lesungen) {
        const QOVDate gelesen = l.beginn ? ctx().getDatumBereichBeginn(occ(l.feld, l.zeile))
                                         : ctx().getDatumBereichEnde(occ(l.feld, l.zeile));
        // Moment and emptiness are compared separately, because a missing row and an unreadable
        // text both lack a moment.
        EXPECT_EQ(gelesen.getZeitpunkt(), l.erwartet.getZeitpunkt())
            << l.feld << l.zeile << (l.beginn ? " Beginn" : " Ende");
        EXPECT_EQ(gelesen.istLeer(), l.erwartet.istLeer()) << l.feld << l.zeile;
    }
}

TEST_F(WerteTest, DateWithAPatternCompletesUnknownParts) {
    setze("A", 1, "00.05.2020");
    setze("A", 2, "15.05.0000");
    setze("A", 3, "kein Datum");
    // Day 00 is unknown and is completed toward the side asked for: true gives the first of May,
    // false the 31st.
    EXPECT_TRUE(ctx().getDatumMitMuster(occ("A", 1), true, "dd.MM.yyyy") == datum(2020, 5, 1));
    EXPECT_TRUE(ctx().getDatumMitMuster(occ("A", 1), false, "dd.MM.yyyy") == datum(2020, 5, 31));
    // Year 0000 cannot be completed, and the result is not evaluable. A text that does not fit the
    // pattern also gives no date but stays evaluable, and a missing row is empty.
    const QOVDate ohneJahr = ctx().getDatumMitMuster(occ("A", 2), true, "dd.MM.yyyy");
    EXPECT_TRUE(ohneJahr.getZeitpunkt().is_not_a_date_time() && ohneJahr.istNichtAuswertbar());
    const QOVDate unlesbar = ctx().getDatumMitMuster(occ("A", 3), true, "dd.MM.yyyy");
    EXPECT_TRUE(unlesbar.getZeitpunkt().is_not_a_date_time() && !unlesbar.istNichtAuswertbar());
    EXPECT_TRUE(ctx().getDatumMitMuster(occ("A", 4), true, "dd.MM.yyyy").istLeer());
}

TEST_F(WerteTest, DatesFromTextsAndNumbers) {
    EXPECT_TRUE(ctx().erzeugeDatum("31.12.", "dd.MM.") == datum(2020, 12, 31));
    EXPECT_TRUE(ctx().erzeugeDatum("", "dd.MM.").getZeitpunkt().is_not_a_date_time());
    // 29 February exists in 2020 but not in 2021; the impossible date gives no moment instead of
    // an exception.
    EXPECT_TRUE(ctx().erzeugeDatum(n("29"), n("2"), n("2021")).getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(ctx().erzeugeDatum(n("29"), n("2"), n("2020")) == datum(2020, 2, 29));
    // With four numbers the year comes in two parts: 20 and 0 make 2000.
    EXPECT_TRUE(ctx().erzeugeDatum(n("1"), n("3"), n("20"), n("0")) == datum(2000, 3, 1));
    // A year that may be larger builds no date, and marks the result.
    const QOVDate unsicher = ctx().erzeugeDatum(n("1"), n("3"), n("20"), n("5", true));
    EXPECT_TRUE(unsicher.getZeitpunkt().is_not_a_date_time() && unsicher.istLeer());
    EXPECT_TRUE(
        ctx().erzeugeDatum(n("1"), QOVRationalNumber::NICHT_AUSWERTBAR, n("2020")).istNichtAuswertbar());
    // An invalid number is no missing part: it throws, whereas one that is not evaluable passes
    // its mark on to the date.
    EXPECT_THROW(ctx().erzeugeDatum(QOVRationalNumber::UNGUELTIG, n("1"), n("2020")), DivisionByZero);

    // A time of day is kept as a moment on 1 January 1970, so times compare with each other like
    // dates. Hour 24 and negative parts give no moment.
    EXPECT_TRUE(ctx().erzeugeUhrzeit(n("23"), n("59"), n("59")) ==
                QOVDate(ptime(date(1970, 1, 1), boost::posix_time::time_duration(23, 59, 59)), false, false));
    EXPECT_TRUE(ctx().erzeugeUhrzeit(n("24"), n("0"), n("0")).getZeitpunkt().is_not_a_date_time());
    EXPECT_TRUE(ctx().erzeugeUhrzeit(n("-1"), n("0"), n("0")).getZeitpunkt().is_not_a_date_time());
    // The date is flagged empty although it has a moment. The joined value equals an unflagged one
    // and still reports istLeer, so == does not compare emptiness and the flag needs its own
    // check.
    const QOVDate verbunden = ctx().verbindeDatumUndZeit(QOVDate(ptime(date(2020, 5, 1)), true, false),
                                                         ctx().erzeugeUhrzeit(n("8"), n("30"), n("0")));
    EXPECT_TRUE(verbunden ==
                QOVDate(ptime(date(2020, 5, 1), boost::posix_time::time_duration(8, 30, 0)), false, false));
    EXPECT_TRUE(verbunden.istLeer());
}

TEST_F(WerteTest, ReferenceDateAndDateParts) {
    // The current date drops the 14 hours of the reference time, which getAktuellerZeitpunkt
    // keeps.
    EXPECT_TRUE(ctx().getAktuellesDatum() == datum(2020, 11, 5));
    EXPECT_TRUE(ctx().getAktuellerZeitpunkt() ==
                QOVDate(ptime(date(2020, 11, 5), boost::posix_time::hours(14)), false, false));
    EXPECT_TRUE(ctx().getMetaDatum() == datum(2020, 1, 1));
    const QOVDate zeitpunkt = ctx().getAktuellerZeitpunkt();
    EXPECT_TRUE(ctx().getDatumOhneZeit(zeitpunkt) == datum(2020, 11, 5));
    EXPECT_TRUE(ctx().getUhrzeit(zeitpunkt) ==
                QOVDate(ptime(date(1970, 1, 1), boost::posix_time::hours(14)), false, false));

    EXPECT_EQ(ctx().getQuartal(datum(2020, 11, 5)), n("4"));
    EXPECT_EQ(ctx().getQuartal(datum(2020, 1, 31)), n("1"));
    EXPECT_EQ(ctx().getJahr(zeitpunkt), n("2020"));
    EXPECT_EQ(ctx().getStunde(zeitpunkt), n("14"));
    const QOVDate leer(ptime(boost::posix_time::not_a_date_time), true, false);
    // The year of an empty date may turn out larger or smaller. An unreadable date that is not
    // empty gives a certain 0.
    EXPECT_TRUE(flags(ctx().getJahr(leer), false, true, true));
    EXPECT_TRUE(flags(ctx().getQuartal(leer), false, true, true));
    EXPECT_TRUE(flags(ctx().getJahr(KEIN_DATUM), false, false, false));
    EXPECT_EQ(ctx().getJahr(KEIN_DATUM), n("0"));
    // From 1 February to 1 March 2020 there are 29 days: the leap day counts, the end day does
    // not.
    EXPECT_EQ(ctx().tageZwischen(datum(2020, 2, 1), datum(2020, 3, 1)), n("29"));
    // February has no 31st, so the result is cut to the last day of the month.
    EXPECT_TRUE(ctx().plusMonate(datum(2020, 1, 31), n("1")) == datum(2020, 2, 29));
}

TEST_F(WerteTest, PartsOfTextsCountCharactersNotBytes) {
    setze("A", 1, "2020-01");
    setze("A", 2, "202");
    // The literal is split because a hex escape takes every hex digit that follows, and the e
    // would become part of it. The two escaped bytes are one character in UTF-8, so the word has 6
    // characters in 7 bytes.
    setze("A", 3,
          "Stra\xC3\x9F"
          "e");
    setze("A", 4, "20x0");
    EXPECT_EQ(ctx().getTeilString(occ("A", 1), 0, 4).getWert(), "2020");
    // A text shorter than the requested end gives an empty part, not the three characters that are
    // there.
    EXPECT_EQ(ctx().getTeilString(occ("A", 2), 0, 4).getWert(), "");
    // Characters 4 and 5 are the two-byte letter and the e. Counting bytes from 4 to 6 would lose
    // the e.
    EXPECT_EQ(ctx().getTeilString(occ("A", 3), 4, 6).getWert(), "\xC3\x9F"
                                                                "e");
    EXPECT_TRUE(ctx().getTeilString(occ("A", 9), 0, 4).istLeer());
    EXPECT_EQ(ctx().getTeilStringAlsZahl(occ("A", 1), 0, 4), n("2020"));
    // The part 20x0 is no number and reads as 0, while a missing text gives a number that may be
    // larger.
    EXPECT_EQ(ctx().getTeilStringAlsZahl(occ("A", 4), 0, 4), n("0"));
    EXPECT_TRUE(flags(ctx().getTeilStringAlsZahl(occ("A", 9), 0, 4), false, true, false));
    EXPECT_EQ(ctx().getLaenge(occ("A", 3)), n("6"));
    EXPECT_TRUE(flags(ctx().getLaenge(zustand(9), feld("A", -1)), false, true, false));
}

TEST_F(WerteTest, InstanceNumbersRoundingAndAbs) {
    setze("Z1", 1, "-2,345", 2);
    const RtInternalIdentifier zweite = occ("Z1", 1, 2);
    EXPECT_EQ(ctx().getInstanzNummer(zweite), n("2"));
    // Instance 3 holds no value, so its number is not evaluable even though the occurrence names
    // it.
    EXPECT_TRUE(ctx().getInstanzNummer(occ("Z1", 1, 3)).istNichtAuswertbar());
    // The value is -2.345. Rounding moves the half away from zero to -2.35, rounding up goes
    // toward the larger number, -2.3, and rounding down toward the smaller one, -3.
    EXPECT_EQ(ctx().runden(zweite, 2), n("-2.35"));
    EXPECT_EQ(ctx().aufrunden(zweite, 1), n("-2.3"));
    EXPECT_EQ(ctx().abrunden(zweite, 0), n("-3"));
    EXPECT_EQ(ctx().abs(zweite), n("2.345"));
    EXPECT_EQ(ctx().abs(n("-1")), n("1"));
    // Rounding keeps the flag: a 1.5 that may be larger is still uncertain upward afterwards.
    EXPECT_TRUE(flags(ctx().runden(n("1.5", true), 0), false, true, false));
}

} // namespace
} // namespace vindelrules_39_0::controllertest
