/*
 * Exercises the date pattern functions from the bottom up: a pattern is split into letters and
 * separators, a text is read into a list of letter and number parts, the parts are checked against
 * ranges, and time points are built from them and written back as text. The parts list links the
 * steps: an empty one means that the text did not fit its pattern. Parsing reports failure by
 * exception, whereas the functions that build time points from single numbers answer with
 * not_a_date_time. Tests that depend on the present year fix the RuntimeClock first, so their
 * results do not change with the day of the run.
 */
#include "vindelrules/formats/DatumsMuster.h"

#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

const char* const ISO = "yyyy-MM-dd'T'HH:mm:ss";

// Takes year, month, day, the reverse of datumAusTeilen, which takes the day first. The gregorian
// date constructor throws for a day the calendar lacks, so expected values must be real dates.
pt::ptime zp(int j, int m, int t, int h = 0, int mi = 0, int s = 0) {
    return pt::ptime(greg::date(j, m, t), pt::hours(h) + pt::minutes(mi) + pt::seconds(s));
}

// Makes the outcome of parseDatum comparable as a text. If nothing is thrown, the fixed answer
// differs from the expected message and the comparison fails; an exception of another type passes
// through and fails the test as well.
std::string meldung(const DatumMitFormat& d) {
    try {
        parseDatum(d);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "keine Ausnahme";
}

TEST(DatumsMuster, LiteralsLettersAndFirstSeparator) {
    // Separators are listed once per occurrence, so the point appears twice, while
    // musterBuchstaben below lists a letter once, in the order of first appearance. The quoted T
    // of ISO counts as a separator, without its apostrophes.
    EXPECT_EQ(musterTrenner("dd.MM.yyyy"), (std::vector<char>{'.', '.'}));
    EXPECT_EQ(musterTrenner(ISO), (std::vector<char>{'-', '-', 'T', ':', ':'}));
    EXPECT_EQ(ersterTrenner("dd.MM.yyyy"), ".");
    EXPECT_EQ(ersterTrenner(ISO), "-");
    EXPECT_EQ(ersterTrenner("ddMMyyyy"), "");
    EXPECT_EQ(musterBuchstaben("yyyy"), (std::vector<char>{'y'}));
    EXPECT_EQ(musterBuchstaben("dd.MM.yyyy"), (std::vector<char>{'d', 'M', 'y'}));
    EXPECT_EQ(musterBuchstaben("M/d/yyyy"), (std::vector<char>{'M', 'd', 'y'}));
    EXPECT_EQ(musterBuchstaben(ISO), (std::vector<char>{'y', 'M', 'd', 'H', 'm', 's'}));
    EXPECT_TRUE(musterBuchstaben("").empty());
}

TEST(DatumsMuster, RegexOfAPattern) {
    // The point stands unescaped in its group and so matches any character, which is why the
    // separators of a text need a comparison of their own. The digit groups are loose too: they
    // let day 39 and month 19 through, and the range check has to stop those.
    EXPECT_EQ(musterAlsRegex("dd.MM.yyyy").getText(), "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");
}

// An empty erwartet stands for a text that does not fit its pattern.
struct Zerlegung {
    const char* wert;
    const char* format;
    datumPartsList erwartet;
};

// Splitting looks at the form alone, so 31.02.2020 still yields its three parts; whether that day
// exists is decided later by pruefeDatumsteile.
TEST(DatumsMuster, TakesTextsApart) {
    const Zerlegung faelle[] = {
        {"01.05.2020", "dd.MM.yyyy", {{'d', 1}, {'M', 5}, {'y', 2020}}},
        {"1.1.2020", "dd.MM.yyyy", {}}, // the day group needs two digits
        {"1.1.2020", "d.M.yyyy", {{'d', 1}, {'M', 1}, {'y', 2020}}},
        {"01/01/2020", "dd.MM.yyyy", {}}, // matches the expression, not the separators
        {"31.02.2020", "dd.MM.yyyy", {{'d', 31}, {'M', 2}, {'y', 2020}}},
        {"2020", "yyyy", {{'y', 2020}}},
        {"2020-01-05T08:09:10", ISO, {{'y', 2020}, {'M', 1}, {'d', 5}, {'H', 8}, {'m', 9}, {'s', 10}}},
        {"2020-01-05X08:09:10", ISO, {}},
        {"0105.2020", "dd.MM.yyyy", {}},
        {"01(05", "dd(MM", {{'d', 1}, {'M', 5}}}, // a literal is never read as an expression
        {"01.05.2020", "dd(MM.yyyy", {}},
        {"", "dd.MM.yyyy", {}},
        {"01.05.2020 ", "dd.MM.yyyy", {}},
        {"01.05.2020", "", {}},
    };
    for (const Zerlegung& f : faelle) {
        EXPECT_EQ(zerlegeDatum({f.wert, f.format}), f.erwartet) << f.wert << " / " << f.format;
        // istZerlegbar has to agree with zerlegeDatum: true exactly where the list has parts.
        EXPECT_EQ(istZerlegbar({f.wert, f.format}), !f.erwartet.empty()) << f.wert << " / " << f.format;
    }
}

// Patterns are taken apart once per process; threads that meet a pattern for the first time at
// once all read the same parts, and a second text of a cached pattern reads its own numbers.
TEST(DatumsMuster, TakesTextsApartOnManyThreadsAtOnce) {
    // None of these separators occurs in a pattern of the other tests here, so those tests cannot
    // have put the five patterns into the cache beforehand.
    const std::string trenner = "#~;_!";
    constexpr std::size_t THREADS = 8;
    // Sized before the threads start. Each thread appends to its own element and the outer vector
    // stays as it is, so no lock is needed.
    std::vector<std::vector<datumPartsList>> gelesen(THREADS);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < THREADS; ++t) {
        // The index is captured by value because the loop goes on changing t; the two references
        // stay valid because the threads are joined before their targets go out of scope.
        threads.emplace_back([t, &trenner, &gelesen] {
            for (const char c : trenner) {
                const std::string format = std::string("dd") + c + "MM" + c + "yyyy";
                // Gives the days 10 to 17, two digits for "dd" and different for each thread, so
                // parts handed over from another thread's text would show up.
                const std::string tag = std::to_string(10 + t);
                gelesen[t].push_back(zerlegeDatum({tag + c + "11" + c + "2020", format}));
                // The second separator is "/" and not the one in the pattern, so an empty list is
                // due. Good results therefore sit at even indexes and empty ones at odd indexes.
                gelesen[t].push_back(zerlegeDatum({tag + c + "11" + "/" + "2020", format}));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < THREADS; ++t) {
        // Five separators with two texts each make ten results; the assertion stops the test
        // before the indexing below could run past a shorter list.
        ASSERT_EQ(gelesen[t].size(), 2 * trenner.size());
        for (std::size_t i = 0; i < trenner.size(); ++i) {
            const datumPartsList erwartet{{'d', static_cast<std::uint16_t>(10 + t)}, {'M', 11}, {'y', 2020}};
            EXPECT_EQ(gelesen[t][2 * i], erwartet) << "thread " << t << ", separator " << trenner[i];
            EXPECT_TRUE(gelesen[t][2 * i + 1].empty()) << "thread " << t << ", separator " << trenner[i];
        }
    }
}

// The century rule is tested from both sides: 1900 is divisible by 100 but not by 400 and has no
// 29 February, 2000 has one. The lower limit of 1400 is also the first year that boost's gregorian
// dates can hold.
TEST(DatumsMuster, ChecksTheRangesOfTheParts) {
    const struct {
        const char* wert;
        const char* format;
        bool gueltig;
    } faelle[] = {
        {"31.02.2020", "dd.MM.yyyy", false},
        {"29.02.1900", "dd.MM.yyyy", false},
        {"29.02.2000", "dd.MM.yyyy", true},
        {"29.02.2020", "dd.MM.yyyy", true},
        {"29.02.2019", "dd.MM.yyyy", false},
        {"31.04.2020", "dd.MM.yyyy", false},
        {"31.12.1399", "dd.MM.yyyy", false},
        {"01.01.1400", "dd.MM.yyyy", true},
        {"00.05.2020", "dd.MM.yyyy", false},
        {"01.13.2020", "dd.MM.yyyy", false},
        {"29.02.", "dd.MM.", false}, // without a year February has 28 days
        {"31", "dd", true},
        {"24:00", "HH:mm", false},
        {"23:59", "HH:mm", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pruefeDatumsteile(zerlegeDatum({f.wert, f.format})), f.gueltig)
            << f.wert << " / " << f.format;
}

TEST(DatumsMuster, ParsesTimePoints) {
    EXPECT_EQ(parseDatum({"29.02.2000", "dd.MM.yyyy"}), zp(2000, 2, 29));
    // Parts that the pattern lacks are filled in: month and day become 1, and the year becomes
    // 1970.
    EXPECT_EQ(parseDatum({"2020", "yyyy"}), zp(2020, 1, 1));
    EXPECT_EQ(parseDatum({"01.05.", "dd.MM."}), zp(1970, 5, 1));
    EXPECT_EQ(parseDatum({"2020-01-05T08:09:10", ISO}), zp(2020, 1, 5, 8, 9, 10));

    // The two messages tell the failing step apart: here the text does not fit and the parts list
    // stays empty, below the list is built but its numbers are refused.
    EXPECT_EQ(meldung({"01/01/2020", "dd.MM.yyyy"}),
              "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    EXPECT_EQ(meldung({"31.02.2020", "dd.MM.yyyy"}), "ParserFehler - Die einzelnen Werte fuer Tag, Monat, "
                                                     "Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    EXPECT_EQ(meldung({"29.02.1900", "dd.MM.yyyy"}), "ParserFehler - Die einzelnen Werte fuer Tag, Monat, "
                                                     "Jahr, Stunde, Minute und Sekunde sind ungueltig.");
}

TEST(DatumsMuster, UncheckedParseRefusesWhatTheCalendarRejects) {
    // No range test, but neither a made-up date: the calendar's rejection and a text that does not
    // fit its pattern are runtime errors.
    EXPECT_EQ(parseDatumUngeprueft({"01.05.2020", "dd.MM.yyyy"}), zp(2020, 5, 1));
    // Boost's own errors for a bad day or month derive from std::out_of_range, which is no
    // runtime_error, so they have to be translated for this to hold.
    EXPECT_THROW(parseDatumUngeprueft({"31.02.2020", "dd.MM.yyyy"}), std::runtime_error);
    EXPECT_THROW(parseDatumUngeprueft({"00.05.2020", "dd.MM.yyyy"}), std::runtime_error);
    EXPECT_THROW(parseDatumUngeprueft({"01/01/2020", "dd.MM.yyyy"}), std::runtime_error);
}

TEST(DatumsMuster, FormatsTimePoints) {
    const pt::ptime fuenfterMaerz = zp(2020, 3, 5);
    EXPECT_EQ(formatiereDatum(fuenfterMaerz, "dd.MM.yyyy"), "05.03.2020");
    // Single letters are padded to two digits as well.
    EXPECT_EQ(formatiereDatum(fuenfterMaerz, "d/M/yyyy"), "05/03/2020");
    // A pattern without letters gives day, month and year unpadded, with the pattern's text after
    // each number; the empty pattern therefore just joins 5, 3 and 2020.
    EXPECT_EQ(formatiereDatum(fuenfterMaerz, "."), "5.3.2020.");
    EXPECT_EQ(formatiereDatum(fuenfterMaerz, ""), "532020");
    EXPECT_EQ(formatiereDatum(zp(2020, 1, 1), "dd.MM."), "01.01.");
    EXPECT_EQ(formatiereDatum(zp(2020, 1, 1), "MM-dd"), "01-01");
    EXPECT_EQ(formatiereDatum(zp(2020, 1, 5, 8, 9, 10), ISO), "2020-01-05T08:09:10");
    EXPECT_EQ(formatiereDatum(pt::ptime(pt::not_a_date_time), "dd.MM.yyyy"), "");
}

// ergaenzeJahr extends text and pattern together, so that they still fit each other. For "dd.MM"
// it also adds the second point, for "ddMM" none, and a pattern that has a year or lacks day and
// month stays unchanged.
TEST(DatumsMuster, CompletesAndAlignsDayMonthTexts) {
    const struct {
        DatumMitFormat vorher;
        DatumMitFormat nachher;
    } faelle[] = {
        {{"01.01.", "dd.MM."}, {"01.01.2020", "dd.MM.yyyy"}},
        {{"01.01", "dd.MM"}, {"01.01.2020", "dd.MM.yyyy"}},
        {{"0101", "ddMM"}, {"01012020", "ddMMyyyy"}},
        {{"01.01.2019", "dd.MM.yyyy"}, {"01.01.2019", "dd.MM.yyyy"}},
        {{"08:00", "HH:mm"}, {"08:00", "HH:mm"}},
    };
    for (const auto& f : faelle) {
        DatumMitFormat d = f.vorher;
        ergaenzeJahr(d, 2020);
        EXPECT_EQ(d, f.nachher) << f.vorher.wert;
    }

    // Whichever of text and pattern lacks the final point receives it, so the alignment works in
    // both directions.
    DatumMitFormat ohnePunkt{"01.05", "dd.MM."};
    gleicheTrennerAn(ohnePunkt);
    EXPECT_EQ(ohnePunkt, (DatumMitFormat{"01.05.", "dd.MM."}));
    DatumMitFormat mitPunkt{"01.05.", "dd.MM"};
    gleicheTrennerAn(mitPunkt);
    EXPECT_EQ(mitPunkt, (DatumMitFormat{"01.05.", "dd.MM."}));

    // The result needs both steps: the text gains its missing point, then both sides gain the
    // year.
    DatumMitFormat vorbereitet{"01.05", "dd.MM."};
    bereiteVor(vorbereitet, "dd.MM.", true, 2021);
    EXPECT_EQ(vorbereitet, (DatumMitFormat{"01.05.2021", "dd.MM.yyyy"}));
}

TEST(DatumsMuster, TimePointsFromParts) {
    EXPECT_EQ(datumAusTeilen(29, 2, 2020), zp(2020, 2, 29));
    EXPECT_TRUE(datumAusTeilen(29, 2, 2019).is_not_a_date_time());
    EXPECT_TRUE(datumAusTeilen(0, 1, 2020).is_not_a_date_time());
    EXPECT_TRUE(datumAusTeilen(1, 13, 2020).is_not_a_date_time());
    // A year outside the calendar's range is answered like an impossible day, without an
    // exception.
    EXPECT_TRUE(datumAusTeilen(1, 1, 100000).is_not_a_date_time());
    EXPECT_TRUE(datumAusTeilen(1, 1, -5).is_not_a_date_time());

    EXPECT_TRUE(zeitAusTeilen(24, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(zeitAusTeilen(0, 60, 0).is_not_a_date_time());
    EXPECT_EQ(zeitAusTeilen(23, 59, 59), zp(1970, 1, 1, 23, 59, 59));

    // The date comes from the first argument and the time from the second, so the 7 o'clock of the
    // first is dropped.
    EXPECT_EQ(verbindeDatumUndZeit(zp(2020, 5, 1, 7), zp(1970, 1, 1, 12, 30)), zp(2020, 5, 1, 12, 30));
    EXPECT_TRUE(verbindeDatumUndZeit(pt::ptime(pt::not_a_date_time), zp(1970, 1, 1)).is_not_a_date_time());
    // Infinity is a special value of its own for which is_not_a_date_time() is false, so it must
    // be turned into not_a_date_time explicitly.
    EXPECT_TRUE(verbindeDatumUndZeit(zp(2020, 1, 1), pt::ptime(pt::pos_infin)).is_not_a_date_time());
}

TEST(DatumsMuster, TodayAndTwoDigitYearsFollowTheRuntimeClock) {
    RuntimeClock::Fixed uhr(zp(2026, 6, 1, 10));
    EXPECT_EQ(heute(), greg::date(2026, 6, 1));
    EXPECT_EQ(aktuellesJahr(), 2026);
    // Two digits up to the current year's 26 belong to this century; 27 would lie in the future
    // and becomes 1927.
    EXPECT_EQ(vollesJahr(26), 2026);
    EXPECT_EQ(vollesJahr(27), 1927);
    EXPECT_EQ(vollesJahr(0), 2000);
    EXPECT_EQ(vollesJahr(99), 1999);
}

TEST(DatumsMuster, PositionalDateTest) {
    // The clock decides the century of two-digit years. With 2026, "00" is read as 2000, so 290200
    // is valid, while 1900 written out in full is not a leap year.
    RuntimeClock::Fixed uhr(zp(2026, 6, 1));
    const struct {
        const char* text;
        const char* muster;
        bool gueltig;
    } faelle[] = {
        {"3112", "MMyy", false}, // month 31
        {"0113", "MMyy", true},  // no day to test
        {"290220", "ddMMyy", true},      {"290221", "ddMMyy", false},
        {"290200", "ddMMyy", true}, // 2000 is a leap year
        {"29021900", "ddMMyyyy", false}, {"29022000", "ddMMyyyy", true},
        {"31042020", "ddMMyyyy", false}, {"300420", "ddMMyy", true},
        {"001220", "ddMMyy", false},     {"3012", "ddMM", true},
        {"1220", "ddyy", false}, // a day without a month
        {"12a0", "MMyy", false},         {"12200", "MMyy", false},
        {"1220", "abcd", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(istGueltigesDatum(f.text, f.muster), f.gueltig) << f.text << " / " << f.muster;
}

} // namespace
} // namespace vindelrules_39_0
