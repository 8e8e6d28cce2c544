/*
 * Runs ErklVorbereitung on sample declaration data and checks the header texts, the taxpayer's
 * lines and the output file name it exports. A test edits the data block, the tax case or the
 * class variables and then calls lauf(), which provides the data and evaluates once. Where a test
 * needs a second variant it builds another Fixierungslauf, so that variables exported by the first
 * run cannot pass for results of the second.
 */
#include "comp/tarqqov2/print/fixations/ErklVorbereitung.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"
#include "util/TarqDate.h"

using tarq::print2::ErklVorbereitung;

namespace {

class ErklVorbereitungTest : public ::testing::Test {
protected:
    // Data have to be provided first: without them the evaluation only logs a message and exports
    // nothing. Anything a test wants to change has to be changed before this call.
    void lauf() {
        lauf_.bereitstellen();
        ErklVorbereitung().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
    }
    drucktest::Fixierungslauf lauf_;
};

TEST_F(ErklVorbereitungTest, ExportsTheDeclarationsHeader) {
    lauf_.printDaten.block.setTeleNummer("T123");
    lauf_.printDaten.block.setCopyright("(C) Hersteller");
    lauf_.printDaten.block.setID("04452397687");
    lauf_.printDaten.block.setIDEhefrau("02476291358");
    lauf_.printDaten.steuerfall.d.herstellerId = "74931";
    lauf_.printDaten.steuerfall.d.vorschau = true;
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.finanzamtname"), "Musterstadt");
    EXPECT_EQ(lauf_.exportiert("export.steuernamen"), "Mustermann Max");
    EXPECT_EQ(lauf_.exportiert("export.meta.unterfallart"), "50");
    EXPECT_EQ(lauf_.exportiert("export.meta.telenummer"), "T123");
    EXPECT_EQ(lauf_.exportiert("export.meta.vorgang"), "01");
    EXPECT_EQ(lauf_.exportiert("export.meta.copyright"), "(C) Hersteller");
    EXPECT_EQ(lauf_.exportiert("export.schluesselbereich.herstellerid"), "ID: 74931");
    EXPECT_EQ(lauf_.exportiert("export.meta.veranlagungszeitraum.kurzform"), "20");
    // Put together from the year 2020, the tax type USt, the number 2181508150 and the two IDs set
    // above, with Preview at the end because the vorschau flag is set.
    EXPECT_EQ(lauf_.exportiert("tarqprint.output.filename"),
              "2020USt2181508150_04452397687_02476291358_Preview.pdf");
}

TEST_F(ErklVorbereitungTest, WithoutTransmissionDateTheCopyIsDatedToday) {
    drucktest::protokoll().zeilen.clear();
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.ausfertigungsdatum"), tarq::util::TarqDate().format("%d.%m.%Y"));
    // The log line shows that the date was taken from the computer's clock and not from the tax
    // case.
    EXPECT_TRUE(drucktest::protokoll().enthaelt(2, "Lokale Rechnerzeit ermitteln."));

    drucktest::Fixierungslauf uebermittelt;
    // With a transmission time the clock is not used: the first eight digits, 20210315, become
    // 15.03.2021.
    uebermittelt.printDaten.steuerfall.d.uebermittlungszeitpunkt = "20210315101112";
    uebermittelt.bereitstellen();
    ErklVorbereitung().evaluate(uebermittelt.zustand.state.get(), {}, uebermittelt.klassenVariablen,
                                uebermittelt.exportMap);
    EXPECT_EQ(uebermittelt.exportiert("export.meta.ausfertigungsdatum"), "15.03.2021");
}

TEST_F(ErklVorbereitungTest, ATaxNumberNamesTheTaxpayerOnEveryPage) {
    lauf();
    for (const char* name :
         {"steuernummer_oder_ordnungsbegriff_seite1", "steuernummer_oder_ordnungsbegriff_seite1_sb",
          "steuernummer_oder_ordnungsbegriff_seite2ff"}) {
        // The name is added to the message because the three checks would otherwise look alike in
        // a failure.
        EXPECT_EQ(lauf_.exportiert(name), "Steuernummer 123/456/78901") << name;
    }
}

TEST_F(ErklVorbereitungTest, AnOrderKeyNamesTheTaxpayerFromPageTwo) {
    // This kind of number moves the key off the first page: page one only refers to page two, the
    // variable ending in _sb gets one blank, and the key itself appears from page two on.
    lauf_.printDaten.block.setOrdNrArt("O");
    lauf();
    EXPECT_EQ(lauf_.exportiert("steuernummer_oder_ordnungsbegriff_seite1"),
              "Ordnungsbegriff siehe Seite 2 ff.");
    EXPECT_EQ(lauf_.exportiert("steuernummer_oder_ordnungsbegriff_seite1_sb"), " ");
    EXPECT_EQ(lauf_.exportiert("steuernummer_oder_ordnungsbegriff_seite2ff"), "Ordnungsbegriff 2181508150");

    drucktest::Fixierungslauf ohneText;
    ohneText.printDaten.block.setOrdNrArt("O");
    // The reference on page one comes from this class variable. Without it the key is printed
    // there directly, so a missing text never leaves the page without a line.
    ohneText.klassenVariablen.removeVariable("ordnungsbegriff.text.stb_erste_seite_druck");
    ohneText.bereitstellen();
    ErklVorbereitung().evaluate(ohneText.zustand.state.get(), {}, ohneText.klassenVariablen,
                                ohneText.exportMap);
    EXPECT_EQ(ohneText.exportiert("steuernummer_oder_ordnungsbegriff_seite1"), "Ordnungsbegriff 2181508150");
}

TEST_F(ErklVorbereitungTest, NeitherTaxNumberNorOrderKeySetsNoLine) {
    // A kind that is neither of the two known ones sets no line and logs a message instead of
    // guessing.
    lauf_.printDaten.block.setOrdNrArt("X");
    drucktest::protokoll().zeilen.clear();
    lauf();
    EXPECT_FALSE(lauf_.gesetzt("steuernummer_oder_ordnungsbegriff_seite1"));
    EXPECT_TRUE(
        drucktest::protokoll().enthaelt(4, "Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"));
}

TEST_F(ErklVorbereitungTest, TheTaxOfficeNameFallsBackToItsNumber) {
    // A second part of the name is appended after a blank.
    lauf_.printDaten.defdaten.finanzamtName2 = "Nord";
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.finanzamtname"), "Musterstadt Nord");

    // Two separate causes lead to the same fallback: a different recipient, or a name lookup that
    // reports a result other than success. In both the office's number, 2181, stands in for the
    // name.
    for (const bool andererEmpfaenger : {true, false}) {
        drucktest::Fixierungslauf ohneName;
        if (andererEmpfaenger) {
            ohneName.printDaten.block.setEmpfaengerId("L");
        } else {
            ohneName.printDaten.defdaten.finanzamtErgebnis = 1;
        }
        ohneName.bereitstellen();
        ErklVorbereitung().evaluate(ohneName.zustand.state.get(), {}, ohneName.klassenVariablen,
                                    ohneName.exportMap);
        EXPECT_EQ(ohneName.exportiert("export.meta.finanzamtname"), "2181");
    }
}

TEST_F(ErklVorbereitungTest, WithoutTheFirstPersonsNamesNoNamesAreExported) {
    // The new block drops all that the sample data had set in it, so the period has to be set
    // again.
    lauf_.printDaten.block = tarq::qov2::QOVErklDaten();
    lauf_.printDaten.block.setZeitraum("2020");
    // The second person does have a surname here, which shows that it is not enough: without the
    // first person no names are exported.
    lauf_.printDaten.setze("/USt2A/Allg/Ehegatte/3000911", "Musterfrau");
    lauf_.klassenVariablen.setStringVariable("feldid.stpfl2.nachname", "3000911");
    drucktest::protokoll().zeilen.clear();
    lauf();
    EXPECT_FALSE(lauf_.gesetzt("export.steuernamen"));
    EXPECT_TRUE(
        drucktest::protokoll().enthaelt(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder "
                                           ">3000901< oder >3000902< muss im Nutzdatensatz vorhanden sein."));
}

TEST_F(ErklVorbereitungTest, TheSecondPersonFollowsTheFirst) {
    // The test gives the second person a first name only, although both ids are configured. The
    // missing surname is no obstacle, and the first name is joined to the first person with und.
    lauf_.printDaten.setze("/USt2A/Allg/Ehegatte/3000912", "Erika");
    lauf_.klassenVariablen.setStringVariable("feldid.stpfl2.nachname", "3000911");
    lauf_.klassenVariablen.setStringVariable("feldid.stpfl2.vorname", "3000912");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.steuernamen"), "Mustermann Max und Erika");
}

TEST_F(ErklVorbereitungTest, AnEmptyManufacturerIdIsOneBlank) {
    lauf();
    // One blank and not an empty text, and without the ID: prefix that a filled manufacturer id
    // gets.
    EXPECT_EQ(lauf_.exportiert("export.schluesselbereich.herstellerid"), " ");
}

TEST_F(ErklVorbereitungTest, TheAdvisersTelephoneGetsItsPrefixWhenItIsANumber) {
    // Digits only, so the prefix is added. The slash in the second number makes it count as text,
    // which is exported as it stands.
    lauf_.printDaten.setze("/USt2A/Mitwirk/Kontakt/3002505", "0301234");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.mitwirkung.aufbereiteteTelefonNr"), "Telefon: 0301234");

    drucktest::Fixierungslauf mitSchraegstrich;
    mitSchraegstrich.printDaten.setze("/USt2A/Mitwirk/Kontakt/3002505", "030/1234");
    mitSchraegstrich.bereitstellen();
    ErklVorbereitung().evaluate(mitSchraegstrich.zustand.state.get(), {}, mitSchraegstrich.klassenVariablen,
                                mitSchraegstrich.exportMap);
    EXPECT_EQ(mitSchraegstrich.exportiert("export.mitwirkung.aufbereiteteTelefonNr"), "030/1234");
}

TEST_F(ErklVorbereitungTest, ABescheidAsksForTheLongTexts) {
    // The flag switches to the long version of the text; as the case is not authenticated, the one
    // for 1030 is used.
    lauf_.printDaten.block.setBescheid("1");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.block103031.beschreibung"), "Lang 1030.");
}

TEST_F(ErklVorbereitungTest, AShortZeitraumHasAnEmptyShortForm) {
    // One character is too short to cut a short form from; the result is an empty text and the
    // period itself is still exported in full.
    lauf_.printDaten.block.setZeitraum("7");
    lauf();
    EXPECT_EQ(lauf_.exportiert("export.meta.veranlagungszeitraum"), "7");
    EXPECT_EQ(lauf_.exportiert("export.meta.veranlagungszeitraum.kurzform"), "");
}

TEST_F(ErklVorbereitungTest, WithoutPrintDataNothingIsExported) {
    // The service exists but has no data. evaluate() is called directly, because lauf() would
    // provide the sample data again.
    lauf_.zustand.bereitstellen(nullptr);
    drucktest::protokoll().zeilen.clear();
    ErklVorbereitung().evaluate(lauf_.zustand.state.get(), {}, lauf_.klassenVariablen, lauf_.exportMap);
    // The check for data comes before the first export, so no half-filled map is left behind, and
    // the call returns without an exception.
    EXPECT_EQ(lauf_.exportMap.size(), 0u);
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        4,
        "Keine Steuerfalldaten vorhanden. Besteht eine TARQData Anbindung? Klasse nicht funktionsfaehig!"));
}

} // namespace
