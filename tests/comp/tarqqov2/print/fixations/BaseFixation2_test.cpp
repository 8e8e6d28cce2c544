/*
 * Runs BaseFixation2 on sample tax case data and checks the variables it leaves in the export map
 * and in the print state's global variables. A test changes the data, the class variables or the
 * print state first and then calls lauf(), which provides the data to the state and evaluates
 * once; changes made later have no effect on the results. The failing cases call evaluate()
 * themselves, because lauf() would supply what they want to be missing. The last tests call single
 * helper methods directly and need no print state.
 */
#include "comp/tarqqov2/print/fixations/BaseFixation2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostprint/PrintException.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using tarq::print2::PrintException;
using tarq::print2::businesslogic::BaseFixation2;

namespace {

class BaseFixation2Test : public ::testing::Test {
protected:
    // Providing comes before evaluating, since the fixation raises an exception when the service
    // or the print data are missing. The fixation is a temporary: what a test can look at
    // afterwards is in lauf_, in the export map or in the global variables.
    void lauf() {
        lauf_.bereitstellen();
        BaseFixation2().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
    }
    drucktest::Fixierungslauf lauf_;
};

TEST_F(BaseFixation2Test, MissingPrerequisitesRaiseAPrintExceptionWithItsSourcePath) {
    try {
        // Nothing has been provided yet, so the first prerequisite fails, the service itself.
        BaseFixation2().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_EQ(e.getMessage(), "DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
        EXPECT_EQ(e.getSourcePath(), "print/fixations/BaseFixation2");
        // Checks only that a line is reported, so that edits to the fixation do not break the
        // test.
        EXPECT_GT(e.getLine(), 0);
    }
    // The service is there now but has no print data, which takes the same call one check further,
    // to a different message.
    lauf_.zustand.bereitstellen(nullptr);
    try {
        BaseFixation2().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_EQ(e.getMessage(),
                  "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht "
                  "funktionsfaehig - BaseFixation wird abgebrochen");
    }
}

TEST_F(BaseFixation2Test, PrintDataWithoutTaxCaseRaiseAPrintException) {
    // Third stage: service and print data exist, but the data deliver no tax case.
    lauf_.printDaten.mitSteuerfall = false;
    try {
        lauf();
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_EQ(e.getMessage(), "Kein Steuerfall übergeben! - Abbruch.");
    }
}

TEST_F(BaseFixation2Test, ExportsTheTaxCasesTexts) {
    // Fourteen digits, cut by position: 20201224 becomes 24.12.2020 and 183005 becomes 18:30:05,
    // exported as two variables.
    lauf_.printDaten.steuerfall.d.uebermittlungszeitpunkt = "20201224183005";
    lauf_.printDaten.steuerfall.d.hashcode = "ABC123";
    lauf_.printDaten.steuerfall.d.fusstext = "Fuss";
    lauf_.printDaten.steuerfall.d.ersteSeiteDruck = true;
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.datenuebermittlung.datum"), "24.12.2020");
    EXPECT_EQ(lauf_.exportiert("export.meta.datenuebermittlung.zeit"), "18:30:05");
    EXPECT_EQ(lauf_.exportiert("export.hashcode"), "ABC123");
    EXPECT_EQ(lauf_.exportiert("export.meta.fusstext"), "Fuss");
    EXPECT_EQ(lauf_.exportiert("export.ist_erste_seite_druck"), "1");
    EXPECT_EQ(lauf_.exportiert("export.meta.copyright"), "");
}

TEST_F(BaseFixation2Test, EmptyTextsOfTheTaxCaseLeaveTheirVariablesUnset) {
    lauf();
    // gesetzt() is used because the point is a missing variable, not an empty one. The first-page
    // flag differs: it is exported in either state, as 0 or 1.
    EXPECT_FALSE(lauf_.gesetzt("export.hashcode"));
    EXPECT_FALSE(lauf_.gesetzt("export.meta.fusstext"));
    EXPECT_FALSE(lauf_.gesetzt("export.meta.datenuebermittlung.datum"));
    EXPECT_EQ(lauf_.exportiert("export.ist_erste_seite_druck"), "0");
}

struct TestmerkerFall {
    const char* name;
    const char* testmerker;
    const char* testfall;
};

void PrintTo(const TestmerkerFall& fall, std::ostream* out) {
    *out << fall.name;
}

// The parameter interface comes in addition to the fixture, which already is a testing::Test and
// must not get a second such base.
class TestfallTest : public BaseFixation2Test, public ::testing::WithParamInterface<TestmerkerFall> {};

TEST_P(TestfallTest, TheTestMarkerDecidesTheTestCase) {
    lauf_.printDaten.steuerfall.d.testmerker = GetParam().testmerker;
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.steuerfall.istTestfall"), GetParam().testfall);
    // The marker is passed on unchanged next to the yes or no derived from it, even when it is
    // empty.
    EXPECT_EQ(lauf_.exportiert("datensatz.testmerker"), GetParam().testmerker);
}

// Empty, a single 0 and nine zeros mean no test case, so the check is not a plain test for an
// empty text; 700000004 makes it one.
INSTANTIATE_TEST_SUITE_P(Faelle, TestfallTest,
                         ::testing::Values(TestmerkerFall{"Leer", "", "nein"},
                                           TestmerkerFall{"Null", "0", "nein"},
                                           TestmerkerFall{"NeunNullen", "000000000", "nein"},
                                           TestmerkerFall{"Testmerker", "700000004", "ja"}),
                         [](const ::testing::TestParamInfo<TestmerkerFall>& fall) {
                             return std::string(fall.param.name);
                         });

struct ModusFall {
    const char* name;
    const char* hostModus; // "tarq.betriebsmodus", null: absent
    const char* betriebsmodus;
};

void PrintTo(const ModusFall& fall, std::ostream* out) {
    *out << fall.name;
}

class BetriebsmodusTest : public BaseFixation2Test, public ::testing::WithParamInterface<ModusFall> {};

TEST_P(BetriebsmodusTest, TheHostsModeGivesTheOperatingMode) {
    // A print state without any variable of the host.
    lauf_.zustand = drucktest::Druckzustand();
    // Taken after the state was replaced; a reference fetched before would not belong to the new
    // state.
    auto& global = lauf_.zustand.global();
    if (GetParam().hostModus != nullptr) {
        global.setStringVariable("tarq.betriebsmodus", GetParam().hostModus);
    }
    drucktest::protokoll().zeilen.clear();
    lauf();
    EXPECT_EQ(lauf_.globalText("export.tarqprint.betriebsmodus"), GetParam().betriebsmodus);
    // Compares two booleans, so the test also fails when the hint about the assumed client mode
    // appears although the host did give a mode.
    EXPECT_EQ(
        drucktest::protokoll().enthaelt(3, "Betriebsmodus per Variable tarq.betriebsmodus NICHT angegeben - "
                                           "Annahme: Client - Betrieb"),
        GetParam().hostModus == nullptr);
}

// 1 gives server and 2 gives client. A missing variable is assumed to be client, but a value that
// is present and not understood, be it x or 7, gives unbekannt instead of that assumption.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BetriebsmodusTest,
    ::testing::Values(ModusFall{"OhneAngabe", nullptr, "client"}, ModusFall{"Server", "1", "server"},
                      ModusFall{"Client", "2", "client"}, ModusFall{"KeineZahl", "x", "unbekannt"},
                      ModusFall{"AndereZahl", "7", "unbekannt"}),
    [](const ::testing::TestParamInfo<ModusFall>& fall) { return std::string(fall.param.name); });

TEST_F(BaseFixation2Test, PresetGlobalVariablesWin) {
    // Both values are set before the run and have to survive it: the fixation fills these global
    // variables only where it finds none.
    lauf_.zustand.global().setStringVariable("export.tarqprint.betriebsmodus", "server");
    lauf_.zustand.global().setStringVariable("export.steuerfall.istSigniert", "ja");
    lauf();
    EXPECT_EQ(lauf_.globalText("export.tarqprint.betriebsmodus"), "server");
    EXPECT_EQ(lauf_.globalText("export.steuerfall.istSigniert"), "ja");
}

TEST_F(BaseFixation2Test, AnAuthenticatedTransmissionCountsAsSigned) {
    // The flag of the tax case is enough here, as the test presets no signature variable. The
    // result is read from the global variables, where later conditions look for it, not from the
    // export map.
    lauf_.printDaten.steuerfall.d.authentifiziert = true;
    lauf();
    EXPECT_EQ(lauf_.globalText("export.steuerfall.istSigniert"), "ja");
}

struct DruckmodusFall {
    const char* name;
    // The -1 is only a sign for the test, which then skips setting the variable; it never reaches
    // the fixation as a mode.
    int modus; // -1: no print-mode variable
    const char* druckmodus;
    const char* hinweis;
};

void PrintTo(const DruckmodusFall& fall, std::ostream* out) {
    *out << fall.name;
}

class DruckmodusTest : public BaseFixation2Test, public ::testing::WithParamInterface<DruckmodusFall> {};

TEST_P(DruckmodusTest, ThePrintModeGivesItsNameAndHint) {
    // A new state starts without a print mode, which the case named Ohne depends on.
    lauf_.zustand = drucktest::Druckzustand();
    auto& global = lauf_.zustand.global();
    const std::string& name = tarq::print2::getTARQPRINT2_CONTEXT_PRINT_MODE();
    if (GetParam().modus >= 0) {
        global.setIntVariable(name, GetParam().modus);
    }
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.druckmodus"), GetParam().druckmodus);
    EXPECT_EQ(lauf_.exportiert("export.druckmodus.hinweis"), GetParam().hinweis);
}

// A missing mode and an invalid one are kept apart: none gives UNKNOWN, while 5 gives UNGUELTIG.
// The hint for live printing is one blank and not an empty text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DruckmodusTest,
    ::testing::Values(DruckmodusFall{"Ohne", -1, "UNKNOWN", "Unbekannter Druckmodus"},
                      DruckmodusFall{"Vorschau", 1, "PREVIEW", "*** Entwurf ***"},
                      DruckmodusFall{"Echtdruck", 2, "LIVE", " "},
                      DruckmodusFall{"Debug", 3, "DEBUG", "*** Debugversion ***"},
                      DruckmodusFall{"Ungueltig", 5, "UNGUELTIG", "Ungueltiger Druckmodus"}),
    [](const ::testing::TestParamInfo<DruckmodusFall>& fall) { return std::string(fall.param.name); });

