#include "ValidationCommandTestbasis.h"

#include "vindelrules/run/MainValidatorController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// A controller over a run with rows of 3001401 and a field in two USBs (delivered 3 and 7,
// internally 1 and 2).
class MainValidatorControllerReviewTest : public ::testing::Test {
protected:
    Lauf lauf;
    std::unique_ptr<MainValidatorController> controller;

    void SetUp() override {
        lauf.daten.mit("3001401", {1, 1}, "Anna")
            .mit("3001401", {1, 2}, "Bert")
            .mit("9000001", {1, 1}, "a", 3)
            .mit("9000001", {1, 1}, "b", 7);
        lauf.modus.pruefungsart = Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG;
        lauf.checkAll();
        lauf.ergebnis.befunde.clear();
        ValidationCommand& cmd = *lauf.command;
        controller = std::make_unique<MainValidatorController>(
            &lauf.ergebnis, &cmd.getDaten(), &cmd.getLogger(), &cmd.getModus(), &lauf.modul.meta, &cmd);
        controller->setzeRegel("/FV/Unternehmer/USt_2020_31000_FV", 0, false);
    }
};

TEST_F(MainValidatorControllerReviewTest, AnEvaluationErrorIsReportedEvenWhereTheAnchorCannotBeResolved) {
    // A state without indices: the anchor occurrence cannot be built from it.
    EXPECT_NO_THROW(
        controller->meldeAuswertungsfehler("3001401", IterationState(), "31000", std::runtime_error("x")));
    // An anchor the metadata does not know, in the USB that was delivered as 7.
    controller->meldeAuswertungsfehler("0000000", IterationState({2, 1, 1}), "31000",
                                       std::runtime_error("y"));
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 2u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: x");
    EXPECT_EQ(lauf.ergebnis.befunde[0].feld, RtExternalIdentifier("3001401", {}, -2));
    EXPECT_EQ(lauf.ergebnis.befunde[1].feld, RtExternalIdentifier("0000000", {1, 1}, 7));
}

TEST_F(MainValidatorControllerReviewTest, AReferencedFieldIsListedOnceWhenTwoReferencesNameIt) {
    // At row 1 both references name the same occurrence.
    lauf.modul.meta.referenzen["/FV/Unternehmer/USt_2020_31000_FV"] = {
        RtInternalIdentifier("3001401", {1, -1}, -2),
        RtInternalIdentifier("3001401", {1, 1}, -2),
        RtInternalIdentifier("3001501", {1, -1}, -2),
    };
    controller->meldeFehler("3001501", IterationState({-2, 1, 1}), "31000", "x");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    const Befund& befund = lauf.ergebnis.befunde[0];
    ASSERT_EQ(befund.referenzen.size(), 2u);
    EXPECT_EQ(std::count(befund.referenzen.begin(), befund.referenzen.end(),
                         RtExternalIdentifier("/FV/Unternehmer/3001401", {1, 1}, -2)),
              1);
}

} // namespace
} // namespace vindelrules_39_0
