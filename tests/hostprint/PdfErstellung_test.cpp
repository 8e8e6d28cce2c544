/*
 * Prints whole PDFs from a template and a hand-made block. The result is checked from outside with
 * qpdf, pdfinfo and the extracted text, and from inside through Beobachtung, where the test print
 * classes record what was called. SetUp prepares log, factory, block and file name; a test then
 * changes what it needs and calls print. Faults in the template or the output file come back as a
 * code with a text in getLastMessage, whereas exceptions of print classes pass through to the
 * test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeDruckdaten.h"
#include "PdfWerkzeuge.h"
#include "TestDruckklassen.h"
#include "hostiface/Ergebniscodes.h"
#include "hostprint/PdfErstellungImpl.h"

namespace tarq::print2::test {
namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, without line end conversion. A file that cannot be
    // opened gives an empty text and no error here.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the first occurrence only. If the searched text is missing, the input comes back
// unchanged, so a case that relies on a replacement would then print the normal template.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto position = text.find(from);
    return position == std::string::npos ? text : text.replace(position, from.size(), to);
}

// The template file holds the placeholder @FIXIERUNG@ for the class name of the fixation; a test
// passes another registered name to bring in a class that behaves differently.
std::string testTemplate(const std::string& fixierung = "TestFixierung") {
    return replaced(readFile(std::string(TARQ_TEST_DATA_DIR) + "/testvorlage.xml"), "@FIXIERUNG@", fixierung);
}

// The block of the test template: two forms with values, a repeated row group of two rows.
void fillBlock(FakePrintDaten& daten) {
    // The order is the one add asks for: by path, then by indices. The two rows are thus stored
    // column by column, both 3007301 before both 3007302, and the print has to gather each row
    // from separate places.
    daten.add("/UN/Allg/3201001", {1, 1}, "Musterstraße 5, 12345 Köln");
    daten.add("/USt2A/Allg/3000901", {1, 1}, "Müller");
    daten.add("/USt2A/Allg/3000902", {1, 1}, "Erika");
    daten.add("/USt2A/Zeilen/3007301", {1, 1}, "Büro");
    daten.add("/USt2A/Zeilen/3007301", {1, 2}, "Fahrzeug");
    daten.add("/USt2A/Zeilen/3007302", {1, 1}, "1.000 €");
    daten.add("/USt2A/Zeilen/3007302", {1, 2}, "250 €");
    // The only field with a Kennzahl. Its neighbour 3000902 has no description, which lets the
    // tests notice a value carried over from one field to the next.
    daten.describe("/USt2A/Allg/3000901", FakeFeld{"String", "81", "10", "", -1});
}

class PdfErstellungTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole program, so it must be cleared before each test or events
        // of the previous print would still be in it.
        Beobachtung::reset();
        registerTestClasses(factory);
        fillBlock(daten);
        daten.setName(folder.file("ust.pdf"));
        // Tells the test classes which file to look for during finalize; the order test reads the
        // answer from dateiExistierteBeimFinalize.
        Beobachtung::get().dateiBeimFinalize = folder.file("ust.pdf");
    }

    // Prints the prepared block with the prepared factory. Tests that need another block or
    // factory call erstellePdf themselves.
    int print(const std::string& vorlage) {
        return erstellung.erstellePdf(request, daten, factory, vorlage, false, 0, 0);
    }

    // Members are destroyed in reverse order, so the folder goes last, after everything that may
    // still refer to a file in it.
    TempFolder folder;
    ObjectFactory factory;
    FakePrintDaten daten;
    FakeRequest request;
    PdfErstellungImpl erstellung;
};

// Each text in order in the haystack, each after the previous one.
void expectInOrder(const std::string& text, const std::vector<std::string>& expected) {
    std::string::size_type position = 0;
    for (const std::string& part : expected) {
        // The search starts behind the previous match, so a text that occurs only earlier on the
        // page counts as missing. Repeated texts in the list need as many occurrences in the PDF.
        const auto found = text.find(part, position);
        // ASSERT leaves this helper and not the calling test; the test is marked as failed but
        // goes on with its next line.
        ASSERT_NE(found, std::string::npos) << "fehlt (oder in falscher Reihenfolge): " << part << "\n"
                                            << text;
        position = found + part.size();
    }
}

TEST_F(PdfErstellungTest, PrintsTheTemplateOverTheBlockAsAValidA4Pdf) {
    // Stops the test here if no file was produced, and shows the reason given by the print.
    ASSERT_EQ(print(testTemplate()), 0) << erstellung.getLastMessage();
    const std::string pdf = folder.file("ust.pdf");

    const ToolResult check = runTool("qpdf --check " + quoted(pdf));
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const ToolResult info = runTool("pdfinfo " + quoted(pdf));
    // The spacing is that of the pdfinfo output, so the text must match it blank for blank.
    EXPECT_NE(info.output.find("Pages:           2"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info.output;

    const std::string seite1 = pdfText(pdf, 1);
    // "Kz=" followed directly by a line break proves that a field without a Kennzahl prints
    // nothing after the equals sign. The first field shows 81 from its description. Both rows
    // appear complete, row 1 before row 2, although the block stores them by column.
    expectInOrder(seite1, {"Titel: Umsatzsteuererklärung 2020: Größe in € (Maß)", "KE-Druck",
                           "Vordruck USt2A", "Umsatzsteuererklärung", "A. Allgemeine Angaben",
                           "7 Name: Müller Kz=81 mit Kennzahl", "8 Vorname: Erika Kz=\n", "B. Zeilen",
                           "Zeile 1", "20 Bezeichnung: Büro Kz=\n", "21 Betrag: 1.000 € Kz=\n", "Zeile 2",
                           "20 Bezeichnung: Fahrzeug", "21 Betrag: 250 €", "Vordruck UN",
                           "Anlage UN zur Umsatzsteuererklärung", "5 Anschrift: Musterstraße 5, 12345 Köln",
                           "Hinweis: Bearbeitung im Finanzamt", "Seite 1 von 2"});
    const std::string seite2 = pdfText(pdf, 2);
    // The title is repeated on page 2, and the end mark comes after the last data.
    expectInOrder(seite2, {"Titel: Umsatzsteuererklärung", "--- Ende des Ausdrucks ---", "Seite 2 von 2"});
    // Page 1 only: the output's page range.
    EXPECT_EQ(seite2.find("KE-Druck"), std::string::npos);
}

TEST_F(PdfErstellungTest, LeavesOutWhatHasNoValuesAndTheAlternativesNotChosen) {
    ASSERT_EQ(print(testTemplate()), 0) << erstellung.getLastMessage();
    const std::string text = pdfText(folder.file("ust.pdf"));
    // Headings and texts that must not show up for this block, among them the form FV, for which
    // fillBlock adds no value.
    for (const char* absent : {"C. Leerer Block", "Nie", "Ohne Wert", "Vordruck FV", "Vertretener",
                               "Falsch gewählt", "Rückfall"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
    // The field after the one with a Kennzahl shows nothing of it.
    EXPECT_EQ(text.find("Erika Kz=81"), std::string::npos);
}

TEST_F(PdfErstellungTest, RunsFixationAttendantsAndFinalizeInTheirOrder) {
    // The print runs to its end first; the log is read afterwards, so it covers everything up to
    // finalize.
    ASSERT_EQ(print(testTemplate()), 0) << erstellung.getLastMessage();
    const Beobachtung& b = Beobachtung::get();
    EXPECT_EQ(b.exportVariablen, (std::vector<std::string>{"export.titel", "export.typ"}));
    EXPECT_EQ(b.druckVersion, "33, 2, 2, 0");
    EXPECT_EQ(b.druckModus, PRINT_MODE_LIVE);
    EXPECT_EQ(b.komponentenKennung, "Klient");
    // The file has to be on disk by the time finalize is called, so a class may open it there.
    EXPECT_TRUE(b.dateiExistierteBeimFinalize);
    // The list is compared as a whole, so an extra event fails the test just like a missing one.
    // Each beginFeld is closed before the next one opens. Within a beginMzi both fields of that
    // row follow, which shows the regrouping from column order to row order. The end trigger comes
    // after the last form, then endDokument, then finalize.
    const std::vector<std::string> expected = {"beginDokument",
                                               "beginVordruck USt2A 1",
                                               "beginBlock 1",
                                               "beginBlock 1010",
                                               "beginFeld /USt2A/Allg/3000901",
                                               "endFeld /USt2A/Allg/3000901",
                                               "beginFeld /USt2A/Allg/3000902",
                                               "endFeld /USt2A/Allg/3000902",
                                               "beginBlock 1020",
                                               "beginMzi 1",
                                               "beginFeld /USt2A/Zeilen/3007301",
                                               "endFeld /USt2A/Zeilen/3007301",
                                               "beginFeld /USt2A/Zeilen/3007302",
                                               "endFeld /USt2A/Zeilen/3007302",
                                               "beginMzi 2",
                                               "beginFeld /USt2A/Zeilen/3007301",
                                               "endFeld /USt2A/Zeilen/3007301",
                                               "beginFeld /USt2A/Zeilen/3007302",
                                               "endFeld /USt2A/Zeilen/3007302",
                                               "beginVordruck UN 1",
                                               "beginBlock 1",
                                               "beginFeld /UN/Allg/3201001",
                                               "endFeld /UN/Allg/3201001",
                                               "beginTrigger hinweis",
                                               "beginTrigger Ende_des_Ausdrucks",
                                               "endDokument",
                                               "finalize"};
    EXPECT_EQ(b.ereignisse, expected);
    // Every field has a context of its own.
    std::vector<int> kontexte = b.feldKontexte;
    // Sorting a copy brings equal numbers next to each other, so adjacent_find reports any context
    // that was used twice.
    std::sort(kontexte.begin(), kontexte.end());
    EXPECT_EQ(std::adjacent_find(kontexte.begin(), kontexte.end()), kontexte.end());
}

TEST_F(PdfErstellungTest, PreviewAndServerOperationReachTheClasses) {
    // Both switches must be set before print. In the order test, which leaves them alone, the
    // classes see PRINT_MODE_LIVE and "Klient".
    request.steuerfall.vorschau = true;
    erstellung.setServerBetrieb(true);
    ASSERT_EQ(print(testTemplate()), 0) << erstellung.getLastMessage();
    EXPECT_EQ(Beobachtung::get().druckModus, PRINT_MODE_PREVIEW);
    EXPECT_EQ(Beobachtung::get().komponentenKennung, "Server");
}

TEST_F(PdfErstellungTest, WritesUnderTheBlocksFileNameWithSlashes) {
    // Turns the whole path into backslash form, for example a/b.pdf into a\b.pdf. The print has to
    // convert it back, or the file would not be found under its slash path.
    std::string name = folder.file("ust_A.pdf");
    for (char& c : name) {
        if (c == '/') {
            c = '\\';
        }
    }
    daten.setName(name);
    ASSERT_EQ(print(testTemplate()), 0) << erstellung.getLastMessage();
    EXPECT_TRUE(std::filesystem::exists(folder.file("ust_A.pdf")));
}

TEST_F(PdfErstellungTest, AFileThatCannotBeWrittenFailsWithItsCode) {
    // The subfolder "fehlt" was not created, so opening the file must fail. The print is expected
    // not to create folders on its own.
    daten.setName(folder.file("fehlt/ust.pdf"));
    EXPECT_EQ(print(testTemplate()), Ergebniscode::FEHLER_PDF_DATEI);
    // The message has to name the path, so that a user can tell which file was meant.
    EXPECT_NE(erstellung.getLastMessage().find("fehlt/ust.pdf"), std::string::npos);
}

TEST_F(PdfErstellungTest, AnExceptionOfAPrintClassReachesTheCaller) {
    try {
        // The fixation named in the template throws. Without the FAIL after it, a print that
        // swallowed the exception would pass.
        print(testTemplate("WerfendeFixierung"));
        FAIL() << "keine Ausnahme";
    } catch (const PrintException& e) {
        // Message, source path and line must arrive unchanged; wrapping the exception on its way
        // up would lose them.
        EXPECT_EQ(e.getMessage(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
        EXPECT_EQ(e.getSourcePath(), "print/fixations/BaseFixation2");
        EXPECT_EQ(e.getLine(), 42);
    }
    // An aborted print leaves no file behind under the target name.
    EXPECT_FALSE(std::filesystem::exists(folder.file("ust.pdf")));
}

TEST_F(PdfErstellungTest, ConditionAndAttendantExceptionsReachTheCaller) {
    // A fresh factory is needed, because registerClass refuses a name that is already taken and
    // the one from SetUp has the normal classes under these names. The throwing class is
    // registered under the normal name, so the template stays the same.
    ObjectFactory werfend;
    werfend.registerClass<TestFixierung>("TestFixierung");
    werfend.registerClass<WerfendeBedingung>("TestBedingungKennzahl");
    werfend.registerClass<TestAttendant>("TestAttendant");
    EXPECT_THROW(erstellung.erstellePdf(request, daten, werfend, testTemplate(), false, 0, 0),
                 IllegalStateException);

    ObjectFactory attendant;
    attendant.registerClass<TestFixierung>("TestFixierung");
    attendant.registerClass<TestBedingungKennzahl>("TestBedingungKennzahl");
    // This time the condition works and the attendant throws. std::out_of_range comes from the
    // standard library, so foreign exceptions have to pass through as well as those of the
    // framework.
    attendant.registerClass<WerfenderAttendant>("TestAttendant");
    EXPECT_THROW(erstellung.erstellePdf(request, daten, attendant, testTemplate(), false, 0, 0),
                 std::out_of_range);
}

TEST_F(PdfErstellungTest, ACharacterOutsideTheFontEncodingIsReplacedVisibly) {
    FakePrintDaten andere;
    // The dash has no place in Latin-9 and becomes "?", whereas Œ does have one and stays. The
    // print still counts as successful.
    andere.add("/UN/Allg/3201001", {1, 1}, "Gedankenstrich – und Œuvre");
    andere.setName(folder.file("ersatz.pdf"));
    ASSERT_EQ(erstellung.erstellePdf(request, andere, factory, testTemplate(), false, 0, 0), 0);
    EXPECT_NE(pdfText(folder.file("ersatz.pdf")).find("Gedankenstrich ? und Œuvre"), std::string::npos);
}

TEST_F(PdfErstellungTest, LongRunningDataBreaksIntoPagesWithTheirTotals) {
    FakePrintDaten lang;
    for (int zeile = 1; zeile <= 120; ++zeile) {
        // The row number is the last index, so the 120 values are added in ascending order as the
        // block requires. There is no second column, and rows must print without it.
        lang.add("/USt2A/Zeilen/3007301", {1, zeile}, "Position " + std::to_string(zeile));
    }
    lang.setName(folder.file("lang.pdf"));
    ASSERT_EQ(erstellung.erstellePdf(request, lang, factory, testTemplate(), false, 0, 0), 0);
    const std::string pdf = folder.file("lang.pdf");
    EXPECT_EQ(runTool("qpdf --check " + quoted(pdf)).exitCode, 0);
    const std::string info = runTool("pdfinfo " + quoted(pdf)).output;
    const auto pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    // "Pages:" has 6 characters, and std::stoi skips the blanks that follow, so it reads the
    // number directly behind them.
    const int seiten = std::stoi(info.substr(pagesAt + 6));
    // With fewer than three pages there would be no middle page, and the page break would hardly
    // be tested.
    ASSERT_GE(seiten, 3);
    std::string alles;
    for (int seite = 1; seite <= seiten; ++seite) {
        const std::string text = pdfText(pdf, seite);
        // The total already stands on page 1, so it can be filled in only after the layout of all
        // the rows is known.
        EXPECT_NE(text.find("Seite " + std::to_string(seite) + " von " + std::to_string(seiten)),
                  std::string::npos)
            << text;
        alles += text;
    }
    for (int zeile = 1; zeile <= 120; ++zeile) {
        // The blank at the end keeps "Position 1 " from matching "Position 10" or "Position 120".
        const std::string position = "Bezeichnung: Position " + std::to_string(zeile) + " ";
        const auto first = alles.find(position);
        EXPECT_NE(first, std::string::npos) << position;
        // A second match would mean that a row was printed again after a page break. Together with
        // the check above, every row appears exactly once.
        EXPECT_EQ(alles.find(position, first + 1), std::string::npos) << position;
    }
}

// Templates the framework must refuse with a code and without writing anything.
struct Fehlvorlage {
    const char* name;
    std::string text;
    // The expected code separates two stages: FEHLER_VORLAGE_UNLESBAR for text that cannot be read
    // as a template, FEHLER_VORLAGE_UNGUELTIG for readable XML whose content does not fit.
    int code;
    // A part of the message, not the whole of it, so that wording around it may change.
    const char* meldung;
};
// CTest shows a case by its name, never by its bytes.
void PrintTo(const Fehlvorlage& fall, std::ostream* os) {
    *os << fall.name;
}

std::string tiefVerschachtelt() {
    std::string text = "<tarqprint>";
    // 1001 elements inside the root go just beyond the limit of 1000 that the message has to name.
    for (int i = 0; i < 1001; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < 1001; ++i) {
        text += "</a>";
    }
    return text + "</tarqprint>";
}

// Takes over the prepared block and factory of the other tests, so a failure can come only from
// the template text.
class FehlvorlageTest : public PdfErstellungTest, public ::testing::WithParamInterface<Fehlvorlage> {};

TEST_P(FehlvorlageTest, FailsThePrintWithAClearError) {
    EXPECT_EQ(print(GetParam().text), GetParam().code);
    EXPECT_NE(erstellung.getLastMessage().find(GetParam().meldung), std::string::npos)
        << erstellung.getLastMessage();
    // A refused template must not leave a file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder.file("ust.pdf")));
}

INSTANTIATE_TEST_SUITE_P(
    Vorlagen, FehlvorlageTest,
    ::testing::Values(
        Fehlvorlage{"InterneDtd",
                    "<?xml version=\"1.0\"?><!DOCTYPE tarqprint [<!ELEMENT tarqprint ANY>]><tarqprint/>",
                    Ergebniscode::FEHLER_VORLAGE_UNLESBAR, "DTD"},
        Fehlvorlage{"ExterneDtd",
                    "<?xml version=\"1.0\"?><!DOCTYPE tarqprint SYSTEM \"file:///etc/passwd\"><tarqprint/>",
                    Ergebniscode::FEHLER_VORLAGE_UNLESBAR, "DTD"},
        Fehlvorlage{"ExterneEntitaet",
                    "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY x SYSTEM "
                    "\"file:///etc/hostname\">]><tarqprint>&x;</tarqprint>",
                    Ergebniscode::FEHLER_VORLAGE_UNLESBAR, "nicht lesbar"},
        Fehlvorlage{"NichtWohlgeformt", "<tarqprint>\n<laufdaten>\n</tarqprint>",
                    Ergebniscode::FEHLER_VORLAGE_UNLESBAR, "Zeile 3"},
        Fehlvorlage{"LeererText", "", Ergebniscode::FEHLER_VORLAGE_UNLESBAR, "nicht lesbar"},
        Fehlvorlage{"ZuTiefVerschachtelt", tiefVerschachtelt(), Ergebniscode::FEHLER_VORLAGE_UNLESBAR,
                    "1000"},
        Fehlvorlage{"FalscheWurzel", "<druck/>", Ergebniscode::FEHLER_VORLAGE_UNGUELTIG, "tarqprint"},
        Fehlvorlage{"UnbekannteFormatvorlage",
                    "<tarqprint><laufdaten>\n<vorlagentrigger vorlageRef=\"fehlt\"/></laufdaten></tarqprint>",
                    Ergebniscode::FEHLER_VORLAGE_UNGUELTIG, "\"fehlt\" ist nicht definiert (Zeile 2)"},
        Fehlvorlage{"UnbekannteBedingung",
                    replaced(testTemplate(), "auswerten=\"TestBedingungKennzahl\"",
                             "auswerten=\"Bedingung_gibtEsNicht\""),
                    Ergebniscode::FEHLER_VORLAGE_UNGUELTIG,
                    "\"Bedingung_gibtEsNicht\" ist nicht registriert"},
        Fehlvorlage{
            "KlasseFalscherArt",
            replaced(testTemplate(), "auswerten=\"TestBedingungKennzahl\"", "auswerten=\"TestAttendant\""),
            Ergebniscode::FEHLER_VORLAGE_UNGUELTIG, "keine Bedingung"},
        Fehlvorlage{"SichSelbstVerweisend",
                    "<tarqprint><laufdaten><vorlagentrigger vorlageRef=\"a\"/></laufdaten><formatvorlagen>"
                    "<vorlage id=\"a\" vorlageRef=\"a\"/></formatvorlagen></tarqprint>",
                    Ergebniscode::FEHLER_VORLAGE_UNGUELTIG, "zu tief"}),
    [](const ::testing::TestParamInfo<Fehlvorlage>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace tarq::print2::test
