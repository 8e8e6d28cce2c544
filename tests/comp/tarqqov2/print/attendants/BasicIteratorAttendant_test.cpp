/*
 * Checks which variables ErklIteratorAttendant publishes for the page layout while a print run
 * walks blocks, rows, forms and fields. Each begin event writes into the innermost local context,
 * so a context has to be opened first; the last Sachbereich goes into the global one. A field
 * additionally needs the data-set service with its current item, which the helper sets up in the
 * order the events expect. The attendant also carries state from event to event, as the spacing
 * before the first field shows.
 */
#include "comp/tarqqov2/print/attendants/ErklIteratorAttendant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hostprint/FormatTemplate.h"
#include "hostprint/PrintNames.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using tarq::print2::BaseIntrusivePtr;
using tarq::print2::ErklIteratorAttendant;
using tarq::print2::FormatState;

namespace {

// Walks fields of the running data as the framework does: a context for the block, one per
// field, the data-set service's current item set while the field is printed.
class AttendantTest : public ::testing::Test {
protected:
    void SetUp() override {
        printDaten.block.setZeitraum("2020");
        printDaten.setze("/USt2A/Umsatz/3003303", "1234567");
        // Two decimal places make the stored digits a count of cents, so 1234567 is printed as
        // 12.345,67. The field has both a Kennzahl and a Sachbereich, the next one a Sachbereich
        // without a Kennzahl.
        printDaten.felder["/USt2A/Umsatz/3003303"] =
            drucktest::Feld{"GeldBetragMitCent", "", 2, "81", "Umsatz"};
        printDaten.setze("/USt2A/Umsatz/3003304", "5");
        printDaten.felder["/USt2A/Umsatz/3003304"] = drucktest::Feld{"Zahl", "", 0, "", "Umsatz"};
        // Gets no field description, so this field has neither Kennzahl nor Sachbereich.
        printDaten.setze("/USt2A/Text/3000601", "X");
        zustand.bereitstellen(&printDaten);
        // The fixation's export map is global when the running data is walked.
        zustand.global().setStringVariable("export.meta.veranlagungszeitraum", "2020");
    }

    // The local variables the field's events left in its context.
    using Werte = std::map<std::string, tarq::print2::SimplyTypedMap::Wert>;

    Werte druckeFeld(const std::string& pfad) {
        // Opens a context for this one field and closes it on return, so variables of one field
        // cannot show up in the result of the next.
        FormatState::ContextScope feldKontext(*zustand.state);
        const auto item = zustand.datenelement(pfad);
        // Must come before beginFeld, as the attendant finds the current item through the service;
        // it is cleared again below so that no item stays current between fields.
        zustand.service->setAktuellesDatenelement(item);
        attendant->beginFeld(zustand.state.get(), nullptr, item.get());
        // Copied while the context is still open. These are the context's own entries, without
        // those of the surrounding block, so a missing name means that this field did not set it.
        Werte werte = zustand.lokal().getOwnValues().getEntries();
        attendant->endFeld(zustand.state.get(), nullptr, item.get());
        zustand.service->setAktuellesDatenelement({});
        return werte;
    }
    // Gives <unset> for a missing variable, which keeps it apart from one that was set to an empty
    // text.
    static std::string text(const Werte& werte, const std::string& name) {
        const auto found = werte.find(name);
        return found != werte.end() ? tarq::print2::SimplyTypedMap::toText(found->second) : "<unset>";
    }

