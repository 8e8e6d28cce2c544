#include "ust/steps/UStProcessingSteps.h"

#include "comp/tarqqov2/validierung/QovValidator.h"
#include "ust/steps/VorsatzChecks.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::ust {
namespace {

using namespace qov2;
using namespace qov2::test;

class UStChain : public StepTest {
protected:
    int lauf(const std::string& verfahren) {
        steuerfall.datenart = verfahren;
        UStProcessingSteps chain(validator, steuerfall.getDatenart());
        return chain.process(&request, context, ergebnis);
    }
    MetaValidator validator;
};

TEST_F(UStChain, ValidBlockIsEnrichedAndTheRecipientSet) {
    QOVErklDaten& block = einBlock();
    EXPECT_EQ(lauf("USt"), 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(block.getWert(feld("Bundesfinanzamtsnummer")), "9198");
    EXPECT_EQ(block.getTeleNummer().size(), 3u);
    EXPECT_EQ(ergebnis.getTelenummer(), block.getTeleNummer());
    EXPECT_EQ(block.getWert(feld("0100070")), block.getTeleNummer());
    // A filing with a tax number keeps it and gets no order key.
    EXPECT_EQ(block.getStNr(), "9198012345678");
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");
    EXPECT_EQ(steuerfall.empfaenger, "BY");
    EXPECT_EQ(steuerfall.empfaengerId, "L");
    EXPECT_TRUE(log().hat(1, "Beginne Verarbeitung von USt-Verarbeitung"));
    EXPECT_TRUE(log().hat(1, "Beende Verarbeitung von Spezielle Vorsatz-Checks für die USt"));
    EXPECT_TRUE(log().hat(1, "Beende Validierung: Keine Fehler gefunden"));
    EXPECT_TRUE(log().hat(1, "Beende Verarbeitung von USt-Verarbeitung"));
}

TEST_F(UStChain, ReturnTransmissionProcedureEndsWithTheControlData) {
    einBlock();
    EXPECT_EQ(lauf("UStDueEOP"), 0);
    EXPECT_EQ(steuerfall.empfaengerId, "L");
    EXPECT_EQ(steuerfall.empfaenger, "OP");
    EXPECT_TRUE(log().hat(1, "Beende Verarbeitung von UStDueEOP-Verarbeitung"));
}

TEST_F(UStChain, NewFilingGetsItsOrderKeyInPlaceOfTheTaxNumber) {
    QOVErklDaten& block = einBlock();
    block.setOrdNrArt("O");
    block.setStNr("");
    block.addWert(feld("3000901"), "Otto Schulze KG");
    block.addWert(feld("3001201"), "12345");
    EXPECT_EQ(lauf("USt"), 0);
    const std::string erwartet = "9198TTYL45" + block.getTeleNummer();
    EXPECT_EQ(block.getStNr(), erwartet);
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), erwartet);
    EXPECT_EQ(erwartet.size(), 13u);
}

TEST_F(UStChain, HeaderErrorsAreCollectedAndTheRunGoesOn) {
    QOVErklDaten& block = einBlock();
    block.setCopyright("");
    block.setEmpfaengerId("L");
    EXPECT_EQ(lauf("USt"), 610001002);
    EXPECT_EQ(fehlerIds(), (std::vector<std::string>{"6", "10422"}));
    EXPECT_EQ(block.getTeleNummer().size(), 3u);
    EXPECT_EQ(steuerfall.empfaengerId, "L");
}

TEST_F(UStChain, TwoBlocksStopBeforeAnyOtherCheck) {
    std::vector<std::unique_ptr<QOVErklDaten>> liste;
    liste.push_back(gueltigerBlock("A"));
    liste.push_back(gueltigerBlock("A"));
    QOVErklDaten& erster = bloecke(std::move(liste));
    EXPECT_EQ(lauf("USt"), 610301110);
    EXPECT_FALSE(log().hat(1, "NutzdatenTickets-Checks"));
    EXPECT_EQ(erster.getTeleNummer(), "");
    EXPECT_FALSE(steuerfall.empfaengerId.has_value());
}

TEST_F(UStChain, EmptyListStopsWithAnInternalError) {
    leereListe();
    EXPECT_EQ(lauf("USt"), 610001032);
    EXPECT_FALSE(steuerfall.empfaenger.has_value());
}

TEST_F(UStChain, StoppingHeaderCodeEndsTheChainBeforeTheEnrichments) {
    QOVErklDaten& block = einBlock();
    block.setEmpfaenger("1234");
    EXPECT_EQ(lauf("USt"), 610001038);
    EXPECT_EQ(block.getTeleNummer(), "");
    EXPECT_FALSE(steuerfall.empfaenger.has_value());
}

TEST_F(UStChain, EveryBlockIsValidatedOnce) {
    UStProcessingSteps chain(validator, "USt");
    EXPECT_EQ(chain.getName(), "USt-Verarbeitung");
    EXPECT_EQ(chain.countSteps(typeid(CheckErklEmpfaenger).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(CheckVorsatz).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(QovValidator).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(UStProcessingSteps).name()), 0);
}

} // namespace
} // namespace tarq::ust
