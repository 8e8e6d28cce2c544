/*
 * Drives the whole processing chain for a request and checks what it leaves in the block, in the
 * result and in the tax case. A run passes through the count of blocks, the header checks, the
 * enrichments and the validation, and the tests show which codes let it go on and which end it
 * early. Collected errors (610001002) still let the enrichments happen, while stopping codes leave
 * the tele number and the recipient unset. Further tests cover the store that lends out chain
 * trees and the reuse of one tree for several requests.
 */
#include "ust/steps/UStProcessingSteps.h"

#include "comp/tarqqov2/validierung/QovValidator.h"
#include "ust/steps/VorsatzChecks.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace tarq::ust {
namespace {

using namespace qov2;
using namespace qov2::test;

class UStChain : public StepTest {
protected:
    // Builds a new chain for each call. The procedure is written to steuerfall first because the
    // chain takes its name and steps from getDatenart().
    int lauf(const std::string& verfahren) {
        steuerfall.datenart = verfahren;
        UStProcessingSteps chain(validator, steuerfall.getDatenart());
        return chain.process(&request, context, ergebnis);
    }
    // The chain refers to this object instead of copying it, so it has to outlive every tree built
    // with it.
    MetaValidator validator;
};

TEST_F(UStChain, ValidBlockIsEnrichedAndTheRecipientSet) {
    QOVErklDaten& block = einBlock();
    EXPECT_EQ(lauf("USt"), 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(block.getWert(feld("Bundesfinanzamtsnummer")), "9198");
    EXPECT_EQ(block.getTeleNummer().size(), 3u);
    EXPECT_EQ(ergebnis.getTelenummer(), block.getTeleNummer());
    // The tele number is found in three places after a run: in the block's header, in the result
    // and as the value of this field.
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
    // The same block as for "USt", where the recipient is "BY"; the procedure alone makes the
    // difference, and the recipient id stays "L".
    EXPECT_EQ(steuerfall.empfaenger, "OP");
    EXPECT_TRUE(log().hat(1, "Beende Verarbeitung von UStDueEOP-Verarbeitung"));
}

TEST_F(UStChain, NewFilingGetsItsOrderKeyInPlaceOfTheTaxNumber) {
    QOVErklDaten& block = einBlock();
    // With kind "O" and no tax number the block counts as a new filing, and the chain builds the
    // order key from name, postal data and office.
    block.setOrdNrArt("O");
    block.setStNr("");
    block.addWert(feld("3000901"), "Otto Schulze KG");
    block.addWert(feld("3001201"), "12345");
    EXPECT_EQ(lauf("USt"), 0);
    // Office number "9198" (4 characters), "TTYL45" (6) and the tele number (3) add up to the 13
    // characters checked below. The tele number is read from the block since it is assigned during
    // the run.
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
    // The log line of a later check must be absent, which shows that the chain ended at the count
    // of blocks.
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
    // No office has the number 1234, so the recipient check answers 610001038, a code that ends
    // the chain, unlike 610001002.
    block.setEmpfaenger("1234");
    EXPECT_EQ(lauf("USt"), 610001038);
    EXPECT_EQ(block.getTeleNummer(), "");
    EXPECT_FALSE(steuerfall.empfaenger.has_value());
}

TEST_F(UStChain, EveryBlockIsValidatedOnce) {
    UStProcessingSteps chain(validator, "USt");
    EXPECT_EQ(chain.getName(), "USt-Verarbeitung");
    // Steps are counted by the name of their dynamic type. A count of 2 would mean that a check
    // sits twice in the tree and would report its errors twice; the last line shows that the root
    // itself is not counted.
    EXPECT_EQ(chain.countSteps(typeid(CheckErklEmpfaenger).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(CheckVorsatz).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(QovValidator).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(UStProcessingSteps).name()), 0);
}

// The store hands a tree out once, and back only for the procedure it was built for.
TEST_F(UStChain, StoreHandsATreeOutAgainOnlyForItsProcedure) {
    UStSchrittVorrat vorrat(validator);
    std::unique_ptr<UStProcessingSteps> ust = vorrat.nimm("USt");
    // Kept for comparing addresses, because ust is empty once the tree has been moved back into
    // the store.
    const UStProcessingSteps* const gebaut = ust.get();
    vorrat.gibZurueck(std::move(ust));
    const std::unique_ptr<UStProcessingSteps> eop = vorrat.nimm("UStDueEOP");
    EXPECT_NE(eop.get(), gebaut);
    EXPECT_EQ(eop->getName(), "UStDueEOP-Verarbeitung");
    const std::unique_ptr<UStProcessingSteps> wieder = vorrat.nimm("USt");
    EXPECT_EQ(wieder.get(), gebaut);
    // The store gave its one "USt" tree away in the call before and wieder still holds it, so a
    // new tree has to be built.
    const std::unique_ptr<UStProcessingSteps> noch = vorrat.nimm("USt");
    EXPECT_NE(noch.get(), gebaut);
    EXPECT_EQ(noch->getName(), "USt-Verarbeitung");
}

TEST_F(UStChain, StoreHandsOutNoTreeOfAnotherValidator) {
    UStSchrittVorrat vorrat(validator);
    MetaValidator anderer;
    // The procedure matches, but the tree refers to anderer; handing it out would run the next
    // request with the wrong validator.
    vorrat.gibZurueck(std::make_unique<UStProcessingSteps>(anderer, "USt"));
    EXPECT_EQ(&vorrat.nimm("USt")->getValidator(), &validator);
}

// A tree run once runs the next request as a new tree does: a run leaves nothing in it.
TEST_F(UStChain, TreeRunAgainGivesWhatANewTreeGives) {
    UStProcessingSteps wieder(validator, "USt");
    QOVErklDaten& erster = einBlock();
    erster.setCopyright("");
    erster.setEmpfaengerId("L");
    EXPECT_EQ(wieder.process(&request, context, ergebnis), 610001002);
    const std::vector<std::string> ersteIds = fehlerIds();

    // Records and the order key live in the result, not in the tree, so it is emptied between
    // runs; what still differs would have to come from the tree.
    ergebnis = Bearbeitungsergebnis();
    QOVErklDaten& zweiter = einBlock();
    zweiter.setOrdNrArt("O");
    zweiter.setStNr("");
    zweiter.addWert(feld("3000901"), "Otto Schulze KG");
    zweiter.addWert(feld("3001201"), "12345");
    EXPECT_EQ(wieder.process(&request, context, ergebnis), 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
    EXPECT_EQ(zweiter.getStNr(), "9198TTYL45" + zweiter.getTeleNummer());
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), zweiter.getStNr());

    ergebnis = Bearbeitungsergebnis();
    // Repeats the faulty first request after a clean one, so that leftovers of either kind of run
    // would show in the ids.
    QOVErklDaten& dritter = einBlock();
    dritter.setCopyright("");
    dritter.setEmpfaengerId("L");
    EXPECT_EQ(wieder.process(&request, context, ergebnis), 610001002);
    EXPECT_EQ(fehlerIds(), ersteIds);
    EXPECT_EQ(dritter.getTeleNummer().size(), 3u);
}

} // namespace
} // namespace tarq::ust
