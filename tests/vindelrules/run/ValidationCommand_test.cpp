/*
 * Tests of full, partial and purely formal validation runs against fake metadata, data, rules,
 * logger and result sink. A test fills the data and the rule bodies of a Lauf, starts one run and
 * then reads the findings, the log, the triggers and the stored values. Starting a run builds a
 * new ValidationCommand, so metadata, mode and data have to be set up beforehand, and lauf.command
 * may be used only afterwards. Tests that need several independent runs create further Lauf
 * objects.
 */
#include "ValidationCommandTestbasis.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/formats/FormalFehlerMeldung.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// GoogleTest creates a new fixture object for each test, so findings, log lines and counters start
// empty and do not carry over.
class ValidationCommandTest : public ::testing::Test {
protected:
    Lauf lauf;

    // The order of the bodies matters: the tests address findings by position, and the findings
    // arrive in the order in which the bodies run. The form index is fixed in each lambda and does
    // not come from the run.
    void alleRegeln() {
        lauf.regeln.rumpfe = {
            [](MainValidatorController& c) { regel_USt_30070(c, {1}); },
            [](MainValidatorController& c) { regel_USt_2020_31000_FV(c, {1}); },
            [](MainValidatorController& c) { regel_USt_30105(c, {0}); },
        };
    }
    // Keeps the findings of the rule bodies in reporting order by leaving out those reported under
    // the rule name "formalePruefung", so a formal finding cannot shift the positions the tests
    // check.
    std::vector<Befund> regelBefunde() const {
        std::vector<Befund> aus;
        for (const Befund& b : lauf.ergebnis.befunde)
            if (b.regel != "formalePruefung")
                aus.push_back(b);
        return aus;
    }
};

// 3011101 is left out on purpose, which sets off rule 30070. Row 2 has name and tax number, rows 1
// and 3 only a name, and 20000 exceeds the limit of the hint rule. That makes 1 + 2 + 1 = 4
// findings.
TEST_F(ValidationCommandTest, FullCheckRunsTheRuleBodiesAndDeliversTheirFindings) {
    lauf.daten.mit("3001401", {1, 1}, "Anna")
        .mit("3001401", {1, 2}, "Bert")
        .mit("3001501", {1, 2}, "12345")
        .mit("3001401", {1, 3}, "Carl")
        .mit("3005004", {1, 1}, "20000");
    alleRegeln();
    lauf.checkAll();

    EXPECT_TRUE(lauf.regeln.vorbereitet);
    EXPECT_TRUE(lauf.logger.hat("info", "Starte alleRegeln"));
    const std::vector<Befund> befunde = regelBefunde();
    // ASSERT and not EXPECT, because the accesses by index below would read past the end of a
    // shorter vector.
    ASSERT_EQ(befunde.size(), 4u);

    EXPECT_TRUE(befunde[0].istFehler);
    EXPECT_EQ(befunde[0].regel, "/USt2A/Berech_USt/Verbl_USt/USt_30070");
    EXPECT_EQ(befunde[0].id, "30070");
    // The body reports the plain name 3011101, while the finding carries the full path of the
    // field with its indices.
    EXPECT_EQ(befunde[0].feld, RtExternalIdentifier("/USt2A/Berech_USt/Verbl_USt/3011101", {1, 1}, -2));
    EXPECT_EQ(befunde[0].text,
              "Die verbleibende Umsatzsteuer / der verbleibende Überschuss ist in jedem Fall "
              "auszufüllen (Selbstberechnete USt / Überschuss des Unternehmers).");
    EXPECT_EQ(befunde[0].kategorie, 1);

    // The row rule fires in rows 1 and 3, where the tax number is missing.
    EXPECT_EQ(befunde[1].feld, RtExternalIdentifier("/FV/Unternehmer/3001501", {1, 1}, -2));
    EXPECT_EQ(befunde[1].text,
              "Zeile 1: zum Unternehmer $/FV/Unternehmer/3001401[1,1]$ fehlt die Steuernummer.");
    EXPECT_EQ(befunde[2].feld, RtExternalIdentifier("/FV/Unternehmer/3001501", {1, 3}, -2));
    EXPECT_EQ(befunde[2].text,
              "Zeile 3: zum Unternehmer $/FV/Unternehmer/3001401[1,1]$ fehlt die Steuernummer.");

    // The hint rule was set with kind 1, so its finding arrives as a hint although the body calls
    // meldeFehler.
    EXPECT_FALSE(befunde[3].istFehler);
    EXPECT_EQ(befunde[3].regel, "/USt2A/Allg/USt_30105");
    EXPECT_EQ(befunde[3].text, "Der Betrag 20000 ist ungewöhnlich hoch.");
}

