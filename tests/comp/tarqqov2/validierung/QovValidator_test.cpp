/*
 * Checks the step that runs a rule validator over one block and turns its findings into a result
 * code and log lines. A fake validator takes the place of the rules: it keeps the mode and data it
 * was called with and reports the findings that the test put into befunde. The tests set the case
 * and the host's settings, call lauf() and then compare the code, the log, the collected records
 * and what the validator saw. If the step refuses a test date, the validator is not reached and
 * modus stays empty.
 */
#include "comp/tarqqov2/validierung/QovValidator.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "hostiface/IEinstellungen.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IVRValidator.h"
#include "vindelrules/interfaces/Regelart.h"

#include "PluginFakes.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace tarq::qov2 {
namespace {

namespace iface = plugin2::iface;
using vindelrules_39_0::IErgebnis;
using vindelrules_39_0::Regelart::ALLE;
using vindelrules_39_0::Regelart::FEHLER;
using vindelrules_39_0::Regelart::HINWEIS;

const vindelrules_39_0::IdentifierMenge KEINE;

// Records how it was called and reports what the test gives it.
class FakeValidator : public vindelrules_39_0::IVRValidator {
public:
    void checkAll(vindelrules_39_0::IDaten* daten, const vindelrules_39_0::ApplikationsBedingungen&,
                  IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& m,
                  vindelrules_39_0::ILogger*) override {
        lauf(daten, ergebnis, m);
    }
    void check(vindelrules_39_0::IDaten* daten, const GeaenderteFelder& felder,
               const vindelrules_39_0::ApplikationsBedingungen&, IErgebnis* ergebnis,
               const vindelrules_39_0::ValidierungsModus& m, vindelrules_39_0::ILogger*) override {
        // Set only in the partial check, so a filled teilFelder tells that check() was called
        // rather than checkAll(), even when the number of fields is 0.
        teilFelder = felder.size();
        lauf(daten, ergebnis, m);
    }
    const vindelrules_39_0::IMetaDatenartVZApp& getMeta() override {
        // The module's real metadata, so field names and contexts in the records are resolved as
        // they are outside the tests.
        return tarq_50_2020::getMeta_tarq_50_2020();
    }
    boost::any getInfo(const std::string&) const override { return boost::any(); }

    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void(IErgebnis&)> befunde = [](IErgebnis&) {};
    std::optional<vindelrules_39_0::ValidierungsModus> modus;
    const vindelrules_39_0::IDaten* gesehen = nullptr;
    std::optional<std::size_t> teilFelder;

private:
    void lauf(vindelrules_39_0::IDaten* daten, IErgebnis* ergebnis,
              const vindelrules_39_0::ValidierungsModus& m) {
        // The call is noted before befunde runs, because befunde may throw and the record of the
        // call would be lost.
        modus = m;
        gesehen = daten;
        befunde(*ergebnis);
    }
};

const QOVIdentifier FELD{"/USt2A/Allg/Fiskalvertr/3001801", {1, 1}};

void fehler(IErgebnis& e, int kategorie) {
    e.addFehler("R", "F", FELD, "Fehlertext", kategorie, KEINE, KEINE, KEINE);
}
void hinweis(IErgebnis& e) {
    e.addHinweis("R", "H", FELD, "Hinweistext", 0, KEINE, KEINE, KEINE);
}

class QovValidatorTest : public testhost::FakeHostTest {
protected:
    QovValidatorTest() { block.setNutzdatenTicket("T1"); }
    // Builds a new step for each run but passes the same result object. Records therefore add up
    // over several runs in one test, while the returned code speaks of the latest run alone.
    int lauf(bool leereKontexte = false) {
        QovValidator schritt(validator, leereKontexte);
        return schritt.process(&steuerfall, &block, context, ergebnis);
    }
    void testdatum(const std::string& wert) {
        testhost::fakeHost().einstellungen.texte[iface::EINSTELLUNG_TESTDATUM] = wert;
    }

