/*
 * Runs the service's print call from the request down to PDF files on disk. The fixture builds the
 * service with the embedded template, the tests put blocks and a file name into the request, and
 * the files are checked with qpdf and by their text. The other tests cover a template taken from
 * the host settings and a request that has no block list.
 */
#include "ust/service/UStDataProcessingService.h"

#include "comp/tarqqov2/print/vorlage/EingebetteteDruckvorlage.h"
#include "hostiface/Ergebniscodes.h"
#include "hostprint/PdfErstellungImpl.h"

#include "PdfWerkzeuge.h"
#include "StepTestbasis.h"

#include <gtest/gtest.h>

namespace tarq::ust {
namespace {

using namespace qov2;
using namespace qov2::test;

// The service receives the addresses of validator and info, so both are declared before it:
// members are built in this order and destroyed in reverse.
class PrintOperation : public StepTest {
protected:
    MetaValidator validator;
    DruckvorlageInfo info{"2.2", "50", "2020", "2020_50.xml", getDruckvorlageGroesse()};
    UStDataProcessingService service{&validator, getDruckvorlageDaten(), getDruckvorlageLaenge(), &info,
                                     new testhost::FakeHostContext};
    print2::PdfErstellungImpl pdf;
    print2::test::TempFolder ordner;
};

// The embedded template printed by the stand-in's print framework; each call builds its own
// factory, so a second print of the same request works alike.
TEST_F(PrintOperation, EmbeddedTemplatePrintsEveryBlockIntoAValidPdf) {
    std::vector<std::unique_ptr<QOVErklDaten>> liste;
    // With more than one block each gets a file of its own, named after its ticket: ust.pdf turns
    // into ust_A.pdf and ust_B.pdf.
    for (const char* ticket : {"A", "B"}) {
        auto block = gueltigerBlock(ticket);
        block->setZeitraum("2020");
        block->addWert(QOVIdentifier("/USt2A/Allg/Unternehmen/3000901", {1, 1}), "Muster GmbH");
        liste.push_back(std::move(block));
    }
    bloecke(std::move(liste));
    steuerfall.pdfDateiname = ordner.file("ust.pdf");
    // The second round prints the same request to the same names, so it also shows that files
    // already there are no obstacle.
    for (int lauf = 0; lauf < 2; ++lauf) {
        ASSERT_EQ(service.print(request, defdaten, pdf), 0) << pdf.getLastMessage();
        for (const char* datei : {"ust_A.pdf", "ust_B.pdf"}) {
            // An exit code of 0 means that qpdf found neither errors nor warnings in the file
            // structure; the text checks below would not notice such damage.
            const auto pruefung =
                print2::test::runTool("qpdf --check " + print2::test::quoted(ordner.file(datei)));
            EXPECT_EQ(pruefung.exitCode, 0) << pruefung.output;
            const std::string text = print2::test::pdfText(ordner.file(datei));
            EXPECT_NE(text.find("Umsatzsteuererklärung 2020"), std::string::npos) << text;
            EXPECT_NE(text.find("Name des Unternehmers"), std::string::npos) << text;
            EXPECT_NE(text.find("Muster GmbH"), std::string::npos) << text;
            EXPECT_NE(text.find("Ende des Ausdrucks"), std::string::npos) << text;
        }
    }
}

TEST_F(PrintOperation, TemplateOfTheSettingIsUsed) {
    einBlock();
    steuerfall.pdfDateiname = ordner.file("ust.pdf");
    // Well-formed XML that is no print template. The service still holds the embedded one, which
    // prints in the test above, so this error shows that the setting takes precedence.
    testhost::fakeHost().einstellungen.texte["Druckvorlage"] = "<?xml version=\"1.0\"?><kaputt/>";
    EXPECT_EQ(service.print(request, defdaten, pdf), Ergebniscode::FEHLER_VORLAGE_UNGUELTIG)
        << pdf.getLastMessage();
    EXPECT_TRUE(log().hat(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " +
                                 std::to_string(Ergebniscode::FEHLER_VORLAGE_UNGUELTIG)));
}

TEST_F(PrintOperation, WithoutBlockListNothingIsPrinted) {
    // No block has been put into the request, so the call ends with a code and a log line instead
    // of an empty PDF.
    EXPECT_EQ(service.print(request, defdaten, pdf), 610001001);
    EXPECT_TRUE(log().hat(4, "Keine Nutzdaten vorhanden"));
}

} // namespace
} // namespace tarq::ust