    drucktest::TestPrintDaten printDaten;
    drucktest::Druckzustand zustand;
    BaseIntrusivePtr<ErklIteratorAttendant> attendant{new ErklIteratorAttendant()};
};

TEST_F(AttendantTest, PublishesTheFormattedValueTheKennzahlAndTheSachbereich) {
    FormatState::ContextScope block(*zustand.state);
    const auto werte = druckeFeld("/USt2A/Umsatz/3003303");
    EXPECT_EQ(text(werte, "feld.wert"), "12.345,67");
    EXPECT_EQ(text(werte, "feld.kz"), "81");
    EXPECT_EQ(text(werte, "feld.kzwert"), "12.345,67");
    EXPECT_EQ(text(werte, "feld.sb"), "Umsatz");
    EXPECT_EQ(text(werte, "feld.sbkey"), "99");
}

TEST_F(AttendantTest, AFieldWithoutKennzahlOrSachbereichGetsOnlyValueAndKey) {
    FormatState::ContextScope block(*zustand.state);
    const auto werte = druckeFeld("/USt2A/Text/3000601");
    EXPECT_EQ(text(werte, "feld.wert"), "X");
    EXPECT_EQ(text(werte, "feld.sbkey"), "99");
    // The names are left out altogether and not set to empty texts, so the layout can tell a
    // missing Kennzahl from an empty one.
    EXPECT_FALSE(werte.count("feld.kz"));
    EXPECT_FALSE(werte.count("feld.kzwert"));
    EXPECT_FALSE(werte.count("feld.sb"));
}

TEST_F(AttendantTest, OnlyTheFirstFieldOfABlockOrRowGroupGetsTheSpaceBefore) {
    zustand.global().setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    FormatState::ContextScope block(*zustand.state);
    // Marks the next field as the first one. That field takes the space and uses up the mark, so
    // the second field below has no such variable.
    attendant->beginBlock(zustand.state.get(), nullptr);
    EXPECT_EQ(text(druckeFeld("/USt2A/Umsatz/3003303"), "haru.platzDavor"), "2");
    EXPECT_FALSE(druckeFeld("/USt2A/Umsatz/3003304").count("haru.platzDavor"));
    {
        FormatState::ContextScope zeile(*zustand.state);
        // A row sets the mark again for its own first field. The end of the row does not, which is
        // why the field after it gets no space either.
        attendant->beginMzi(zustand.state.get(), nullptr, 3);
        EXPECT_EQ(zustand.text(zustand.lokal(), "mzibereich.aktuellerMZI"), "3");
        EXPECT_EQ(text(druckeFeld("/USt2A/Umsatz/3003304"), "haru.platzDavor"), "2");
        EXPECT_FALSE(druckeFeld("/USt2A/Umsatz/3003304").count("haru.platzDavor"));
    }
    EXPECT_FALSE(druckeFeld("/USt2A/Umsatz/3003304").count("haru.platzDavor"));
}

TEST_F(AttendantTest, WithoutTheTemplatesSpacingTheDefaultIsUsed) {
    FormatState::ContextScope block(*zustand.state);
    attendant->beginBlock(zustand.state.get(), nullptr);
    // Clears earlier messages, so the one checked below must come from this field. The template
    // does not define the spacing here, and 5 is used instead.
    drucktest::protokoll().zeilen.clear();
    EXPECT_EQ(text(druckeFeld("/USt2A/Text/3000601"), "haru.platzDavor"), "5");
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        1, "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
           "Seitenbeschreibung "
           "definiert - ignoriere und benutze Default: 5"));
}

TEST_F(AttendantTest, TheLastSachbereichFollowsTheFieldsThatHaveOne) {
    FormatState::ContextScope block(*zustand.state);
    const std::string& letzter = tarq::print2::getContext_KEY_LETZTER_SB();
    druckeFeld("/USt2A/Umsatz/3003303");
    EXPECT_EQ(zustand.text(zustand.global(), letzter), "Umsatz");
    // Overwrites Umsatz with another text: if the next field wrote anything to this variable, it
    // would show. A field without a Sachbereich must leave the last one as it is.
    zustand.global().setStringVariable(letzter, "Vorher");
    druckeFeld("/USt2A/Text/3000601");
    EXPECT_EQ(zustand.text(zustand.global(), letzter), "Vorher");
}