// The two failing bodies leave one finding each, and the third body still runs. As no data is
// delivered, 3011101 is missing and rule 30070 adds the third finding.
TEST_F(ValidationCommandTest, AnEvaluationErrorBecomesAFindingOfTheRuleKindAndTheRunGoesOn) {
    lauf.regeln.rumpfe = {
        [](MainValidatorController& c) { regel_Fehlerhaft(c, 0); },
        [](MainValidatorController& c) { regel_Fehlerhaft(c, 1); },
        [](MainValidatorController& c) { regel_USt_30070(c, {1}); },
    };
    lauf.checkAll();
    const std::vector<Befund> befunde = regelBefunde();
    ASSERT_EQ(befunde.size(), 3u);
    // A fixed introduction followed by the message of the caught exception, which names the
    // operator code 99.
    const std::string text =
        "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: "
        "Unbekannter Vergleichsoperator <99>";
    EXPECT_TRUE(befunde[0].istFehler);
    EXPECT_EQ(befunde[0].text, text);
    EXPECT_EQ(befunde[0].id, "39999");
    EXPECT_EQ(befunde[0].kategorie, 1);
    // The position is the first state of the interval, which is what the catch block passes on.
    EXPECT_EQ(befunde[0].feld, RtExternalIdentifier("/USt2A/Allg/3005004", {1, 1}, -2));
    EXPECT_FALSE(befunde[1].istFehler);
    EXPECT_EQ(befunde[1].text, text);
    EXPECT_EQ(befunde[2].id, "30070");
}

// Kind 0 ends after the formal check, kind 1 goes on to the rules only without a formal error, and
// kind 2 runs them in spite of one. The value 7 behaves like 2.
TEST_F(ValidationCommandTest, TheKindOfCheckDecidesWhetherTheRulesRun) {
    struct Fall {
        int pruefungsart;
        bool formalerFehler;
        bool regelnLaufen;
        const char* info;
    };
    const Fall faelle[] = {
        {0, false, false, "Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {1, true, false, "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"},
        {1, false, true, nullptr},
        {2, true, true, nullptr},
        {7, true, true, nullptr},
    };
    for (const Fall& fall : faelle) {
        // A Lauf of its own for each case, since the run counter and the findings would otherwise
        // add up over the loop.
        Lauf l;
        l.modus.pruefungsart = fall.pruefungsart;
        // "12a" is no number and causes the formal error, while "12" passes.
        l.daten.mit("3011101", {1, 1}, fall.formalerFehler ? "12a" : "12");
        l.regeln.rumpfe = {[](MainValidatorController& c) { regel_USt_30070(c, {1}); }};
        l.checkAll();
        SCOPED_TRACE(fall.pruefungsart);
        EXPECT_EQ(l.regeln.laeufe, fall.regelnLaufen ? 1 : 0);
        // The preparation is tied to the rules: it must not take place when the run ends after the
        // formal check.
        EXPECT_EQ(l.regeln.vorbereitet, fall.regelnLaufen);
        if (fall.info != nullptr) {
            EXPECT_TRUE(l.logger.hat("info", fall.info));
        }
        // The formal check ran in every case.
        EXPECT_EQ(l.ergebnis.getAnzahl(1) > 0, fall.formalerFehler);
    }
}

// A format whose every finding is the test-identification-number finding: reported, but it
// does not stop a run.
class TestIdFormat : public FormatDefinitionString {
public:
    TestIdFormat() : FormatDefinitionString(TEXT) {}
    // The content of the value plays no part: a finding is raised for each value checked with this
    // format.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung*) const override {
        return meldeFormatFehler("testIDNummer", "Test-IdNr", kontext);
    }
};