TEST_F(BaseFixation2Test, DebugVariablesAreExportedInTheDebugModeOnly) {
    lauf_.printDaten.setze("/Debug/TarqPrintDebugVariable.1", "Wert eins");
    // The mode has to be in place before lauf(), because the debug fields are looked at during the
    // evaluation in this mode.
    lauf_.zustand.global().setIntVariable(tarq::print2::getTARQPRINT2_CONTEXT_PRINT_MODE(),
                                          tarq::print2::PRINT_MODE_DEBUG);
    drucktest::protokoll().zeilen.clear();
    lauf();
    // A data item of the stand-in framework has no property of that name: logged and skipped.
    EXPECT_TRUE(drucktest::protokoll().enthaelt(4, "Bei Feld mit ID >TarqPrintDebugVariable< ist die "
                                                   "Eigenschaft >/Debug/TarqPrintDebugVariable.1< nicht "
                                                   "gesetzt.Konnte Wert nicht laden - Feld wird ignoriert"));
}

TEST_F(BaseFixation2Test, ConfiguredFieldVariablesAreExportedUnderTheirPrefix) {
    // The list is split at commas and the blank after a comma is dropped, otherwise the second
    // variable would not be found as feld_3000902. Each name is the prefix followed by the id, and
    // the values come from the sample data.
    lauf_.klassenVariablen.setStringVariable("feldvariablen.feldids", "3000901, 3000902");
    // An id from the optional list that the data do not contain sets no variable and does not stop
    // the run.
    lauf_.klassenVariablen.setStringVariable("feldvariablen.feldids.optional", "3009999");
    lauf_.klassenVariablen.setStringVariable("prefix.feldvariablen", "feld_");
    lauf();
    EXPECT_EQ(lauf_.exportiert("feld_3000901"), "Mustermann");
    EXPECT_EQ(lauf_.exportiert("feld_3000902"), "Max");
    EXPECT_FALSE(lauf_.gesetzt("feld_3009999"));
}

