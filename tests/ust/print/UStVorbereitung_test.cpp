/*
 * Checks what the fixation step writes into the export map and the global variables for given
 * print data. A test changes the print data first, then calls lauf(), which makes the data
 * available and evaluates a new step, and finally compares the exported texts. Tax year, adviser
 * field 3002602 and two flags of the tax case lead to the document type. That type goes along with
 * the names used for adviser data, either plain or ending in ".ende". The last tests cover input
 * that stops the step or leaves it without output.
 */
#include "ust/print/UStVorbereitung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostprint/PrintException.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using tarq::ust::UStVorbereitung;

namespace {

class UStVorbereitungTest : public ::testing::Test {
protected:
    // Print data has to be changed before this call, since providing the data and evaluating it
    // happen here in one go.
    void lauf() {
        lauf_.bereitstellen();
        UStVorbereitung fixierung;
        fixierung.evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
    }
    drucktest::Fixierungslauf lauf_;
};

TEST_F(UStVorbereitungTest, TheFooterNamesTheFrameworkAndTheModuleWithTheirVersions) {
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.programmversion"),
              "gedruckt mit TARQ-Print 33.2.2/velmora_2020 33.2.2");
    EXPECT_EQ(lauf_.globalText("tarq.print.PluginName"), "velmora_2020");
    EXPECT_EQ(lauf_.globalText("tarq.print.PluginVersion"), "33, 2, 2, 0");
}

