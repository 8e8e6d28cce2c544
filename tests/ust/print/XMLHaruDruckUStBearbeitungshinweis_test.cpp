/*
 * Tests the template element that puts the processing note box into a print container. Most tests
 * configure the element from attributes, render it and then look at the log lines and the
 * container. The layout tests also draw the box onto a recording surface and compare the recorded
 * lines and texts as strings. The last test goes the whole way from a template file through the
 * print framework to a PDF, which is checked with external tools.
 */
#include "ust/print/XMLHaruDruckUStBearbeitungshinweis.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/print/PrintDaten.h"
#include "hostprint/PdfErstellungImpl.h"
#include "hostprint/TemplateNode.h"
#include "ust/print/UStBearbeitungshinweis.h"
#include "ust/print/registrierung/DruckklassenRegistrierung.h"

#include "PdfWerkzeuge.h"
#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace tarq::ust {
namespace {

// Records what the box draws, in page coordinates rounded to tenths.
class Zeichenflaeche : public print2::DruckFlaeche {
public:
    // A made-up width that needs no font: 10 bytes at size 6 give 10 * 6 * 0.2 = 12. It counts
    // bytes, so an umlaut in UTF-8 counts twice.
    double textBreite(const std::string& text, double fontGroesse, bool) override {
        return static_cast<double>(text.size()) * fontGroesse * 0.2;
    }
    void text(double x, double y, const std::string& inhalt, double fontGroesse, bool,
              const print2::DruckFarbe&, double) override {
        texte << runde(x) << "," << runde(y) << " " << fontGroesse << " " << inhalt << "\n";
    }
    void linie(double x1, double y1, double x2, double y2, double breite, int art,
               const print2::DruckFarbe&) override {
        linien << runde(x1) << "," << runde(y1) << "-" << runde(x2) << "," << runde(y2) << " " << breite
               << " " << art << "\n";
    }
    int getSeitennummer() const override { return 1; }
    int getSeitenanzahl() const override { return 1; }
    // Keeps floating point noise out of the string comparisons: 13.04 becomes 130.4, is rounded to
    // 130 and ends as 13.
    static double runde(double wert) { return std::round(wert * 10) / 10; }

    std::ostringstream texte;
    std::ostringstream linien;
};

class Bearbeitungshinweis : public testhost::FakeHostTest {
protected:
    // Configures an element from attributes and renders it into the container.
    void rendere(const std::vector<std::pair<std::string, std::string>>& attribute) {
        print2::TemplateNode knoten("HaruDruckUStBearbeitungshinweis", 1);
        for (const auto& [name, wert] : attribute) {
            knoten.addAttribute(name, wert);
        }
        // The pointer gives up its reference when rendere returns, while the tests read the
        // container later. A box in the container must therefore not rely on the element still
        // being there.
        print2::BaseIntrusivePtr<XMLHaruDruckUStBearbeitungshinweis> element(
            new XMLHaruDruckUStBearbeitungshinweis());
        element->configure(knoten);
        element->render(nullptr, &container, nullptr);
    }
    // Picks the messages logged with level 4, so the trace lines that rendering also writes do not
    // disturb the comparisons.
    std::vector<std::string> fehlerzeilen() const {
        std::vector<std::string> zeilen;
        for (const auto& zeile : log().zeilen) {
            if (zeile.level == 4) {
                zeilen.push_back(zeile.text);
            }
        }
        return zeilen;
    }
    const testhost::FakeLogger& log() const { return testhost::fakeHost().logger; }