TEST(BaseFixation2Versionen, FormatVersionDropsTheLastPartAndStripCheckPrefixTheCheck) {
    const BaseFixation2 basis;
    // Parts are split at the commas, trimmed and joined with dots without the last one: 33, 2, 2,
    // 0 becomes 33.2.2. A single part is kept, so 7 does not turn into an empty text.
    EXPECT_EQ(basis.formatVersion("33, 2, 2, 0"), "33.2.2");
    EXPECT_EQ(basis.formatVersion("7"), "7");
    // Only a leading check is cut off; a name without it comes back unchanged.
    EXPECT_EQ(basis.stripCheckPrefix("checkvelmora"), "velmora");
    EXPECT_EQ(basis.stripCheckPrefix("velmora_2020"), "velmora_2020");
}

TEST(BaseFixation2Dokumenttyp, TheAuthenticatedTextIsCutIntoSentencesForTheTaxOfficesDocuments) {
    drucktest::Fixierungslauf lauf;
    BaseFixation2 basis;
    // The document type is read from the export map, so it has to be there before
    // exportDokumentTyp() is called.
    lauf.exportMap.setStringVariable("export.dokument.typ", "FZD");
    // The quoted arguments are names of class variables that hold the texts, not the texts
    // themselves. The second flag picks between the long and the short one: true here, false in
    // the call for KEeU, which reads 1031_kurz.
    basis.exportDokumentTyp(true, true, "1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                            "1030_unterschriftlinie", lauf.klassenVariablen, lauf.exportMap);
    // The whole text is replaced by a dash, and its three sentences go to numbered variables
    // starting at 1. No fourth variable is set, and neither is a signature line.
    EXPECT_EQ(lauf.exportiert("export.block103031.beschreibung"), "-");
    EXPECT_EQ(lauf.exportiert("export.block103031.beschreibung.1"), "Satz eins.");
    EXPECT_EQ(lauf.exportiert("export.block103031.beschreibung.3"), "Satz drei.");
    EXPECT_FALSE(lauf.gesetzt("export.block103031.beschreibung.4"));
    EXPECT_FALSE(lauf.gesetzt("export.block1030.unterschriftlinie"));

    // A text ending in ". " has an empty last sentence; other document types get it whole.
    drucktest::Fixierungslauf ende;
    // Cutting this text behind its full stop leaves two pieces, Eins. and an empty one. The empty
    // piece is still exported, under the number 2.
    ende.klassenVariablen.setStringVariable("1031_kurz", "Eins. ");
    ende.exportMap.setStringVariable("export.dokument.typ", "KEeU");
    basis.exportDokumentTyp(true, false, "1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                            "1030_unterschriftlinie", ende.klassenVariablen, ende.exportMap);
    EXPECT_EQ(ende.exportiert("export.block103031.beschreibung.1"), "Eins.");
    EXPECT_EQ(ende.exportiert("export.block103031.beschreibung.2"), "");
    drucktest::Fixierungslauf ke;
    ke.exportMap.setStringVariable("export.dokument.typ", "KE");
    basis.exportDokumentTyp(true, true, "1031_lang", "1031_kurz", "1030_lang", "1030_kurz",
                            "1030_unterschriftlinie", ke.klassenVariablen, ke.exportMap);
    EXPECT_EQ(ke.exportiert("export.block103031.beschreibung"), "Satz eins. Satz zwei. Satz drei.");
}

TEST(BaseFixation2Zeitraum, NamesTheMonthOrQuarterOfThePeriod) {
    drucktest::Fixierungslauf lauf;
    BaseFixation2 basis;
    // Without a month the period is the whole calendar year. Of the codes that follow, 03 names a
    // month and 42 the second quarter.
    basis.exportZeitraum(lauf.exportMap, "z", "2020", "");
    EXPECT_EQ(lauf.exportiert("z"), "Kalenderjahr 2020");
    basis.exportZeitraum(lauf.exportMap, "z", "2020", "03");
    EXPECT_EQ(lauf.exportiert("z"), "März 2020");
    basis.exportZeitraum(lauf.exportMap, "z", "2020", "42");
    EXPECT_EQ(lauf.exportiert("z"), "2. Kalendervierteljahr 2020");
    basis.exportZeitraum(lauf.exportMap, "z", "2020", "99");
    // 99 matches neither a month nor a quarter: the name stays empty, but the blank in front of
    // the year remains.
    EXPECT_EQ(lauf.exportiert("z"), " 2020");
}

} // namespace
