/*
 * Runs the registered print classes end to end: the fixture fills a TestPrintDaten block, drucke()
 * sends it with a template file through runPrint, and the tests search the text of the finished
 * PDF. Field values are stored raw, while the expected texts show them formatted, so both the
 * wiring and the number format are covered. Whatever a test adds to printDaten has to be set
 * before it calls drucke(), since the print reads the block there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hostprint/ObjectFactory.h"
#include "hostprint/PrintNames.h"
#include "hostprint/PrintRun.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"
#include "tests/hostprint/PdfWerkzeuge.h"
#include "ust/print/registrierung/DruckklassenRegistrierung.h"

namespace {

std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Prints a hand-made block through the stand-in framework with the module's registered classes
// and reads the PDF's text back with pdftotext.
class UStDruckTest : public ::testing::Test {
protected:
    void SetUp() override {
        printDaten.block.setZeitraum("2020");
        printDaten.block.setOrdNrArt("S");
        printDaten.block.setStNr("2181508150");
        printDaten.setze("/USt2A/Umsatz/3003303", "1234567");
        // The Feld entry gives the value its format and its Kennzahl: 1234567 with 2 decimals is
        // expected as 12.345,67, and 81 shows up as "Kz 81".
        printDaten.felder["/USt2A/Umsatz/3003303"] =
            drucktest::Feld{"GeldBetragMitCent", "", 2, "81", "Umsatz"};
        // A value shorter than its decimals checks the zero padding: 5 becomes 0,05.
        printDaten.setze("/USt2A/Umsatz/3003304", "5");
        printDaten.felder["/USt2A/Umsatz/3003304"] =
            drucktest::Feld{"GeldBetragMitCent", "", 2, "83", "Umsatz"};
        // No Feld entry is set for this path, and the text is expected as it came: 1.
        printDaten.setze("/USt2A/Text/3000601", "1");
    }
    std::string drucke() {
        tarq::print2::ObjectFactory factory;
        tarq::ust::registriereDruckklassen(factory);
        const std::string vorlage = lies(std::string(TARQ_TEST_DATA_DIR) + "/ustvorlage.xml");
        tarq::print2::PrintAuftrag auftrag;
        // The order holds pointers to the template text, the factory and printDaten, so these must
        // outlive the runPrint call below.
        auftrag.vorlage = &vorlage;
        auftrag.factory = &factory;
        auftrag.printDaten = &printDaten;
        auftrag.dateiname = ordner.file("ust.pdf");
        auftrag.druckModus = tarq::print2::PRINT_MODE_LIVE;
        std::string meldung;
        // An ASSERT cannot be used here, since it needs a function that returns void. After a
        // failed print the text is therefore still read, and the checks of the caller may fail
        // too.
        EXPECT_EQ(tarq::print2::runPrint(auftrag, meldung), 0) << meldung;
        return tarq::print2::test::pdfText(auftrag.dateiname);
    }
    drucktest::TestPrintDaten printDaten;
    tarq::print2::test::TempFolder ordner;
};

TEST_F(UStDruckTest, ThePrintShowsTheFooterTheDocumentTypeAndTheFormattedFields) {
    const std::string text = drucke();
    EXPECT_NE(text.find("gedruckt mit TARQ-Print 33.2.2/velmora_2020 33.2.2"), std::string::npos) << text;
    EXPECT_NE(text.find("Ausdruck KE"), std::string::npos) << text;
    EXPECT_NE(text.find("Erstes 7 Kz 81 = 12.345,67 (/USt2A/Umsatz/3003303)"), std::string::npos) << text;
    EXPECT_NE(text.find("Weiteres 8 = 0,05"), std::string::npos) << text;
    EXPECT_NE(text.find("Weiteres 9 = 1"), std::string::npos) << text;
}

TEST_F(UStDruckTest, AnAdviserFieldMakesItTheTaxOfficesOwnDocumentWithoutKennzahlen) {
    printDaten.setze("/USt2A/Mitwirk/Mitwirk_Erkl/3002602", "1");
    const std::string text = drucke();
    EXPECT_NE(text.find("Ausdruck des Finanzamts"), std::string::npos) << text;
    // The print data is marked, so its fields have no Kennzahl: no first field with one.
    EXPECT_NE(text.find("Weiteres 7 = 12.345,67"), std::string::npos) << text;
    // The same field was "Erstes" with its Kz in the test above; here it has turned into
    // "Weiteres", so the word must not occur at all.
    EXPECT_EQ(text.find("Erstes"), std::string::npos) << text;
}

} // namespace