    print2::DruckContainer container;
};

const std::string OHNE_TITEL =
    "Angaben zum Titel fuer die USt-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!";
const std::string OHNE_BREITE = "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist "
                                "nicht gesetzt. Ausgabe wird ignoriert";

// The note width is missing here as well, yet only one message is expected. The title is therefore
// checked first, and its absence ends the rendering.
TEST_F(Bearbeitungshinweis, WithoutTitleOnlyTheTitleIsReported) {
    rendere({{"xpos", "13"}});
    EXPECT_EQ(fehlerzeilen(), std::vector<std::string>{OHNE_TITEL});
    EXPECT_TRUE(container.getElemente().empty());
}

// A width that is not a number is treated like a missing one and gives the same message.
TEST_F(Bearbeitungshinweis, WithoutNoteWidthNothingIsDrawn) {
    rendere({{"titel", "Bearbeitungshinweis"}, {"breitevermerk", "fuenfzig"}});
    EXPECT_EQ(fehlerzeilen(), std::vector<std::string>{OHNE_BREITE});
    EXPECT_TRUE(container.getElemente().empty());
}

// No title is given, so rendering stops early, and the exit line must still come last. The size
// check keeps front() and back() from reading an empty list or the same entry.
TEST_F(Bearbeitungshinweis, RenderingIsTraced) {
    rendere({});
    ASSERT_GE(log().zeilen.size(), 2u);
    EXPECT_EQ(log().zeilen.front().text,
              "{{ Einstieg >>tarq::ust::XMLHaruDruckUStBearbeitungshinweis::render<<");
    EXPECT_EQ(log().zeilen.back().text,
              "}} Ausstieg >>tarq::ust::XMLHaruDruckUStBearbeitungshinweis::render<<");
}

// The template's use: frames, texts and note field at their places (every drawing shifted by 1, 1).
TEST_F(Bearbeitungshinweis, BoxOfTheTemplateIsLaidOut) {
    rendere({{"xpos", "13"},
             {"titel", "Bearbeitungshinweis"},
             {"textzeile1", "Zeile eins"},
             {"textzeile2", "Zeile zwei"},
             {"vermerk", "Kontrollzahl und/oder Datenerfassungsvermerk"},
             {"breitevermerk", "50"}});
    EXPECT_TRUE(fehlerzeilen().empty());
    ASSERT_EQ(container.getElemente().size(), 1u);
    const auto* box = dynamic_cast<const UStBearbeitungshinweis*>(container.getElemente()[0].get());
    ASSERT_NE(box, nullptr);
    // The box itself keeps the 13 from the template; the shift by 1 shows only in the drawing,
    // where the left edge is at 14.
    EXPECT_EQ(box->getPosInfo().getX().getWert(), 13);
    EXPECT_EQ(box->getPosInfo().getDruckModus(), print2::DRUCKMODUS_FLUSS);
    EXPECT_EQ(box->getPlatzDavor().getWert(), 10);
    EXPECT_EQ(box->getPlatzDanach().getWert(), 2);

    Zeichenflaeche flaeche;
    box->zeichne(flaeche, 0, 0);
    // Three frames of four lines each. The outer one runs from 14 to 190, which is 176 wide, and
    // from 1 to 41. The second covers its lower half from 21 on. The note field takes the right 50
    // of that half, so it starts at 190 - 50 = 140.
    EXPECT_EQ(flaeche.linien.str(),
              "14,1-190,1 0.3 0\n14,41-190,41 0.3 0\n14,1-14,41 0.3 0\n190,1-190,41 0.3 0\n"
              "14,21-190,21 0.3 0\n14,41-190,41 0.3 0\n14,21-14,41 0.3 0\n190,21-190,41 0.3 0\n"
              "140,21-190,21 0.3 0\n140,41-190,41 0.3 0\n140,21-140,41 0.3 0\n"
              "190,21-190,41 0.3 0\n");
    EXPECT_EQ(flaeche.texte.str(), "16,2 8 Bearbeitungshinweis\n16,9 6 Zeile eins\n16,15 6 Zeile zwei\n"
                                   "142,22 6 Kontrollzahl und/oder Datenerfassungsvermerk\n");
    const auto& teile = box->getElemente();
    // Twelve lines and four texts make 16 parts. Texts keep 2 free on both sides of their frame,
    // so the widths are 176 - 4 = 172 and 50 - 4 = 46.
    ASSERT_EQ(teile.size(), 16u);
    EXPECT_EQ(teile[12]->getBreite(), 172);
    EXPECT_EQ(teile[15]->getBreite(), 46);
}

TEST_F(Bearbeitungshinweis, BoxWithoutTextLinesAndFullWidthNoteField) {
    // 176 is the full width of the box, so the note field starts at the box's own left edge.
    // Without xpos that edge is drawn at 1 and the title at 3.
    rendere({{"titel", "T"}, {"breitevermerk", "176"}});
    ASSERT_EQ(container.getElemente().size(), 1u);
    Zeichenflaeche flaeche;
    container.getElemente()[0]->zeichne(flaeche, 0, 0);
    // The note field's frame (the last four lines) is the lower half's (the four before);
    // empty texts put nothing on the page.
    std::vector<std::string> linien;
    std::istringstream zeilen(flaeche.linien.str());
    for (std::string zeile; std::getline(zeilen, zeile);) {
        linien.push_back(zeile);
    }
    ASSERT_EQ(linien.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(linien.begin() + 8, linien.end()),
              std::vector<std::string>(linien.begin() + 4, linien.begin() + 8));
    EXPECT_EQ(flaeche.texte.str(), "3,2 8 T\n");
}

// --- Through the stand-in host's print framework ----------------------------------------------

TEST_F(Bearbeitungshinweis, BoxIsPrintedIntoAValidPdf) {
    std::ifstream datei(std::string(TARQ_TEST_DATA_DIR) + "/bearbeitungshinweis.xml");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened yields an empty string, which the next check
    // catches.
    const std::string vorlage((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(vorlage.empty());
    print2::test::TempFolder ordner;
    qov2::QOVErklDaten block;
    block.addWert(qov2::QOVIdentifier("/USt2A/Allg/Unternehmen/3000901", {1, 1}), "Muster GmbH");
    testhost::FakeRequest request;
    testhost::FakeDefdaten defdaten;
    qov2::PrintDaten printDaten(&block, 0, 1, nullptr, &request.steuerfall, ordner.file("hinweis.pdf"),
                                &defdaten);
    print2::ObjectFactory factory;
    registriereDruckklassen(factory);
    print2::PdfErstellungImpl pdf;
    // 0 means success. The test stops here otherwise, because the checks below need the written
    // file.
    ASSERT_EQ(pdf.erstellePdf(request, printDaten, factory, vorlage, false, 0, 0), 0) << pdf.getLastMessage();

    const auto pruefung =
        print2::test::runTool("qpdf --check " + print2::test::quoted(ordner.file("hinweis.pdf")));
    EXPECT_EQ(pruefung.exitCode, 0) << pruefung.output;
    const std::string text = print2::test::pdfText(ordner.file("hinweis.pdf"));
    // The note is searched in two pieces, so a line break between them in the extracted text does
    // no harm.
    for (const char* erwartet :
         {"Bearbeitungshinweis", "1. Die aufgeführten Daten", "maschinell zu verarbeiten.",
          "Kontrollzahl und/oder", "Datenerfassungsvermerk"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
}

} // namespace
} // namespace tarq::ust