TEST_F(ValidationCommandTest, FindingsThatDoNotStopARunLetTheRulesRunInAnAbortingCheck) {
    // The metadata gets the address of this local object, so it has to exist until the run is
    // over.
    TestIdFormat testId;
    lauf.modul.meta.feld("4000001", "/UHq6F/Unsb/6979064", {1, 1}, ReservierterIndex::KEIN_USB, &testId);
    lauf.modus.pruefungsart = Pruefungsart::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN;
    lauf.daten.mit("4000001", {1, 1}, "04452397687");
    lauf.checkAll();
    // This shows both sides: the finding is delivered and counted as non-stopping, and the rules
    // run once. The run is counted although no rule body was set.
    EXPECT_EQ(lauf.ergebnis.ids(), std::vector<std::string>{"testIDNummer"});
    EXPECT_EQ(lauf.command->getNichtStoppendeFehler(), 1);
    EXPECT_EQ(lauf.regeln.laeufe, 1);
    // The value still counts as delivered.
    EXPECT_TRUE(lauf.command->getDaten().hatWert(RtInternalIdentifier("4000001", {1, 1}, -2)));
}

// " 5" is refused because of its leading blank. The formal check keeps quiet about it in this
// mode, but the rules are still run.
TEST_F(ValidationCommandTest, AHintsOnlyRunReportsNoFormalFindingButTheRulesSeeTheRefusedValue) {
    lauf.modus.regelart = Regelart::HINWEIS;
    lauf.daten.mit("3011101", {1, 1}, " 5");
    lauf.regeln.rumpfe = {[](MainValidatorController& c) { regel_USt_30070(c, {1}); }};
    lauf.checkAll();
    // 3011101 is neither reported as formally wrong nor as missing: it is not evaluable.
    EXPECT_TRUE(lauf.ergebnis.befunde.empty());
    EXPECT_EQ(lauf.regeln.laeufe, 1);
}

// Rows 2 and 3 of 3001401 are both changed and share one trigger entry. Where the merged indices
// differ the entry holds 0, so {1, 2} and {1, 3} become {1, 0}. The single change of 3001501 keeps
// its {1, 3}.
TEST_F(ValidationCommandTest, PartialCheckMergesTheChangedOccurrencesOfAFieldIntoOneTrigger) {
    lauf.daten.mit("3001401", {1, 2}, "Bert").mit("3001401", {1, 3}, "Carl").mit("3005004", {1, 1}, " 1");
    const RtExternalIdentifier a("3001401", {1, 2}, -2);
    const RtExternalIdentifier b("3001401", {1, 3}, -2);
    // The tax number of row 3 was deleted: only what the changed fields touch is evaluable.
    const RtExternalIdentifier c("3001501", {1, 3}, -2);
    lauf.regeln.rumpfe = {[](MainValidatorController& ctl) { regel_USt_2020_31000_FV(ctl, {1, 3}); }};
    // The set holds pointers, so the three identifiers have to outlive the call.
    lauf.check({&a, &b, &c});

    ASSERT_EQ(lauf.regeln.ausloeser.size(), 2u);
    EXPECT_EQ(lauf.regeln.ausloeser.at("3001501").getIndizes(), (std::vector<int>{1, 3}));
    const RtInternalIdentifier& ausloeser = lauf.regeln.ausloeser.at("3001401");
    EXPECT_EQ(ausloeser.getIndizes(), (std::vector<int>{1, 0}));
    EXPECT_EQ(ausloeser.getUsb(), -2);
    // 3005004 lies outside what the changed fields touch: its value is not tested.
    const std::vector<Befund> befunde = lauf.ergebnis.befunde;
    // Row 2 has a name without a tax number as well, but only row 3 may be reported. The leading
    // blank in the value of 3005004 would add a second finding if that field were tested.
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].id, "31000");
    EXPECT_EQ(befunde[0].feld, RtExternalIdentifier("/FV/Unternehmer/3001501", {1, 3}, -2));
    EXPECT_TRUE(lauf.command->getDaten().istTeilpruefung());
}

// 8888888 is not in the metadata, and row 5 of 3005004 lies above its highest row 1. The second
// fault is reported although the field is not among the changed ones.
TEST_F(ValidationCommandTest, PartialCheckReportsUnknownChangedNamesAndIndexFaultsOutsideTheSelection) {
    lauf.daten.mit("3001401", {1, 2}, "Bert").mit("3005004", {1, 5}, "1");
    const RtExternalIdentifier geaendert("3001401", {1, 2}, -2);
    const RtExternalIdentifier unbekannt("8888888", {1, 1}, -2);
    lauf.check({&geaendert, &unbekannt});
    std::vector<std::string> ids = lauf.ergebnis.ids();
    // Sorting keeps the test independent of the order in which the two findings are reported.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"feldUnbekannt", "zuGrosseZeile"}));
}

