/*
 * Pins the handling of dates in which a part made of zeros marks an unknown day, month or year.
 * Each value travels with its pattern in a DatumMitFormat, and the functions under test find a
 * part by matching the two. The tests go from judging and reading the markers, through swapping
 * them for real numbers and back, to parsing, completing and splitting ranges. Markers can be
 * restored only with the ErsetzungsListe filled by the replacement before. Plain parsing throws on
 * unreadable text, while the parsers that also complete a value answer not_a_date_time.
 */
#include "vindelrules/formats/TeilbekanntesDatum.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

// Midnight at the start of the day, which is also what a fully known date parses to, so results
// can be compared exactly.
pt::ptime zp(int j, int m, int t) {
    return pt::ptime(greg::date(j, m, t));
}

TEST(TeilbekanntesDatum, MarkerErrorsByKind) {
    // Kind 1 accepts an unknown day, kind 2 also day and month together, kind 3 also all three
    // parts; kind 0 reports nothing. Gaps are refused: 15.00.2020 knows the day but not the month
    // and gives 56 under kinds 2 and 3. The marker must have two digits even where the pattern has
    // one letter, so 0.5.2020 gives 60 under kind 1, although 00.05.2020 passes.
    const struct {
        const char* wert;
        const char* format;
        int art;
        int fehler;
    } faelle[] = {
        {"00.05.2020", "dd.MM.yyyy", 1, 0},  {"00.00.2020", "dd.MM.yyyy", 1, 53},
        {"15.05.0000", "dd.MM.yyyy", 1, 55}, {"00.00.2020", "dd.MM.yyyy", 2, 0},
        {"15.00.2020", "dd.MM.yyyy", 2, 56}, {"00.05.0000", "dd.MM.yyyy", 2, 55},
        {"00.00.0000", "dd.MM.yyyy", 3, 0},  {"15.05.0000", "dd.MM.yyyy", 3, 58},
        {"00.05.0000", "dd.MM.yyyy", 3, 58}, {"15.00.2020", "dd.MM.yyyy", 3, 56},
        {"00.00.0000", "dd.MM.yyyy", 0, 0},  {"15.05.2020", "dd.MM.yyyy", 3, 0},
        {"0.5.2020", "d.M.yyyy", 1, 60},     {"1.0.2020", "d.M.yyyy", 1, 54},
        {"0.00.2020", "d.M.yyyy", 2, 61},    {"00.0.2020", "d.M.yyyy", 2, 59},
        {"1.0.2020", "d.M.yyyy", 2, 57},     {"00.0.0000", "d.M.yyyy", 3, 62},
        {"00.0.2020", "d.M.yyyy", 3, 59},    {"0.0.2020", "d.M.yyyy", 3, 61},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(teilbekanntFehler({f.wert, f.format}, f.art), f.fehler)
            << f.wert << " / " << f.format << " kind " << f.art;

    // A kind outside 0 to 3 throws instead of returning a code, even though this value would pass
    // under kind 1. The message is compared in full.
    try {
        teilbekanntFehler({"00.05.2020", "dd.MM.yyyy"}, 4);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '4");
    }
}

TEST(TeilbekanntesDatum, PartTexts) {
    const DatumMitFormat mitTrenner{"00.05.2020", "dd.MM.yyyy"};
    EXPECT_EQ(bestandteilText(mitTrenner, DatumsBestandteil::TAG), "00");
    EXPECT_EQ(bestandteilText(mitTrenner, DatumsBestandteil::MONAT), "05");
    EXPECT_EQ(bestandteilText(mitTrenner, DatumsBestandteil::JAHR), "2020");
    EXPECT_TRUE(istUnbekannt(mitTrenner, DatumsBestandteil::TAG));
    EXPECT_FALSE(istJahrUnbekannt(mitTrenner));

    // Without separators a part can only be found by its position in the pattern: MM starts at
    // offset 2 and picks 05, yyyy starts at offset 4 and picks 0000, which counts as unknown.
    const DatumMitFormat ohneTrenner{"00050000", "ddMMyyyy"};
    EXPECT_EQ(bestandteilText(ohneTrenner, DatumsBestandteil::MONAT), "05");
    EXPECT_TRUE(istJahrUnbekannt(ohneTrenner));

    EXPECT_EQ(bestandteilText({"05.2020", "MM.yyyy"}, DatumsBestandteil::TAG), "");
    // Values shorter than their pattern give no text instead of reading past their end.
    EXPECT_EQ(bestandteilText({"01.05", "dd.MM.yyyy"}, DatumsBestandteil::JAHR), "");
    EXPECT_EQ(bestandteilText({"0105", "ddMMyyyy"}, DatumsBestandteil::JAHR), "");
    // The month starts at offset 2 and only one character is left there, so the shortened piece 0
    // comes back rather than nothing.
    EXPECT_EQ(bestandteilText({"010", "ddMMyyyy"}, DatumsBestandteil::MONAT), "0");

    // The hour of "HH:mm" is the pattern's first separator, so no piece holds it.
    try {
        bestandteilText({"08:00", "HH:mm"}, DatumsBestandteil::STUNDE);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Illegales TeilbekanntesDatum HH:mm, H");
    }
}

TEST(TeilbekanntesDatum, ReplacesAndRestoresMarkers) {
    DatumMitFormat d{"00.00.0000", "dd.MM.yyyy"};
    ErsetzungsListe liste;
    // The list records which parts were markers, in the order day, month, year. The value
    // 01.01.2000 alone no longer tells that, as it is also an ordinary date.
    ersetzeUnbekannte(d, liste);
    EXPECT_EQ(d.wert, "01.01.2000");
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0], DatumsBestandteil::TAG);
    EXPECT_EQ(liste[1], DatumsBestandteil::MONAT);
    EXPECT_EQ(liste[2], DatumsBestandteil::JAHR);
    // Restoring takes its positions from the list, so it must be the one filled for this same
    // value.
    markiereUnbekannte(d, liste);
    EXPECT_EQ(d.wert, "00.00.0000");

    // Only the day is zero here, so month and year stay as they are and the list gets a single
    // entry.
    DatumMitFormat ohneTrenner{"00052020", "ddMMyyyy"};
    ErsetzungsListe nurTag;
    ersetzeUnbekannte(ohneTrenner, nurTag);
    EXPECT_EQ(ohneTrenner.wert, "01052020");
    EXPECT_EQ(nurTag.size(), 1u);

    DatumMitFormat gleich{"01.05.2020", "dd.MM.yyyy"};
    // The result tells whether the text changed: putting 01 over 01 answers false, putting 31 over
    // it answers true.
    EXPECT_FALSE(ersetzeBestandteil(gleich, DatumsBestandteil::TAG, "01"));
    EXPECT_TRUE(ersetzeBestandteil(gleich, DatumsBestandteil::TAG, "31"));
    EXPECT_EQ(gleich.wert, "31.05.2020");
    DatumMitFormat kurz{"01.05", "dd.MM.yyyy"};
    // The value ends before the year its pattern promises, so nothing is replaced and the text
    // stays untouched.
    EXPECT_FALSE(ersetzeBestandteil(kurz, DatumsBestandteil::JAHR, "2020"));
    EXPECT_EQ(kurz.wert, "01.05");
}

