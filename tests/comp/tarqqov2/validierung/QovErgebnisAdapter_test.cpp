/*
 * Checks how findings reported by the rules become records in the shared Bearbeitungsergebnis and
 * how the adapter counts them. A finding comes in with a field identifier; ticket and private
 * number are taken from the block, the field name from the metadata if there is any. Recording and
 * counting are separate: the result collects from several adapters, while each adapter keeps its
 * own counts by category.
 */
#include "comp/tarqqov2/validierung/QovErgebnisAdapter.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

namespace tarq::qov2 {
namespace {

const vindelrules_39_0::IdentifierMenge KEINE;

class QovErgebnisAdapterTest : public ::testing::Test {
protected:
    QovErgebnisAdapterTest() { block.setNutzdatenTicket("T7"); }
    // The adapter works on the fixture's own case, block and result, so adapters made one after
    // the other in a test write to the same result. A null meta is allowed and means that no
    // unique field names are known.
    QovErgebnisAdapter adapter(const vindelrules_39_0::IMetaDatenartVZApp* meta) {
        return QovErgebnisAdapter(&steuerfall, &block, meta, &ergebnis);
    }
    void fehler(QovErgebnisAdapter& a, const std::string& id, int kategorie) {
        a.addFehler("R1", id, fiskalvertreter, "Text", kategorie, KEINE, KEINE, KEINE);
    }

    testhost::FakeSteuerfall steuerfall;
    QOVErklDaten block;
    Bearbeitungsergebnis ergebnis;
    // The indices are spread over the path: 1 belongs to USt2A and 3 to Fiskalvertr, while Allg
    // has none. As path text this gives "/USt2A[1]/Allg[*]/Fiskalvertr[3]".
    const QOVIdentifier fiskalvertreter{"/USt2A/Allg/Fiskalvertr", {1, 3}};
};

TEST_F(QovErgebnisAdapterTest, RecordNamesTheFieldByTheModulesUniqueNames) {
    // The private number is stored under the identifier and found again through the identifier of
    // the finding. Without such an entry the record's field stays empty.
    block.addPrivateKennnummer(fiskalvertreter, "PK9");
    QovErgebnisAdapter a = adapter(&tarq_50_2020::getMeta_tarq_50_2020());
    a.addHinweis("R2", "H1", fiskalvertreter, "Hinweistext", 0, KEINE, KEINE, KEINE);
    ASSERT_EQ(ergebnis.getAnzahlHinweise(), 1u);
    EXPECT_EQ(ergebnis.getHinweis(0),
              RegelpruefungsEintrag("T7", "Fiskalvertr", "3", "1", "", "PK9", "R2", "H1", "Hinweistext"));
    EXPECT_EQ(a.getAnzahlHinweise(), 1);
}

TEST_F(QovErgebnisAdapterTest, WithoutUniqueNamesTheRecordCarriesThePathText) {
    QovErgebnisAdapter a = adapter(nullptr);
    fehler(a, "F1", 1);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    EXPECT_EQ(ergebnis.getFehler(0).feldidentifikator, "/USt2A[1]/Allg[*]/Fiskalvertr[3]");
    EXPECT_EQ(ergebnis.getFehler(0).privateKennnummer, "");
}

TEST_F(QovErgebnisAdapterTest, UntersachbereichText) {
    struct Fall {
        int usb;
        const char* text;
    };
    QovErgebnisAdapter a = adapter(nullptr);
    // "No sub-area" exists in two forms: KEIN_USB gives an empty text, the explicit one is written
    // out as "-2". A real number such as 3 is simply turned into text.
    const Fall faelle[] = {{vindelrules_39_0::ReservierterIndex::KEIN_USB, ""},
                           {QOVIdentifier::EXPLIZIT_KEIN_USB, "-2"},
                           {3, "3"}};
    for (const Fall& fall : faelle) {
        a.addHinweis("R", "H", QOVIdentifier("/USt2A/Allg/Fiskalvertr", {1, 1}, fall.usb), "t", 0, KEINE,
                     KEINE, KEINE);
    }
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        EXPECT_EQ(ergebnis.getHinweis(i).untersachbereich, faelle[i].text) << faelle[i].usb;
    }
}

// An error is dropped only if its id is "testIDNummer" and the case is a test case, and then it is
// neither recorded nor counted. A hint with the same id stays, and in a real case the error is
// kept.
TEST_F(QovErgebnisAdapterTest, TestIdNumberErrorIsDroppedOnlyInATestCase) {
    steuerfall.testfall = true;
    QovErgebnisAdapter test = adapter(nullptr);
    fehler(test, "testIDNummer", 1);
    test.addHinweis("R", "testIDNummer", fiskalvertreter, "unbenutzt", "t", 1);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(test.getAnzahl(1), 0);
    EXPECT_EQ(ergebnis.getAnzahlHinweise(), 1u);

    steuerfall.testfall = false;
    QovErgebnisAdapter echt = adapter(nullptr);
    fehler(echt, "testIDNummer", 1);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 1u);
    EXPECT_EQ(echt.getAnzahl(1), 1);
}

// All four errors are recorded, but the count for category 2 stays 0. Category 1 comes to 2
// because F1 and F1b arrive through different overloads of addFehler that share one count.
TEST_F(QovErgebnisAdapterTest, OnlyCategoriesZeroAndOneAreCounted) {
    QovErgebnisAdapter a = adapter(nullptr);
    fehler(a, "F0", 0);
    fehler(a, "F1", 1);
    a.addFehler("R", "F1b", fiskalvertreter, "unbenutzt", "t", 1);
    fehler(a, "F2", 2);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 4u);
    EXPECT_EQ(a.getAnzahl(0), 1);
    EXPECT_EQ(a.getAnzahl(1), 2);
    EXPECT_EQ(a.getAnzahl(2), 0);
}

} // namespace
} // namespace tarq::qov2
