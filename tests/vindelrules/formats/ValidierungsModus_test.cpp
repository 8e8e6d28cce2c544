/*
 * Pins the state of a default ValidierungsModus, its text form and what a copy shares with its
 * source. The reference time is taken from RuntimeClock during construction, so a test that
 * expects a certain time must fix the clock first, and the others overwrite the field. The text
 * shows the two kinds and the reference date, but not the time of day.
 */
#include "vindelrules/formats/ValidierungsModus.h"

#include "vindelrules/common/RuntimeClock.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <sstream>

namespace vindelrules_39_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

TEST(ValidierungsModus, DefaultsAndReferenceTimeAtWholeSeconds) {
    // Must stand before the ValidierungsModus, whose constructor reads the clock. The fraction of
    // a second is given on purpose: 14:30:15 plus 123456 ticks has to arrive as exactly 14:30:15.
    const RuntimeClock::Fixed uhr(pt::ptime(greg::date(2020, 3, 5), pt::time_duration(14, 30, 15, 123456)));
    const ValidierungsModus modus;
    EXPECT_EQ(modus.pruefungsart, Pruefungsart::GESAMT_PRUEFUNG);
    EXPECT_EQ(modus.regelart, Regelart::ALLE);
    EXPECT_EQ(modus.defdatenSteuernummer, nullptr);
    EXPECT_TRUE(modus.darstellung.istLeer());
    EXPECT_EQ(modus.aktuellesDatumFuerTest, pt::ptime(greg::date(2020, 3, 5), pt::time_duration(14, 30, 15)));
    EXPECT_EQ(
        modus.alsText(),
        "<Modus pruefungsart=\"gesamtPruefung\" regelart=\"ALLE\" aktuellesDatumFuerTest=\"05.03.2020\"/>");
}

TEST(ValidierungsModus, PrintedNames) {
    // The kinds are plain ints, so values without a name are possible. They print as an empty
    // attribute, as 7 and -1 show, and do not throw.
    const struct {
        int pruefungsart;
        int regelart;
        const char* text;
    } faelle[] = {
        {0, 0,
         "<Modus pruefungsart=\"nurFormalOhnePflichtFeldPruefung\" regelart=\"FEHLER\" "
         "aktuellesDatumFuerTest=\"01.01.2021\"/>"},
        {1, 1,
         "<Modus pruefungsart=\"gesamtPruefungMitAbbruchBeiFormalenFehlern\" regelart=\"HINWEIS\" "
         "aktuellesDatumFuerTest=\"01.01.2021\"/>"},
        {7, -1, "<Modus pruefungsart=\"\" regelart=\"\" aktuellesDatumFuerTest=\"01.01.2021\"/>"},
    };
    for (const auto& f : faelle) {
        ValidierungsModus modus;
        modus.pruefungsart = f.pruefungsart;
        modus.regelart = f.regelart;
        // Replaces the time read from the clock, which would make the expected text depend on the
        // day of the run.
        modus.aktuellesDatumFuerTest = pt::ptime(greg::date(2021, 1, 1));
        EXPECT_EQ(modus.alsText(), f.text);
        // The stream operator has to give the same text as alsText.
        std::ostringstream out;
        out << modus;
        EXPECT_EQ(out.str(), f.text);
    }
}

TEST(ValidierungsModus, NoReferenceDatePrintsEmpty) {
    ValidierungsModus modus;
    // Boost would print this special value as a word of its own; the text form leaves the
    // attribute empty instead.
    modus.aktuellesDatumFuerTest = pt::ptime(pt::not_a_date_time);
    EXPECT_EQ(modus.alsText(),
              "<Modus pruefungsart=\"gesamtPruefung\" regelart=\"ALLE\" aktuellesDatumFuerTest=\"\"/>");
}

TEST(ValidierungsModus, CopySharesDefinitionsAndOwnsSettings) {
    ValidierungsModus modus;
    // Any address other than null will do, because the test only compares the pointer and never
    // reads through it.
    const auto* defdaten = reinterpret_cast<const IDefdatenSteuernummer*>(&modus);
    modus.defdatenSteuernummer = defdaten;
    modus.darstellung.setze("DezimalTrenner", ",");
    const ValidierungsModus kopie = modus;
    // Changed only after the copy was made: the copy still answers the comma, so it holds its own
    // settings, while the definitions pointer is the same in both.
    modus.darstellung.setze("DezimalTrenner", ".");
    EXPECT_EQ(kopie.defdatenSteuernummer, defdaten);
    EXPECT_EQ(kopie.darstellung.hole("DezimalTrenner"), ",");
}

} // namespace
} // namespace vindelrules_39_0