TEST_F(AttendantTest, FormsAndUntersachbereichePublishTheirNumbers) {
    tarq::print2::TemplateNode vordruck("vordruck", 1);
    vordruck.addAttribute("name", "USt2A");
    BaseIntrusivePtr<tarq::print2::FormatTemplateInstance> instanz(
        new tarq::print2::FormatTemplateInstance(vordruck));
    FormatState::ContextScope kontext(*zustand.state);
    // The number comes from the argument, the name from the attribute of the template node, so
    // this event needs a real instance where the others accept a null pointer.
    attendant->beginVordruck(zustand.state.get(), instanz.get(), 1);
    attendant->beginUntersachbereich(zustand.state.get(), nullptr, 12);
    EXPECT_EQ(zustand.text(zustand.lokal(), "vordrucknr"), "1");
    EXPECT_EQ(zustand.text(zustand.lokal(), "vordruck.name"), "USt2A");
    EXPECT_EQ(zustand.text(zustand.lokal(), "untersachbereich.aktuellerUSB"), "12");
}

TEST_F(AttendantTest, WithoutLocalContextNothingIsWritten) {
    drucktest::protokoll().zeilen.clear();
    const auto item = zustand.datenelement("/USt2A/Text/3000601");
    // No context has been opened, so there is no local scope to write to. The event must stop with
    // an error in the log and not fall back to the global variables, where the value would outlast
    // the field.
    attendant->beginFeld(zustand.state.get(), nullptr, item.get());
    attendant->beginBlock(zustand.state.get(), nullptr);
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
    EXPECT_FALSE(zustand.global().hasVariable("feld.wert"));
}

TEST_F(AttendantTest, WithoutTheDataSetServiceTheAttendantSaysItGoesOn) {
    // A print state that was never given any data, so its service cannot be found. The item comes
    // from the other state; the lookup logs the problem and returns an empty text.
    drucktest::Druckzustand ohneService;
    drucktest::protokoll().zeilen.clear();
    EXPECT_EQ(attendant->getReligionText(ohneService.state.get(),
                                         *zustand.datenelement("/USt2A/Umsatz/3003303"), 2020),
              "");
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        4, "Kann Service " + tarq::print2::DataSetServiceTARQDataImpl::getDataSetServiceName() +
               " zum Zugriff auf TARQData nicht auffinden - wird ignoriert"));
}

TEST_F(AttendantTest, KeyTextsOfLegalFormAndReligion) {
    // The key 10 stands for another religion. For 0100402 the free text in 0100422 takes its
    // place; 0101002 has no such text and gets the general word.
    printDaten.setze("/ESt1A/Allg/0100402", "10");
    printDaten.setze("/ESt1A/Allg/0100422", "Pastafari");
    printDaten.setze("/ESt1A/Allg/0101002", "10");
    printDaten.setze("/ESt1A/Allg/0101010", "03");
    // Provides the data once more, now including the values added in this test.
    zustand.bereitstellen(&printDaten);
    EXPECT_EQ(
        attendant->getReligionText(zustand.state.get(), *zustand.datenelement("/ESt1A/Allg/0100402"), 2020),
        "Pastafari");
    EXPECT_EQ(
        attendant->getReligionText(zustand.state.get(), *zustand.datenelement("/ESt1A/Allg/0101002"), 2020),
        "Sonstige");
    // Same field and key as before, but the year 2011 selects the older wording with a small
    // initial letter.
    EXPECT_EQ(
        attendant->getReligionText(zustand.state.get(), *zustand.datenelement("/ESt1A/Allg/0101002"), 2011),
        "sonstige");
    EXPECT_EQ(
        attendant->getReligionText(zustand.state.get(), *zustand.datenelement("/ESt1A/Allg/0101010"), 2011),
        "römisch-katholisch");
    drucktest::Druckzustand ohneService;
    EXPECT_EQ(attendant->getReligionText(ohneService.state.get(),
                                         *zustand.datenelement("/ESt1A/Allg/0101010"), 2020),
              "");
    printDaten.setze("/USt2A/Allg/3001001", "35");
    zustand.bereitstellen(&printDaten);
    // Needs neither print state nor year: the text follows from the value 35 of the item alone.
    EXPECT_EQ(attendant->getRechtsformText(*zustand.datenelement("/USt2A/Allg/3001001")),
              "Gesellschaft mit beschränkter Haftung");
}

} // namespace