// A partially known date orders after every day it may stand for and before the first day after
// them, so that sorting and comparisons with known dates stay right.
TEST(TeilbekanntesDatum, OrderAmongKnownDates) {
    // An unknown day becomes the last millisecond of its month: 00.05.2020 is 31 May 2020,
    // 23:59:59.999. That lies after midnight of 31 May and before 1 June.
    const pt::ptime mai = parseTeilbekannt({"00.05.2020", "dd.MM.yyyy"});
    EXPECT_GT(mai, parseTeilbekannt({"31.05.2020", "dd.MM.yyyy"}));
    EXPECT_LT(mai, parseTeilbekannt({"01.06.2020", "dd.MM.yyyy"}));
    EXPECT_EQ(mai, zp(2020, 6, 1) - pt::milliseconds(1));

    // Each further unknown part moves the result one more millisecond back from the end of the
    // period. The year gives 1 January 2021 minus 2 ms and its December minus 1 ms, so the two
    // never tie although both end at the same midnight.
    const pt::ptime jahr = parseTeilbekannt({"00.00.2020", "dd.MM.yyyy"});
    const pt::ptime dezember = parseTeilbekannt({"00.12.2020", "dd.MM.yyyy"});
    EXPECT_GT(jahr, parseTeilbekannt({"31.12.2020", "dd.MM.yyyy"}));
    EXPECT_LT(jahr, dezember); // the less is known, the earlier
    EXPECT_LT(dezember, parseTeilbekannt({"01.01.2021", "dd.MM.yyyy"}));
    EXPECT_EQ(jahr, zp(2021, 1, 1) - pt::milliseconds(2));

    // With the year unknown too, the period ends with the year 4000 and three milliseconds are
    // taken off, so the result lies after every known date up to 31.12.4000.
    const pt::ptime nichts = parseTeilbekannt({"00.00.0000", "dd.MM.yyyy"});
    EXPECT_EQ(nichts, zp(4001, 1, 1) - pt::milliseconds(3));
    EXPECT_GT(nichts, parseTeilbekannt({"31.12.4000", "dd.MM.yyyy"}));

    // The end of the month comes from the calendar: February 2024 is followed by 1 March, whatever
    // its number of days.
    EXPECT_EQ(parseTeilbekannt({"00.02.2024", "dd.MM.yyyy"}), zp(2024, 3, 1) - pt::milliseconds(1));
    EXPECT_EQ(parseTeilbekannt({"15.05.2020", "dd.MM.yyyy"}), zp(2020, 5, 15));
    // A day that the pattern lacks counts like one marked with zeros, so 05.2021 ends at the last
    // millisecond of May.
    EXPECT_EQ(parseTeilbekannt({"05.2021", "MM.yyyy"}), zp(2021, 6, 1) - pt::milliseconds(1));
    EXPECT_THROW(parseTeilbekannt({"xx.05.2020", "dd.MM.yyyy"}), std::runtime_error);
}

