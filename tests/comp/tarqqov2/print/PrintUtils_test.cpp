/*
 * Checks how the print template is found and how a PDF is requested for each data block. The
 * template is compressed into the module and followed by a marker; a setting can replace it with
 * XML text or with the path of a file. The loop tests put a list of blocks into a request and
 * record what reaches a fake PDF creator, so file names, order and error codes can be compared
 * without writing a PDF. Settings, switches and log belong to a shared fake host, so tests that go
 * through several cases reset it before each one.
 */
#include "comp/tarqqov2/print/PrintUtils.h"

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/print/vorlage/EingebetteteDruckvorlage.h"
#include "hostiface/IPrintDaten.h"

#include "PdfWerkzeuge.h"
#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace tarq::qov2 {
namespace {

namespace iface = plugin2::iface;

// Binary mode keeps the byte count equal to the sizes recorded by the build, which a translation
// of line ends could change. A file that cannot be opened gives an empty text, so the caller has
// to check for that.
std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

const std::string EXTERN = "tarq::qov2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
const std::string DATEIPFAD = "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine "
                              "XML-Praeambel. Interpretiere sie als Dateipfad.";

// --- The embedded template --------------------------------------------------------------------

TEST(EingebetteteDruckvorlage, StreamIsFollowedByItsMarkerWithTheSizesOfTheBuild) {
    const std::string quelle = leseDatei(TARQ_DRUCKVORLAGE);
    ASSERT_FALSE(quelle.empty());
    EXPECT_EQ(getDruckvorlageGroesse(), static_cast<int>(quelle.size()));
    const std::string marker = "@(#)DruckVorlage|" + std::to_string(getDruckvorlageKomprimiertGroesse()) +
                               "|" + std::to_string(quelle.size()) + "|2020_50.xml";
    const char* hinten =
        reinterpret_cast<const char*>(getDruckvorlageDaten() + getDruckvorlageKomprimiertGroesse());
    // This construction reads up to the first zero byte, so the marker must be terminated; the
    // size calculation and the last check below count that byte. For example, 100 compressed bytes
    // and a marker of 40 characters would make a total length of 141.
    EXPECT_EQ(std::string(hinten), marker);
    EXPECT_EQ(getDruckvorlageLaenge(),
              getDruckvorlageKomprimiertGroesse() + static_cast<int>(marker.size()) + 1);
    EXPECT_EQ(hinten[marker.size()], '\0');
}

// --- Template lookup --------------------------------------------------------------------------

class Druckvorlage : public testhost::FakeHostTest {
protected:
    // The length handed over includes the marker and its zero byte behind the compressed stream,
    // so inflating has to cope with bytes after the end of the stream.
    bool suche(std::string& vorlage) {
        return PrintUtils::getPageDescription(&context, getDruckvorlageDaten(), getDruckvorlageLaenge(), info,
                                              vorlage);
    }
    void einstellung(const std::string& text) {
        testhost::fakeHost().einstellungen.texte["Druckvorlage"] = text;
    }