    FakeValidator validator;
    testhost::FakeSteuerfall steuerfall;
    QOVErklDaten block;
    testhost::FakeHostContext hostContext;
    testhost::FakeDefdaten defdaten;
    testhost::FakeFehlertextLookup lookup;
    ProcessingContext context{&hostContext, &defdaten, &lookup};
    Bearbeitungsergebnis ergebnis;
};

TEST_F(QovValidatorTest, RuleKindFollowsTheFindingsTheRequestAsksFor) {
    struct Fall {
        bool fehler;
        bool hinweise;
        int regelart;
    };
    // The request's two wishes pick the rule kind. With neither wish the step falls back to
    // FEHLER, the same as with errors alone.
    for (const Fall& fall : {Fall{true, true, ALLE}, Fall{false, true, HINWEIS}, Fall{true, false, FEHLER},
                             Fall{false, false, FEHLER}}) {
        steuerfall.fehler = fall.fehler;
        steuerfall.hinweise = fall.hinweise;
        EXPECT_EQ(lauf(), 0);
        ASSERT_TRUE(validator.modus);
        EXPECT_EQ(validator.modus->regelart, fall.regelart) << fall.fehler << fall.hinweise;
        EXPECT_EQ(validator.modus->pruefungsart, vindelrules_39_0::Pruefungsart::GESAMT_PRUEFUNG);
        EXPECT_NE(validator.modus->defdatenSteuernummer, nullptr);
        // The validator must get the block itself, so the addresses are compared and not the
        // contents.
        EXPECT_EQ(validator.gesehen, &block);
    }
}

TEST_F(QovValidatorTest, TestDateOfTheSettings) {
    struct Fall {
        const char* name;
        std::optional<std::string> wert;
        bool testfall;
        int code;
        std::optional<std::string> log4;
    };
    // A date is accepted only in a test case and only as 14 digits that form a real point in time.
    // "12345" fails on the length, hour 25 on the time and day 32 on the date; the three share the
    // code 610001861. An empty text counts as no date and so passes in a real case.
    const Fall faelle[] = {
        {"read in a test case", "20201231120000", true, 0, {}},
        {"empty counts as none", "", false, 0, {}},
        {"refused in a real case", "20201231120000", false, 610001019,
         "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden."},
        {"five characters", "12345", true, 610001861,
         "Fehler beim Auswerten des Test-Datums '12345': erwartet werden 14 Ziffern JJJJMMTTHHMMSS"},
        {"hour 25", "20201231250000", true, 610001861,
         "Fehler beim Auswerten des Test-Datums '20201231250000': die Uhrzeit liegt ausserhalb des Tages"},
        {"day 32", "20201232120000", true, 610001861, {}},
    };
    for (const Fall& fall : faelle) {
        testhost::fakeHost().reset();
        // Without this the mode of an earlier row would still be there and hide that the validator
        // was not called.
        validator.modus.reset();
        testdatum(*fall.wert);
        steuerfall.testfall = fall.testfall;
        EXPECT_EQ(lauf(), fall.code) << fall.name;
        EXPECT_EQ(validator.modus.has_value(), fall.code == 0) << fall.name;
        // Rows without a text leave the log unchecked.
        if (fall.log4) {
            EXPECT_TRUE(log().hat(4, *fall.log4)) << fall.name;
        }
    }
    // The last row of the table was refused, so the good date is set once more to look at the
    // value that reaches the validator: "20201231120000" is read as 31 December 2020, 12:00:00.
    testhost::fakeHost().reset();
    testdatum("20201231120000");
    steuerfall.testfall = true;
    lauf();
    EXPECT_EQ(validator.modus->aktuellesDatumFuerTest,
              boost::posix_time::ptime(boost::gregorian::date(2020, 12, 31), boost::posix_time::hours(12)));
}

// Two cases are told apart: a settings object that doesn't know the key gives a line of level 2,
// while no settings object at all gives none. The run succeeds in both.
TEST_F(QovValidatorTest, MissingTestDateSettingIsANote) {
    EXPECT_EQ(lauf(), 0);
    EXPECT_TRUE(log().hat(2, "Die Einstellung 'test.datum' ist unbekannt."));
    testhost::fakeHost().mitEinstellungen = false;
    // Emptied so that the line of the first run is not counted below.
    log().zeilen.clear();
    EXPECT_EQ(lauf(), 0);
    EXPECT_EQ(log().anzahl("Die Einstellung 'test.datum' ist unbekannt."), 0u);
}

// Errors of category 0 or 1 outrank hints and give 610001002; hints alone give 610001003. In the
// first row the two hints do not show in the code, nor does the log text checked here mention
// them. An error of category 2 changes neither code nor closing line.
TEST_F(QovValidatorTest, ResultCodeFollowsTheCounts) {
    struct Fall {
        const char* name;
        std::function<void(IErgebnis&)> befunde;
        int code;
        int level;
        const char* log;
    };
    const Fall faelle[] = {
        {"one error and two hints",
         [](IErgebnis& e) {
             fehler(e, 0);
             hinweis(e);
             hinweis(e);
         },
         610001002, 2, "Es wurden 1 Plausibilisierungsfehler gefunden"},
        {"value error", [](IErgebnis& e) { fehler(e, 1); }, 610001002, 2,
         "Es wurden 1 Plausibilisierungsfehler gefunden"},
        {"only hints",
         [](IErgebnis& e) {
             hinweis(e);
             hinweis(e);
         },
         610001003, 2, "Es wurden 2 Hinweise gefunden"},
        {"nothing", [](IErgebnis&) {}, 0, 1, "Beende Validierung: Keine Fehler gefunden"},
        {"error of category 2 is recorded only", [](IErgebnis& e) { fehler(e, 2); }, 0, 1,
         "Beende Validierung: Keine Fehler gefunden"},
    };
    for (const Fall& fall : faelle) {
        // Clears the host and its log but not ergebnis. The hints-only row still gets 610001003
        // although two errors of earlier rows are in the result, so the code can't come from the
        // collected records.
        testhost::fakeHost().reset();
        validator.befunde = fall.befunde;
        EXPECT_EQ(lauf(), fall.code) << fall.name;
        EXPECT_TRUE(log().hat(fall.level, fall.log)) << fall.name;
    }
    // Sums over the five rows: errors 1 + 1 + 0 + 0 + 1 = 3, hints 2 + 0 + 2 + 0 + 0 = 4. The
    // category 2 error is among the three.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 3u);
    EXPECT_EQ(ergebnis.getAnzahlHinweise(), 4u);
    EXPECT_EQ(ergebnis.getFehler(0).nutzdatenticket, "T1");
}

// Only the validator's own exception type is turned into a code and a log line. Another exception
// leaves the step, so the caller has to be ready for it.
TEST_F(QovValidatorTest, ValidatorExceptionIsAnInternalErrorOtherFailuresPassOn) {
    validator.befunde = [](IErgebnis&) {
        throw vindelrules_39_0::ValidatorException("USt", "2.2", "50", "kaputt");
    };
    EXPECT_EQ(lauf(), 610001032);
    EXPECT_TRUE(log().hat(4, "Aufruf des Validators scheiterte: kaputt"));
    validator.befunde = [](IErgebnis&) { throw std::logic_error("anders"); };
    EXPECT_THROW(lauf(), std::logic_error);
}

TEST_F(QovValidatorTest, FirstPageRequestRunsThePartialCheckOverTheMarkedFields) {
    steuerfall.ersteSeite = true;
    EXPECT_EQ(lauf(), 0);
    // No field of this module is marked as a first-page field.
    EXPECT_EQ(validator.teilFelder, 0u);
    // The contexts searched for first-page fields must exist in the metadata; an unknown one would
    // log a line of level 4, as the next test shows.
    for (const auto& zeile : log().zeilen) {
        EXPECT_NE(zeile.level, 4) << zeile.text;
    }
}

// An unknown path ends in a log line and an unchanged set, not in an exception.
TEST_F(QovValidatorTest, UnknownFirstPageContextCollectsNothing) {
    ErsteSeiteFelder felder;
    collectErsteSeiteFelder("/Unbekannt", tarq_50_2020::getMeta_tarq_50_2020(), felder);
    EXPECT_TRUE(felder.empty());
    EXPECT_TRUE(log().hat(4, "Unerwarteter Fehler: MetaContainer für Kontext /Unbekannt ist NULL."));
}

TEST_F(QovValidatorTest, EmptyContextsAreErrorsWhenAsked) {
    // The context is entered with an empty text of its own. The field below it has a value, yet
    // the context is still reported as empty.
    block.addWert(QOVIdentifier("/USt2A/Allg/Fiskalvertr", {1, 1}), "");
    block.addWert(FELD, "1");
    EXPECT_EQ(lauf(true), 610001002);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    // The record has the same form as those of the rules, with "formalePruefung" in the place of
    // the rule name, and it counts as an error for the result code.
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "Fiskalvertr/1.1", "", "1", "", "", "formalePruefung",
                                    "kontextLeer", "Der Kontext 'Fiskalvertr/1.1' ist leer."));
    EXPECT_TRUE(log().hat(2, "Der Kontext 'Fiskalvertr/1.1' ist leer."));
    EXPECT_TRUE(log().hat(2, "Es wurden 1 Plausibilisierungsfehler gefunden"));
    // The rules read the block itself, never the view.
    EXPECT_EQ(validator.gesehen, &block);
    // The same block passes once the check for empty contexts is off. The record of the first run
    // is still in ergebnis and does not affect the code.
    EXPECT_EQ(lauf(false), 0);
}

} // namespace
} // namespace tarq::qov2