// Only the form is named as changed. Its container lists 3001401 and 3001501, so the leading blank
// in row 4 is found and both fields become triggers, even 3001501, which has no value.
TEST_F(ValidationCommandTest, PartialCheckWithAChangedContainerCoversItsFields) {
    lauf.daten.mit("3001401", {1, 4}, " Bert");
    const RtExternalIdentifier formular("/FV", {1}, -2);
    lauf.check({&formular});
    EXPECT_EQ(lauf.ergebnis.ids(), std::vector<std::string>{"fuehrendesBlank"});
    EXPECT_EQ(lauf.regeln.ausloeser.count("3001401"), 1u);
    EXPECT_EQ(lauf.regeln.ausloeser.count("3001501"), 1u);
}

// Values exist for the Untersachbereiche 1 and 2, but only 1 is named as changed. The run still
// notices 2 as the highest one and sets the index fault because 2 is not covered.
TEST_F(ValidationCommandTest, PartialCheckSetsTheUsbIndexFaultWhenNotEveryUsbIsCovered) {
    lauf.modul.meta.feld("9000001", "/USB/Feld/9000001", {1, 1}, 2, &lauf.modul.text);
    lauf.daten.mit("9000001", {1, 1}, "a", 1).mit("9000001", {1, 1}, "b", 2);
    const RtExternalIdentifier geaendert("9000001", {1, 1}, 1);
    lauf.check({&geaendert});
    EXPECT_EQ(lauf.command->getMaxUsbGesehen(), 2);
    EXPECT_TRUE(lauf.command->getDaten().hatUsbIndexFehler());
}

// Two ways to fail: "drei" is not a number, and 99999999999 is a whole number but beyond the
// 32-bit maximum of 2147483647.
TEST_F(ValidationCommandTest, AUsbIndexValueThatIsNoWholeNumberEndsTheRunAsValidatorException) {
    lauf.modul.meta.usbIndexFelder = {"9000001"};
    lauf.daten.mit("9000001", {1, 1}, "drei", 3);
    EXPECT_THROW(lauf.checkAll(), ValidatorException);
    Lauf zuGross;
    zuGross.modul.meta.usbIndexFelder = {"9000001"};
    zuGross.daten.mit("9000001", {1, 1}, "99999999999", 3);
    EXPECT_THROW(zuGross.checkAll(), ValidatorException);
}

// The same occurrence delivered under its unique name and under its path: the value that came
// first is stored, and only that value counts as the USB index value.
TEST_F(ValidationCommandTest, AnOccurrenceDeliveredTwiceKeepsTheValueThatCameFirst) {
    struct Fall {
        const char* erster;
        const char* zweiter;
    };
    // Both orders are tried, so the outcome cannot depend on which of the two spellings comes
    // first.
    for (const Fall& fall :
         {Fall{"3001401", "/FV/Unternehmer/3001401"}, Fall{"/FV/Unternehmer/3001401", "3001401"}}) {
        Lauf zweimal;
        // Other occurrences stand before and between the two deliveries, which shows that dropping
        // the second value leaves its neighbours intact.
        zweimal.daten.mit("3001501", {1, 1}, "Steuer")
            .mit(fall.erster, {1, 2}, "Erster")
            .mit("3001401", {1, 1}, "Anna")
            .mit(fall.zweiter, {1, 2}, "Zweiter");
        zweimal.formal();
        const RunDataStore& store = zweimal.command->getDaten();
        EXPECT_EQ(store.getWert(RtInternalIdentifier("3001401", {1, 2}, -2)), "Erster") << fall.erster;
        EXPECT_EQ(store.getWert(RtInternalIdentifier("3001401", {1, 1}, -2)), "Anna");
        EXPECT_EQ(store.getWert(RtInternalIdentifier("3001501", {1, 1}, -2)), "Steuer");
    }
    Lauf usbGueltigZuerst;
    usbGueltigZuerst.modul.meta.usbIndexFelder = {"9000001"};
    usbGueltigZuerst.daten.mit("9000001", {1, 1}, "3", 3).mit("/USB/Feld/9000001", {1, 1}, "drei", 3);
    EXPECT_NO_THROW(usbGueltigZuerst.checkAll());
    // The value was delivered for Untersachbereich 3 but is read back under 1, so the delivered
    // number is not the key to use for a lookup in the store.
    EXPECT_EQ(usbGueltigZuerst.command->getDaten().getWert(RtInternalIdentifier("9000001", {1, 1}, 1)), "3");
    // The reverse order: "drei" came first and counts, so the valid "3" that follows does not save
    // the run.
    Lauf usbUngueltigZuerst;
    usbUngueltigZuerst.modul.meta.usbIndexFelder = {"9000001"};
    usbUngueltigZuerst.daten.mit("/USB/Feld/9000001", {1, 1}, "drei", 3).mit("9000001", {1, 1}, "3", 3);
    EXPECT_THROW(usbUngueltigZuerst.checkAll(), ValidatorException);
}