    testhost::FakeHostContext context;
    // The last value is the size of the uncompressed template, from which the output text gets its
    // length.
    DruckvorlageInfo info{"2.2", "50", "2020", "2020_50.xml", getDruckvorlageGroesse()};
    print2::test::TempFolder ordner;
};

TEST_F(Druckvorlage, WithoutSettingTheEmbeddedTemplateIsInflated) {
    std::string vorlage = "alt";
    EXPECT_TRUE(suche(vorlage));
    EXPECT_EQ(vorlage, leseDatei(TARQ_DRUCKVORLAGE));
    // The missing setting is logged at level 4 although the call succeeds: the embedded template
    // takes over, and the message about an external one must not appear.
    EXPECT_TRUE(
        log().hat(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"));
    EXPECT_EQ(log().anzahl(EXTERN), 0u);
}

TEST_F(Druckvorlage, WithoutSettingsObjectTheEmbeddedTemplateIsInflated) {
    testhost::fakeHost().mitEinstellungen = false;
    std::string vorlage;
    EXPECT_TRUE(suche(vorlage));
    EXPECT_EQ(vorlage.size(), static_cast<std::size_t>(getDruckvorlageGroesse()));
    EXPECT_TRUE(log().hat(4, "Kann Objekt fuer TARQ-Einstellungen nicht instanziieren"));
}

// No file-system object is asked for.
TEST_F(Druckvorlage, TextWithXmlPreambleAnywhereIsTheTemplate) {
    for (const std::string& text :
         {std::string("<?xml version=\"1.0\"?><tarqprint/>"), std::string("Vorlage <?xml mitten")}) {
        testhost::fakeHost().reset();
        // Set after the reset, so that each text starts with an empty log and exactly this
        // configuration.
        testhost::fakeHost().mitFileSystemFactory = false;
        einstellung(text);
        std::string vorlage;
        EXPECT_TRUE(suche(vorlage));
        EXPECT_EQ(vorlage, text);
        EXPECT_TRUE(log().hat(2, EXTERN));
        // The second text has its preamble in the middle and is still taken as XML. A single log
        // line shows that the text was neither treated as a path nor caused an error about the
        // missing factory.
        EXPECT_EQ(log().zeilen.size(), 1u);
    }
}

TEST_F(Druckvorlage, PathOfAFileGivesItsContent) {
    const std::string pfad = ordner.file("vorlage.xml");
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the lookup reads the file.
    std::ofstream(pfad) << "<tarqprint/>";
    einstellung(pfad);
    std::string vorlage;
    EXPECT_TRUE(suche(vorlage));
    EXPECT_EQ(vorlage, "<tarqprint/>");
    EXPECT_TRUE(log().hat(2, DATEIPFAD));
    EXPECT_TRUE(log().hat(2, EXTERN));
}

// The text of a setting that names no readable file goes on as the template.
TEST_F(Druckvorlage, PathOfAMissingFileOrADirectoryIsHandedOnAsText) {
    for (const std::string& pfad : {ordner.file("fehlt.xml"), ordner.file("")}) {
        testhost::fakeHost().reset();
        einstellung(pfad);
        std::string vorlage;
        EXPECT_TRUE(suche(vorlage));
        EXPECT_EQ(vorlage, pfad);
        // The message about a file path appears when the file was read, not when the attempt
        // fails. The path still counts as an external template, and the call returns true.
        EXPECT_EQ(log().anzahl(DATEIPFAD), 0u);
        EXPECT_TRUE(log().hat(2, EXTERN));
    }
}

TEST_F(Druckvorlage, WithoutFileSystemObjectThePathIsHandedOn) {
    testhost::fakeHost().mitFileSystemObjekt = false;
    einstellung("vorlage.xml");
    std::string vorlage;
    EXPECT_TRUE(suche(vorlage));
    // The missing object is logged as an error, yet the result is true and the path itself becomes
    // the template text, so success does not mean that the text is XML.
    EXPECT_EQ(vorlage, "vorlage.xml");
    EXPECT_TRUE(
        log().hat(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));
}

TEST_F(Druckvorlage, CorruptStreamIsReportedFalseAndKeepsTheRecordedSize) {
    const unsigned char kaputt[] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::string vorlage;
    EXPECT_FALSE(PrintUtils::getPageDescription(&context, kaputt, sizeof kaputt, info, vorlage));
    // The text keeps the full recorded length after a failure. A caller must go by the return
    // value, because a filled text does not mean that a template was inflated.
    EXPECT_EQ(vorlage.size(), static_cast<std::size_t>(getDruckvorlageGroesse()));
    EXPECT_FALSE(PrintUtils::getPageDescription(&context, nullptr, 0, info, vorlage));
    EXPECT_EQ(vorlage.size(), static_cast<std::size_t>(getDruckvorlageGroesse()));
}

// --- PDF creation loop ------------------------------------------------------------------------

// Records every call; answers the code of its list for each call in turn (0 beyond it) or throws.
class FakePdfErstellung : public iface::IPdfErstellung {
public:
    struct Aufruf {
        std::string name;
        int blockIndex;
        int blockAnzahl;
        bool mehrere;
        // The address and not the content, so a test can tell whether the caller's own template
        // text was passed through or a copy of it.
        const std::string* vorlage;
    };
    int erstellePdf(iface::IProcessingRequest&, iface::IPrintDaten& printDaten, print2::ObjectFactory&,
                    const std::string& vorlage, bool mehrere, int, int) override {
        // Recorded before the exception or the code, so a call that fails is counted as well.
        aufrufe.push_back({printDaten.getName(), printDaten.getBlockIndex(), printDaten.getBlockAnzahl(),
                           mehrere, &vorlage});
        // Counts calls from 1. The default 0 never matches, because the current call has already
        // been added to the list.
        if (ausnahmeBei == aufrufe.size()) {
            throw std::runtime_error("kaputt");
        }
        // With codes {0, 5}, the first call answers 0, the second 5 and a third 0 again.
        return aufrufe.size() <= codes.size() ? codes[aufrufe.size() - 1] : 0;
    }
    std::vector<Aufruf> aufrufe;
    std::vector<int> codes;
    std::size_t ausnahmeBei = 0;
};

class PdfSchleife : public testhost::FakeHostTest {
protected:
    // The order of the tickets becomes the order of the blocks. Ownership passes from each block
    // to the list and from the list to the request.
    void bloecke(const std::vector<std::string>& tickets) {
        auto liste = std::make_unique<QOVNutzdatenListe>();
        for (const std::string& ticket : tickets) {
            auto block = std::make_unique<QOVErklDaten>();
            block->setNutzdatenTicket(ticket);
            liste->add(std::move(block));
        }
        request.setNutzdaten(std::move(liste));
    }
    int drucke() {
        return PrintUtils::createPdfs(&context, request, pdf, factory, &defdaten, vorlage, nullptr);
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> ergebnis;
        for (const auto& aufruf : pdf.aufrufe) {
            ergebnis.push_back(aufruf.name);
        }
        return ergebnis;
    }

    testhost::FakeHostContext context;
    testhost::FakeRequest request;
    testhost::FakeDefdaten defdaten;
    FakePdfErstellung pdf;
    print2::ObjectFactory factory;
    const std::string vorlage = "<tarqprint/>";
};

TEST_F(PdfSchleife, WithoutTheModulesBlockListNothingIsPrinted) {
    EXPECT_EQ(drucke(), 610001001);
    // Data of a foreign type is handled like no data at all: same code, same message and no call
    // of the creator.
    request.setNutzdaten(std::make_unique<testhost::FremdeNutzdaten>());
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(log().anzahl("Keine Nutzdaten vorhanden"), 2u);
    EXPECT_TRUE(pdf.aufrufe.empty());
}

TEST_F(PdfSchleife, EmptyListPrintsNothingAndSucceeds) {
    request.setNutzdaten(std::make_unique<QOVNutzdatenListe>());
    EXPECT_EQ(drucke(), 0);
    EXPECT_TRUE(pdf.aufrufe.empty());
    // Only the opening and the closing line are logged, as there is no block to report on; an
    // empty list counts as success, unlike a missing one.
    ASSERT_EQ(log().zeilen.size(), 2u);
    EXPECT_TRUE(log().hat(2, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"));
    EXPECT_TRUE(log().hat(2, "Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(PdfSchleife, OneBlockKeepsThePatternAndIsNotSeveral) {
    bloecke({"T1"});
    request.steuerfall.pdfDateiname = "out/%t.pdf";
    EXPECT_EQ(drucke(), 0);
    ASSERT_EQ(pdf.aufrufe.size(), 1u);
    // With a single block the placeholder %t is not replaced, even though the block has a ticket;
    // only the slash becomes a backslash.
    EXPECT_EQ(pdf.aufrufe[0].name, "out\\%t.pdf");
    EXPECT_FALSE(pdf.aufrufe[0].mehrere);
    EXPECT_EQ(pdf.aufrufe[0].vorlage, &vorlage);
    std::vector<std::string> zeilen;
    for (const auto& zeile : log().zeilen) {
        zeilen.push_back(std::to_string(zeile.level) + " " + zeile.text);
    }
    EXPECT_EQ(zeilen,
              (std::vector<std::string>{"2 Beginne PDF-Erstellung von 1 Nutzdatenbloecken",
                                        "1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                        "1 Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                        "2 Beende PDF-Erstellung: Keine Fehler"}));
}

TEST_F(PdfSchleife, SeveralBlocksGetTheirOwnNames) {
    bloecke({"A", "B"});
    request.steuerfall.pdfDateiname = "ust.pdf";
    EXPECT_EQ(drucke(), 0);
    // The pattern has no placeholder, so the ticket is put before the extension: ust.pdf and A
    // give ust_A.pdf. This keeps the second block from getting the name of the first.
    EXPECT_EQ(namen(), (std::vector<std::string>{"ust_A.pdf", "ust_B.pdf"}));
    for (std::size_t i = 0; i < pdf.aufrufe.size(); ++i) {
        EXPECT_TRUE(pdf.aufrufe[i].mehrere);
        EXPECT_EQ(pdf.aufrufe[i].blockIndex, static_cast<int>(i));
        EXPECT_EQ(pdf.aufrufe[i].blockAnzahl, 2);
    }
}

TEST_F(PdfSchleife, FailingBlockEndsTheLoopWithItsCode) {
    bloecke({"A", "B", "C"});
    request.steuerfall.pdfDateiname = "%t.pdf";
    pdf.codes = {0, 5};
    EXPECT_EQ(drucke(), 5);
    // The code 5 of the second call ends the loop, so C is never tried, and the same code is
    // returned to the caller.
    EXPECT_EQ(namen(), (std::vector<std::string>{"A.pdf", "B.pdf"}));
    EXPECT_TRUE(log().hat(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 5"));
    EXPECT_TRUE(log().hat(2, "Beende PDF-Erstellung: Fehler sind aufgetreten"));
    EXPECT_EQ(log().anzahl("Beende PDF-Erstellung: Keine Fehler"), 0u);
}

TEST_F(PdfSchleife, ExceptionOfTheCreatorIsCaughtAsGeneralFailure) {
    bloecke({"A", "B"});
    request.steuerfall.pdfDateiname = "%t.pdf";
    pdf.ausnahmeBei = 1;
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(pdf.aufrufe.size(), 1u);
    EXPECT_TRUE(log().hat(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));
    EXPECT_TRUE(log().hat(2, "Beende PDF-Erstellung: Fehler sind aufgetreten"));
    // Searches for a part of the text because the full message ends with the error code. An
    // exception has its own message and must not also be reported as a failed call.
    for (const auto& zeile : log().zeilen) {
        EXPECT_EQ(zeile.text.find("Aufruf der PDF-Erstellung ist gescheitert"), std::string::npos);
    }
}

// A ticket that would put the file outside the pattern's folder gives no name: that block is not
// printed and the loop ends.
TEST_F(PdfSchleife, BlockWithoutFileNameIsNotPrinted) {
    // With this pattern, the ticket ../B would lead to out/../B.pdf, beside the folder instead of
    // inside it. A has been printed before the loop reaches that block, and its call remains
    // recorded.
    bloecke({"A", "../B"});
    request.steuerfall.pdfDateiname = "out/%t.pdf";
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(namen(), (std::vector<std::string>{"out\\A.pdf"}));
    EXPECT_TRUE(log().hat(4, "Fuer den 1-ten Nutzdatenblock kann kein PDF-Dateiname gebildet werden"));
}

} // namespace
} // namespace tarq::qov2