// Zero parts become the first or last possible value of the period, while known parts stay:
// 15.00.2020 as an end becomes 15.12.2020. The last day depends on month and year, so February
// ends on the 29th in 2024 but on the 28th in 1900, a century year not divisible by 400.
TEST(TeilbekanntesDatum, CompletesFromTheRangeParts) {
    const struct {
        const char* wert;
        bool beginn;
        const char* erwartet;
    } faelle[] = {
        {"00.00.2020", false, "31.12.2020"}, {"00.02.2024", false, "29.02.2024"},
        {"00.02.1900", false, "28.02.1900"}, {"00.00.2020", true, "01.01.2020"},
        {"00.02.2024", true, "01.02.2024"},  {"15.00.2020", false, "15.12.2020"},
        {"15.05.2020", false, "15.05.2020"},
    };
    for (const auto& f : faelle) {
        DatumMitFormat d{f.wert, "dd.MM.yyyy"};
        // The bool is converted straight into the enumeration, so the rows rely on ENDE having the
        // value 0 and BEGINN the value 1.
        ergaenzeMitBereichsteil(d, DatumBereichTeil(f.beginn));
        EXPECT_EQ(d.wert, f.erwartet) << f.wert << (f.beginn ? " BEGINN" : " ENDE");
    }
}

// Here the parts are absent from the pattern instead of zero, so value and format have to grow
// together. The separator style is kept: 2021 becomes 31122021 with ddMMyyyy, and 05.2021 becomes
// 31.05.2021 with dd.MM.yyyy. Complete dates and pure times pass through unchanged.
TEST(TeilbekanntesDatum, AddsMissingMonthAndDay) {
    const struct {
        DatumMitFormat vorher;
        bool beginn;
        DatumMitFormat nachher;
    } faelle[] = {
        {{"2021", "yyyy"}, false, {"31122021", "ddMMyyyy"}},
        {{"2021", "yyyy"}, true, {"01012021", "ddMMyyyy"}},
        {{"05.2021", "MM.yyyy"}, false, {"31.05.2021", "dd.MM.yyyy"}},
        {{"05.2021", "MM.yyyy"}, true, {"01.05.2021", "dd.MM.yyyy"}},
        {{"02.2024", "MM.yyyy"}, false, {"29.02.2024", "dd.MM.yyyy"}},
        {{"01.05.2021", "dd.MM.yyyy"}, false, {"01.05.2021", "dd.MM.yyyy"}},
        {{"08:00", "HH:mm"}, false, {"08:00", "HH:mm"}},
    };
    for (const auto& f : faelle) {
        DatumMitFormat d = f.vorher;
        ergaenzeFehlendeTeile(d, DatumBereichTeil(f.beginn));
        // Compares value and format at once; a value extended without its pattern would be misread
        // by the next call.
        EXPECT_EQ(d, f.nachher) << f.vorher.wert;
    }
}