// Without unique field names the groups around the fields count as data of their own.
class OhneEindeutigeNamen : public ValidationCommandTest {
protected:
    // Moves the two fields from /FV into the subgroup /FV/Unternehmer. The Modul constructor has
    // already listed them directly under /FV, so that list is cleared first; otherwise they would
    // belong to both containers.
    void SetUp() override {
        FakeMeta& meta = lauf.modul.meta;
        meta.feldnamenEindeutig = false;
        meta.container["/FV"].felder.clear();
        meta.container["/FV"].unter = {"/FV/Unternehmer"};
        meta.container["/FV/Unternehmer"].felder = {"3001401", "3001501"};
        meta.container["/FV/Unternehmer"].maxIndices = {1};
        lauf.daten.mit("3001401", {1, 2}, "Bert");
    }
};

// The field sits at {1, 2}, its groups at {1}: the row index is dropped on the way up. A group has
// no value of its own and is stored with "X".
TEST_F(OhneEindeutigeNamen, TheFormalCheckStoresTheEnclosingGroups) {
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    EXPECT_EQ(store.getWert(RtInternalIdentifier("3001401", {1, 2}, -2)), "Bert");
    EXPECT_EQ(store.getWert(RtInternalIdentifier("/FV/Unternehmer", {1}, -2)), "X");
    EXPECT_EQ(store.getWert(RtInternalIdentifier("/FV", {1}, -2)), "X");
}

// Both fields of the subgroup are changed, so it is covered completely. It is also the only
// content of /FV, and therefore the form is recorded too.
TEST_F(OhneEindeutigeNamen, APartialCheckCoveringAWholeGroupRecordsItAndItsParent) {
    const RtExternalIdentifier name("3001401", {1, 2}, -2);
    const RtExternalIdentifier steuernummer("3001501", {1, 2}, -2);
    lauf.check({&name, &steuernummer});
    const RunDataStore::VorkommenKarte& huelle = lauf.command->getDaten().getGruppenHuelle();
    ASSERT_EQ(huelle.size(), 2u);
    EXPECT_EQ(huelle.at("/FV/Unternehmer"),
              RunDataStore::VorkommenMenge{RtInternalIdentifier("/FV/Unternehmer", {1}, -2)});
    EXPECT_EQ(huelle.at("/FV"), RunDataStore::VorkommenMenge{RtInternalIdentifier("/FV", {1}, -2)});
}

// One of the two fields is missing from the change set, which is enough to keep the subgroup and
// its parent out.
TEST_F(OhneEindeutigeNamen, APartialCheckCoveringPartOfAGroupRecordsNoGroup) {
    const RtExternalIdentifier name("3001401", {1, 2}, -2);
    lauf.check({&name});
    EXPECT_TRUE(lauf.command->getDaten().getGruppenHuelle().empty());
}

// Without tracing there must be no trace line at all. With tracing the duration is logged even
// though the second run has no rule bodies.
TEST_F(ValidationCommandTest, WithTracingOffNoDurationIsLogged) {
    lauf.regeln.rumpfe = {[](MainValidatorController& c) { regel_USt_30070(c, {1}); }};
    lauf.checkAll();
    EXPECT_EQ(lauf.logger.anzahl("trace"), 0u);
    Lauf mitTrace;
    mitTrace.logger.traceAn = true;
    mitTrace.checkAll();
    bool dauer = false;
    // rfind with start position 0 can match only at the beginning of the text, so this looks for a
    // line starting with the fixed words, whatever duration follows.
    for (const auto& [level, text] : mitTrace.logger.zeilen)
        dauer = dauer || (level == "trace" &&
                          text.rfind("Die Validierung der neuen Schnittstelle benoetigt : ", 0) == 0);
    EXPECT_TRUE(dauer);
}

} // namespace
} // namespace vindelrules_39_0