TEST_F(UStVorbereitungTest, RunsTheDeclarationAndBaseExports) {
    lauf();
    // The print data stands for 2020 unless a test sets another year. Tests that expect "FZD",
    // "FZDoMStB" or "KE" without setting a year depend on this.
    EXPECT_EQ(lauf_.exportiert("export.meta.veranlagungszeitraum"), "2020");
    EXPECT_EQ(lauf_.exportiert("export.meta.veranlagungszeitraum.kurzform"), "20");
    EXPECT_EQ(lauf_.exportiert("export.steuernamen"), "Mustermann Max");
    EXPECT_EQ(lauf_.exportiert("steuernummer_oder_ordnungsbegriff_seite1"), "Steuernummer 123/456/78901");
    EXPECT_EQ(lauf_.exportiert("export.druckmodus"), "LIVE");
    EXPECT_EQ(lauf_.exportiert("tarqprint.output.filename"), "2020USt2181508150.pdf");
    EXPECT_EQ(lauf_.globalText("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(lauf_.globalText("export.tarqprint.betriebsmodus"), "client");
}

// The document type and the adviser's part of the signature block, by tax year, adviser field
// and transmission.
struct DokumentFall {
    const char* name;
    const char* zeitraum;
    const char* berater; // value of field 3002602, null: absent
    bool authentifiziert;
    bool ohneDokumenttyp;
    const char* dokumentTyp;
    // Needs the value "1", not just the field: 2020 with "0" expects no text. The year counts too,
    // as 2015 with "1" expects none while 2016 does.
    const char* beraterText; // "export.mitwirkung.berater"
    // In the 2020 rows this is empty if the adviser field exists and "Ohne Berater." if it is
    // absent. The rows for 2015 and 2016 expect no export at all, which is different from an empty
    // one.
    const char* zusatz;      // "export.block103031.beschreibung.zusatz"
    // True in the rows with "FZD" or "FZDoMStB", false for "KE" and for an empty type.
    bool markiert;           // the print data's status
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const DokumentFall& fall, std::ostream* out) {
    *out << fall.name;
}

// WithParamInterface adds only GetParam(). TestWithParam would bring in ::testing::Test a second
// time, next to the one UStVorbereitungTest already derives from.
class DokumentTypTest : public UStVorbereitungTest, public ::testing::WithParamInterface<DokumentFall> {};

TEST_P(DokumentTypTest, SetsTheDocumentTypeAndTheAdviserTexts) {
    const DokumentFall& fall = GetParam();
    lauf_.printDaten.block.setZeitraum(fall.zeitraum);
    // A null value leaves the field out entirely, which is not the same input as a field holding
    // "0".
    if (fall.berater != nullptr) {
        lauf_.printDaten.setze("/USt2A/Mitwirk/Mitwirk_Erkl/3002602", fall.berater);
    }
    lauf_.printDaten.steuerfall.d.authentifiziert = fall.authentifiziert;
    lauf_.printDaten.steuerfall.d.ohneDokumenttyp = fall.ohneDokumenttyp;
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.dokument.typ"), fall.dokumentTyp);
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.berater"), fall.beraterText);
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung.zusatz"), fall.zusatz);
    EXPECT_EQ(lauf_.printDaten.status, fall.markiert);
}

// For 2020 the mere presence of the field gives "FZD", whether it holds "0" or "1". Without it,
// authentifiziert chooses between "FZDoMStB" and "KE". ohneDokumenttyp overrides both and leaves
// the type empty, but the adviser texts still follow the field. The lambda at the end turns each
// name into a test name, so names must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DokumentTypTest,
    ::testing::Values(DokumentFall{"Jahr2015", "2015", "1", false, false, "", "<unset>", "<unset>", false},
                      DokumentFall{"Jahr2016MitBerater", "2016", "1", false, false, "",
                                   "Ein Berater hat mitgewirkt.", "<unset>", false},
                      DokumentFall{"BeraterfeldEntscheidetNichtSeinWert", "2020", "0", false, false, "FZD",
                                   "<unset>", "", true},
                      DokumentFall{"BeraterfeldMitBerater", "2020", "1", false, false, "FZD",
                                   "Ein Berater hat mitgewirkt.", "", true},
                      DokumentFall{"Authentifiziert", "2020", nullptr, true, false, "FZDoMStB", "<unset>",
                                   "Ohne Berater.", true},
                      DokumentFall{"NichtAuthentifiziert", "2020", nullptr, false, false, "KE", "<unset>",
                                   "Ohne Berater.", false},
                      DokumentFall{"OhneDokumenttyp", "2020", "1", true, true, "",
                                   "Ein Berater hat mitgewirkt.", "", false},
                      DokumentFall{"OhneDokumenttypUndBeraterfeld", "2020", nullptr, false, true, "",
                                   "<unset>", "Ohne Berater.", false}),
    [](const ::testing::TestParamInfo<DokumentFall>& fall) { return std::string(fall.param.name); });

// Field 3002602 makes this an "FZD" print even with the value "0". The adviser data then appears
// only under the ".ende" names, so the plain names must stay unset.
TEST_F(UStVorbereitungTest, TheTaxOfficesOwnDocumentsExportTheAdviserUnderTheEndeNames) {
    lauf_.printDaten.setze("/USt2A/Mitwirk/Mitwirk_Erkl/3002602", "0");
    lauf_.printDaten.setze("/USt2A/Mitwirk/Bearb/3002501", "Beraterin");
    lauf_.printDaten.setze("/USt2A/Mitwirk/Kontakt/3002505", "0301234");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.nachname.ende"), "Beraterin");
    EXPECT_FALSE(lauf_.gesetzt("export.mitwirkung.nachname"));
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.ende"), "ja");
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.aufbereiteteTelefonNr.ende"), "Telefon: 0301234");
    EXPECT_FALSE(lauf_.gesetzt("export.mitwirkung.aufbereiteteTelefonNr"));
}

TEST_F(UStVorbereitungTest, AnAuthenticatedPrintHasTheEndeFlagOnlyWithAnAdviserField) {
    lauf_.printDaten.steuerfall.d.authentifiziert = true;
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.dokument.typ"), "FZDoMStB");
    EXPECT_FALSE(lauf_.gesetzt("export.mitwirkung.ende"));
    // The 1031 text is cut into its sentences.
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung"), "-");
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung.1"), "Kurz eins.");
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung.2"), "Kurz zwei.");
    EXPECT_FALSE(lauf_.gesetzt("export.unterschriftendatum"));

    // A second run gets its own print data and export map, so nothing exported above can satisfy
    // the checks below. lauf() works on lauf_ only, hence the same steps are written out here.
    drucktest::Fixierungslauf mitFeld;
    mitFeld.printDaten.steuerfall.d.authentifiziert = true;
    mitFeld.printDaten.setze("/USt2A/Mitwirk/Kanzlei/3002506", "M-17");
    mitFeld.bereitstellen();
    UStVorbereitung().evaluate(mitFeld.zustand.state.get(), {}, mitFeld.klassenVariablen, mitFeld.exportMap);
    EXPECT_EQ(mitFeld.exportiert("export.mitwirkung.mandantennummer.ende"), "M-17");
    EXPECT_EQ(mitFeld.exportiert("export.mitwirkung.ende"), "ja");
}

// With neither field 3002602 nor authentication the type is "KE", and the adviser data keeps its
// plain names. The 1031 text is then exported whole, not as "-" with numbered parts.
TEST_F(UStVorbereitungTest, AnOrdinaryDeclarationExportsThePlainAdviserFieldsAndTheSignatureDate) {
    lauf_.printDaten.setze("/USt2A/Mitwirk/Bearb/3002501", "Beraterin");
    lauf_.printDaten.setze("/USt2A/Mitwirk/Kanzlei/3002509", "BK");
    lauf_.printDaten.setze("/USt2A/Unterschrift/3002901", "01.03.2021");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.dokument.typ"), "KE");
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.nachname"), "Beraterin");
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.bearbeiterk"), "BK");
    EXPECT_FALSE(lauf_.gesetzt("export.mitwirkung.ende"));
    EXPECT_EQ(lauf_.exportiert("export.unterschriftendatum"), "01.03.2021");
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung"), "Kurz 1030.");
    EXPECT_EQ(lauf_.exportiert("export.block1030.unterschriftlinie"),
              "Datum, eigenhändige Unterschrift des Unternehmers");
}

// Digits at the start are not enough ("20x0"), and neither an empty value nor a sign is accepted.
// The message quotes the value, so the empty one shows up as ''.
TEST_F(UStVorbereitungTest, AZeitraumThatIsNoNumberEndsTheFixationNamingTheValue) {
    for (const char* zeitraum : {"20x0", "", "-2020"}) {
        lauf_.printDaten.block.setZeitraum(zeitraum);
        try {
            lauf();
            ADD_FAILURE() << "no error for '" << zeitraum << "'";
        } catch (const std::runtime_error& fehler) {
            EXPECT_EQ(std::string(fehler.what()),
                      std::string("Der Zeitraum im Vorsatz ist keine Jahreszahl: '") + zeitraum + "'");
        }
    }
}

// evaluate is called directly, without bereitstellen, so the step finds no data. It must return
// without throwing and leave the map empty.
TEST_F(UStVorbereitungTest, WithoutDataSetServiceNothingIsExported) {
    UStVorbereitung().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
    EXPECT_EQ(lauf_.exportMap.size(), 0u);
}

TEST_F(UStVorbereitungTest, WithoutTaxCaseTheFixationFailsWithAPrintException) {
    // Unlike missing data, which ends quietly, data without a tax case is an error. The switch
    // must be set before lauf() provides the data.
    lauf_.printDaten.mitSteuerfall = false;
    EXPECT_THROW(lauf(), tarq::print2::PrintException);
}

} // namespace
