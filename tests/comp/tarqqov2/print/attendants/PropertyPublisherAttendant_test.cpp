/*
 * Drives an attendant through the start of a document and of a field and checks which variables
 * the field's properties end up in. The parameterised suite covers only how the mode is chosen
 * from the component variable exportModus; the fixture then publishes one item and reads the
 * result from the print state's local context. The variable has to be set before beginDokument,
 * because the tests take the mode as settled from that call on. The log is shared by the tests, so
 * it is cleared before a run whose messages matter.
 */
#include "comp/tarqqov2/print/attendants/PropertyPublisherAttendant.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostprint/PrintNames.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using tarq::print2::BaseIntrusivePtr;
using tarq::print2::PropertyPublisherAttendant;

namespace {

struct ModusFall {
    const char* name;
    const char* exportModus; // null: no component variable
    int modus;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// a failure then shows the case name instead of raw bytes.
void PrintTo(const ModusFall& fall, std::ostream* out) {
    *out << fall.name;
}

class ExportModusTest : public ::testing::TestWithParam<ModusFall> {};

TEST_P(ExportModusTest, TheComponentVariableChoosesTheMode) {
    BaseIntrusivePtr<PropertyPublisherAttendant> attendant(new PropertyPublisherAttendant());
    // Pass-through holds before any configuration is read, so a later 2 can only come from the
    // variable.
    EXPECT_EQ(attendant->getExportModus(), PropertyPublisherAttendant::EXPORT_DURCHREICHEN);
    if (GetParam().exportModus != nullptr) {
        attendant->getConfigVariables().setStringVariable("exportModus", GetParam().exportModus);
    }
    attendant->beginDokument(nullptr, nullptr);
    EXPECT_EQ(attendant->getExportModus(), GetParam().modus);
}

// Case does not matter: mapping gives 2 just like MAPPING. An unknown text such as SPIEGELN and a
// variable that is not set both end at 1, without an error.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ExportModusTest,
    ::testing::Values(ModusFall{"Mapping", "MAPPING", 2}, ModusFall{"MappingKlein", "mapping", 2},
                      ModusFall{"Durchreichen", "DURCHREICHEN", 1}, ModusFall{"Anderes", "SPIEGELN", 1},
                      ModusFall{"Ohne", nullptr, 1}),
    [](const ::testing::TestParamInfo<ModusFall>& fall) { return std::string(fall.param.name); });

class PropertyPublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        printDaten.setze("/USt2A/Umsatz/3003303", "1500", {1, 2});
        printDaten.felder["/USt2A/Umsatz/3003303"] = drucktest::Feld{"Zahl", "", 0, "81", "Umsatz"};
        zustand.bereitstellen(&printDaten);
        zustand.state->openContext();
    }
    void publiziere(const char* exportModus, tarq::print2::DataField* field) {
        attendant->getConfigVariables().setStringVariable("exportModus", exportModus);
        attendant->beginDokument(zustand.state.get(), nullptr);
        attendant->beginFeld(zustand.state.get(), nullptr, field);
    }
    // Declared before zustand, which is given its address: members are destroyed in reverse order,
    // so the data outlive the state.
    drucktest::TestPrintDaten printDaten;
    drucktest::Druckzustand zustand;
    BaseIntrusivePtr<PropertyPublisherAttendant> attendant{new PropertyPublisherAttendant()};
};

TEST_F(PropertyPublisherTest, MappingPublishesThePropertiesUnderTheFieldNamesOfTheTemplate) {
    const auto item = zustand.datenelement("/USt2A/Umsatz/3003303");
    publiziere("MAPPING", item.get());
    const auto& lokal = zustand.lokal();
    EXPECT_EQ(zustand.text(lokal, "feld.kennung"), "/USt2A/Umsatz/3003303");
    EXPECT_EQ(zustand.text(lokal, "feld.wert"), "1500");
    EXPECT_EQ(zustand.text(lokal, "feld.kennzahl"), "81");
    EXPECT_EQ(zustand.text(lokal, "feld.sachbereich"), "Umsatz");
    int index = 0;
    // SetUp stores the indices {1, 2}; the suffix counts from one, so feld.index.2 holds the
    // second.
    EXPECT_TRUE(lokal.getIntVariable("feld.index.2", index));
    EXPECT_EQ(index, 2);
    unsigned laenge = 0;
    EXPECT_TRUE(lokal.getUnsignedVariable("feld.wert.laenge", laenge));
    EXPECT_EQ(laenge, 4u);
    // Mapping replaces the host's property name: no second copy of the value appears under Wert.
    EXPECT_FALSE(lokal.hasVariable("Wert"));
}

TEST_F(PropertyPublisherTest, PassThroughPublishesUnderTheHostsPropertyNames) {
    const auto item = zustand.datenelement("/USt2A/Umsatz/3003303");
    publiziere("DURCHREICHEN", item.get());
    EXPECT_EQ(zustand.text(zustand.lokal(), tarq::print2::DataItemSetTARQData2::getPropertyWert()), "1500");
    EXPECT_FALSE(zustand.lokal().hasVariable("feld.wert"));
}

TEST_F(PropertyPublisherTest, APropertyWithoutAnEntryIsSkippedWithALogLine) {
    const auto item = zustand.datenelement("/USt2A/Umsatz/3003303");
    item->setProperty("Eigenes", std::string("x"));
    drucktest::protokoll().zeilen.clear();
    publiziere("MAPPING", item.get());
    EXPECT_TRUE(drucktest::protokoll().enthaelt(4, "Fehlende Information, worunter die Property [Eigenes] "
                                                   "veroeffentlicht werden soll - wird ignoriert"));
    EXPECT_FALSE(zustand.lokal().hasVariable("Eigenes"));
    // Skipping concerns the one property only; the rest of the item is still published.
    EXPECT_EQ(zustand.text(zustand.lokal(), "feld.wert"), "1500");
}

TEST_F(PropertyPublisherTest, AFieldThatIsNoDataItemPublishesNothing) {
    // The id is one that exists in the data, so the rejection rests on the field's type alone.
    tarq::print2::DataField::Angaben angaben;
    angaben.kennung = "/USt2A/Umsatz/3003303";
    tarq::print2::DataField field(angaben);
    drucktest::protokoll().zeilen.clear();
    publiziere("MAPPING", &field);
    EXPECT_EQ(zustand.lokal().getOwnValues().size(), 0u);
    EXPECT_TRUE(
        drucktest::protokoll().enthaelt(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser "
                                           "Iterator kann nur mit dem neuen Data API benutzt werden!"));
}

} // namespace