TEST(TeilbekanntesDatum, ParsingWithCompletionNeverThrows) {
    EXPECT_EQ(parseMitJahr({"01.05.", "dd.MM."}, 2020), zp(2020, 5, 1));
    EXPECT_EQ(parseMitJahr({"29.02", "dd.MM"}, 2020), zp(2020, 2, 29));
    // 29 February does not exist in 2021, and the impossible date comes back as not_a_date_time
    // instead of an exception.
    EXPECT_TRUE(parseMitJahr({"29.02.", "dd.MM."}, 2021).is_not_a_date_time());
    EXPECT_TRUE(parseMitJahr({"kein Datum", "dd.MM.yyyy"}, 2020).is_not_a_date_time());

    // The year argument fills in only where the pattern has none: 2021 stays 2021 despite the 2020
    // passed in, while 31.12 below takes 2020.
    EXPECT_EQ(parseMitErgaenzung({"2021", "yyyy"}, DatumBereichTeil::ENDE, 2020), zp(2021, 12, 31));
    EXPECT_EQ(parseMitErgaenzung({"31.12", "dd.MM"}, DatumBereichTeil::ENDE, 2020), zp(2020, 12, 31));
    EXPECT_EQ(parseMitErgaenzung({"02.2020", "MM.yyyy"}, DatumBereichTeil::ENDE, 2019), zp(2020, 2, 29));
    EXPECT_TRUE(
        parseMitErgaenzung({"13.2020", "MM.yyyy"}, DatumBereichTeil::BEGINN, 2020).is_not_a_date_time());
}

TEST(TeilbekanntesDatum, SplitsRanges) {
    EXPECT_EQ(teileBereich("0101", ""), std::make_pair(std::string("01"), std::string("01")));
    EXPECT_EQ(teileBereich("01.12.-31.01.", "-"),
              std::make_pair(std::string("01.12."), std::string("31.01.")));
    // A value without the separator stands for both ends of the range.
    EXPECT_EQ(teileBereich("01.12.", "-"), std::make_pair(std::string("01.12."), std::string("01.12.")));
    // Only the first separator splits; later ones stay in the second part.
    EXPECT_EQ(teileBereich("a-b-c", "-"), std::make_pair(std::string("a"), std::string("b-c")));

    // The range 01.12.-31.01. runs backwards if both ends get the year 2020. Mode 2 moves the
    // beginning to 2019, mode 1 moves the end to 2021, and mode 0 leaves both years alone.
    const struct {
        int modus;
        const char* beginn;
        const char* ende;
    } faelle[] = {
        {2, "01.12.2019", "31.01.2020"}, {1, "01.12.2020", "31.01.2021"}, {0, "01.12.2020", "31.01.2020"}};
    for (const auto& f : faelle) {
        // The year is appended to both parts and to the pattern, so dd.MM. comes back as
        // dd.MM.yyyy.
        const auto [beginn, ende] = zerlegeBereich("01.12.-31.01.", "-", "dd.MM.", false, 2020, f.modus);
        EXPECT_EQ(beginn, (DatumMitFormat{f.beginn, "dd.MM.yyyy"})) << "mode " << f.modus;
        EXPECT_EQ(ende, (DatumMitFormat{f.ende, "dd.MM.yyyy"})) << "mode " << f.modus;
    }
    // A forward range keeps its year; a part that cannot be read leaves the years alone.
    const auto [vorwaerts, _] = zerlegeBereich("01.01.-31.12.", "-", "dd.MM.", false, 2020, 1);
    EXPECT_EQ(vorwaerts.wert, "01.01.2020");
    // The beginning cannot be parsed, so the two ends cannot be compared; the end simply carries
    // the year passed in.
    const auto [a, b] = zerlegeBereich("xx.12.-31.01.", "-", "dd.MM.", false, 2020, 2);
    EXPECT_EQ(b.wert, "31.01.2020");
}

} // namespace
} // namespace vindelrules_39_0
