/*
 * Passes single fields through the attendant and watches the running number it keeps in the global
 * state. Each call of the helper opens a context for one field, hands its data element to
 * beginFeld and then endFeld, and reads the counter afterwards. The counter has to outlive the
 * field's context, otherwise the second field with "81" could not reach 2.
 */
#include "ust/print/UStGenericIteratorAttendant.h"

#include <gtest/gtest.h>

#include "hostprint/PrintNames.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using tarq::print2::BaseIntrusivePtr;
using tarq::print2::FormatState;

namespace {

TEST(UStGenericIteratorAttendant, CountsThePrintedFieldsWithAKennzahl) {
    drucktest::TestPrintDaten printDaten;
    printDaten.setze("/USt2A/Umsatz/3003303", "1");
    printDaten.felder["/USt2A/Umsatz/3003303"] = drucktest::Feld{"Zahl", "", 0, "81", "Umsatz"};
    printDaten.setze("/USt2A/Text/3000601", "X");
    drucktest::Druckzustand zustand;
    zustand.bereitstellen(&printDaten);
    BaseIntrusivePtr<tarq::ust::UStGenericIteratorAttendant> attendant(
        new tarq::ust::UStGenericIteratorAttendant());
    const std::string& zaehler = tarq::print2::getContext_KEY_FELDMITKZ_NUMMER();

    const auto drucke = [&](const std::string& pfad) {
        FormatState::ContextScope feld(*zustand.state);
        const auto item = zustand.datenelement(pfad);
        attendant->beginFeld(zustand.state.get(), nullptr, item.get());
        attendant->endFeld(zustand.state.get(), nullptr, item.get());
        int n = 0;
        // -1 means the counter has not been set, as after the first text field. The later calls
        // give 1, 1 and 2, because the text field leaves the number alone.
        return zustand.global().getIntVariable(zaehler, n) ? n : -1;
    };
    FormatState::ContextScope block(*zustand.state);
    EXPECT_EQ(drucke("/USt2A/Text/3000601"), -1);
    EXPECT_EQ(drucke("/USt2A/Umsatz/3003303"), 1);
    EXPECT_EQ(drucke("/USt2A/Text/3000601"), 1);
    EXPECT_EQ(drucke("/USt2A/Umsatz/3003303"), 2);
    // The declaration attendant's part runs too.
    EXPECT_EQ(zustand.text(zustand.global(), tarq::print2::getContext_KEY_LETZTER_SB()), "Umsatz");
}

} // namespace
