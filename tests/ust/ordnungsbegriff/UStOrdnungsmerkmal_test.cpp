/*
 * Builds order keys with UStOrdnungsmerkmal and compares them with expected strings. Each test
 * puts the field values it needs into the fixture's data, and merkmal() then builds the key from
 * that state. The key joins Empfaenger, four name letters, two postcode digits and Telenummer; a
 * part that is not given is filled or left out and logged, and the tests read that log too.
 */
#include "ust/ordnungsbegriff/UStOrdnungsmerkmal.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "PluginFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::ust {
namespace {

class UStOrdnungsmerkmalTest : public testhost::FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        daten.setEmpfaenger("9198");
        daten.setTeleNummer("7KX");
    }
    void setze(const char* feld, const std::string& wert) {
        daten.addWert(qov2::QOVIdentifier(qov2::getFeldPfadName(feld, meta), false), wert);
    }
    std::string merkmal() { return ordnungsmerkmal.erzeugeOrdnungsmerkmal(&steuerfall, &daten, context); }

    const vindelrules_39_0::IMetaDatenartVZApp& meta = tarq_50_2020::getMeta_tarq_50_2020();
    // Takes the address of meta, so meta has to stay declared above it: members are initialised in
    // declaration order.
    UStOrdnungsmerkmal ordnungsmerkmal{&meta};
    qov2::QOVErklDaten daten;
    testhost::FakeSteuerfall steuerfall;
    qov2::ProcessingContext context{nullptr, nullptr, nullptr};
};

TEST_F(UStOrdnungsmerkmalTest, OfficeNamePostcodeAndTelenummer) {
    setze("3000901", "Otto Schulze KG");
    setze("3001201", "12345");
    // 9198, then TTYL from the name (KG dropped, SCH turned into Y), then 45 as the last two
    // digits of 12345, then 7KX.
    EXPECT_EQ(merkmal(), "9198TTYL457KX");
    EXPECT_TRUE(log().hat(2, "Neuaufnahme einer Erklaerungssteuer"));
}

TEST_F(UStOrdnungsmerkmalTest, EmpfaengerIsTrimmedAsEverywhere) {
    daten.setEmpfaenger(" 9198 ");
    setze("3000901", "Müller & Söhne GmbH");
    setze("3001201", "80331");
    EXPECT_EQ(merkmal(), "9198MLLR317KX");
}

TEST_F(UStOrdnungsmerkmalTest, MissingPostcodeDigitsAreDrawn) {
    setze("3000901", "Eva Au");
    setze("3001201", "D-1");
    const std::string einZiffer = merkmal();
    ASSERT_EQ(einZiffer.size(), 13u);
    EXPECT_EQ(einZiffer.substr(0, 9), "9198VUAA1");
    // D-1 holds a single digit, which takes position 8; position 9 is drawn, so the test can only
    // ask that it is a digit.
    EXPECT_NE(std::string("0123456789").find(einZiffer[9]), std::string::npos);

    setze("3001201", "");
    const std::string ohne = merkmal();
    ASSERT_EQ(ohne.size(), 13u);
    EXPECT_EQ(ohne.substr(8, 2).find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(ohne.substr(10), "7KX");
    EXPECT_TRUE(log().hat(4, "Ordnungsmerkmal: Postleitzahl nicht angegeben"));
}

TEST_F(UStOrdnungsmerkmalTest, MissingPartsAreLoggedAndTheKeyBuiltAnyway) {
    daten.setEmpfaenger("");
    daten.setTeleNummer("");
    setze("3001201", "12345");
    // Empfaenger and Telenummer leave no gap when absent, whereas a missing name still fills its
    // four places with X.
    EXPECT_EQ(merkmal(), "XXXX45");
    EXPECT_TRUE(log().hat(4, "Ordnungsmerkmal: Kein Empfaenger angegeben"));
    EXPECT_TRUE(log().hat(4, "Ordnungsmerkmal: Name des Unternehmers nicht angegeben"));
    EXPECT_TRUE(log().hat(4, "Ordnungsmerkmal: Telenummer wurde nicht generiert"));
}

} // namespace
} // namespace tarq::ust
