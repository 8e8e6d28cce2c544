#include "RuntimeControllerFixture.h"

#include "vindelrules/identifiers/TemplateIndexSpace.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0::controllertest {
namespace {

std::vector<int> besuchteZeilen(TemplateIndexSpace& raum) {
    std::vector<int> zeilen;
    TemplateIndexSpaceIterator it = raum.iterator();
    while (it.hasNext())
        zeilen.push_back(it.next().getIndizes().back());
    return zeilen;
}

TEST_F(ControllerTest, BegrenzeAufDatenCutsOpenRowsToTheLargestRowHeld) {
    setze("A", 3, "x");
    for (const bool teilpruefung : {false, true}) {
        TemplateIndexSpace raum(zeilen("A", 1, 99), zustand());
        EXPECT_TRUE(ctx().begrenzeAufDaten(raum, teilpruefung));
        EXPECT_EQ(besuchteZeilen(raum), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(ControllerTest, BegrenzeAufDatenLeavesASingleRowAlone) {
    setze("A", 3, "x");
    TemplateIndexSpace raum(feld("A", 7), zustand());
    EXPECT_FALSE(ctx().begrenzeAufDaten(raum, false));
    EXPECT_EQ(besuchteZeilen(raum), std::vector<int>{7});
}

TEST_F(ControllerTest, BegrenzeAufDatenOutsideAPartialCheckCutsTheUsbToTheFieldsForm) {
    meta.felder["U"].pfad = "/G/U";
    meta.felder["U"].maxUsb = 9;
    // Form G holds USB 2, another form USB 5: a template on G stops at 2.
    store().speichereWert(RtInternalIdentifier("U", {1, 1}, 2), "x", "x");
    store().speichereWert(RtInternalIdentifier("A", {1, 1}, 5), "y", "y");
    RtIdentifierTemplateBuilder builder;
    const RtIdentifierTemplate vorlage =
        builder.setName("U").setKind(1).setFirstIndexRange(1, 9).addIndex(1).addIndex(1).build();
    TemplateIndexSpace raum(vorlage, zustand());
    EXPECT_TRUE(ctx().begrenzeAufDaten(raum, false));
    EXPECT_EQ(raum.getInterval().getBis()[0], 2);
    TemplateIndexSpace teil(vorlage, zustand());
    EXPECT_TRUE(ctx().begrenzeAufDaten(teil, true));
    EXPECT_EQ(teil.getInterval().getBis()[0], 5);
}

TEST_F(ControllerTest, BelegungsStatusOfAWrongFieldIsNotEvaluableEitherWay) {
    setze("A", 1, "100");
    falsch("A", 1);
    EXPECT_EQ(ctx().belegungsStatus(occ("A", 1), false), RuntimeController::NICHT_AUSWERTBAR);
    EXPECT_EQ(ctx().belegungsStatus(occ("A", 1), true), RuntimeController::NICHT_AUSWERTBAR);
    setze("B", 1, "1");
    EXPECT_EQ(ctx().belegungsStatus(occ("B", 1), true), RuntimeController::BELEGT);
    EXPECT_EQ(ctx().belegungsStatus(occ("C", 1), true), RuntimeController::LEER);
}

TEST_F(ControllerTest, StrictStatusRefusesGroupsAroundWrongFieldsOnlyWithoutUniqueNames) {
    falsch("A", 1);
    const RtInternalIdentifier gruppe("/F", {1}, ReservierterIndex::KEIN_USB);
    ASSERT_TRUE(store().istFalschMarkiert(gruppe, true));
    EXPECT_EQ(ctx().belegungsStatus(gruppe, true), RuntimeController::LEER);
    Lauf ohneEindeutige;
    ohneEindeutige.meta.feldnamenEindeutig = false;
    ohneEindeutige.falsch("A", 1);
    EXPECT_EQ(ohneEindeutige.ctx().belegungsStatus(gruppe, false), RuntimeController::LEER);
    EXPECT_EQ(ohneEindeutige.ctx().belegungsStatus(gruppe, true), RuntimeController::NICHT_AUSWERTBAR);
}

TEST_F(ControllerTest, PruefeUsbIndexFelderReportsTheRuleAsNotEvaluated) {
    EXPECT_TRUE(ctx().pruefeUsbIndexFelder());
    EXPECT_TRUE(ctx().nichtAusgewertet.empty());

    Lauf lauf;
    lauf.meta.usbIndexFelder = {"UI"};
    lauf.meta.felder["U"] = {"/G/U", nullptr, {1, 1}, 1, 5};
    // A USB for which no index value was delivered gets a number of its own.
    lauf.store().interneNummer(RtInternalIdentifier("U", {1, 1}, 3));
    EXPECT_FALSE(lauf.ctx().pruefeUsbIndexFelder());
    EXPECT_EQ(lauf.ctx().nichtAusgewertet,
              std::vector<std::string>{
                  "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind."});
}

TEST_F(ControllerTest, BereiteTeilpruefungVorClearsTheDimensionsTheChangedFieldFixes) {
    meta.felder["U"] = {"/G/U", nullptr, {3, 99}, 99, 5};
    store().setRelevanteFelder({occ("A", 5), RtInternalIdentifier("U", {2, 0}, 1)});
    EXPECT_FALSE(ctx().istTeilpruefung());
    ctx().bereiteTeilpruefungVor();
    // Bit 0 USB (U has a USB), bit 1 instance (U's instance 2 of 3), bit 2 row (A's row 5).
    EXPECT_EQ(ctx().getTeilpruefungsMaske(), (DimensionMaske{false, false, false}));
    EXPECT_TRUE(store().istTeilpruefung());
    EXPECT_TRUE(ctx().istTeilpruefung());

    Lauf lauf;
    lauf.store().setRelevanteFelder({occ("A", 0)});
    lauf.ctx().bereiteTeilpruefungVor();
    EXPECT_EQ(lauf.ctx().getTeilpruefungsMaske(), (DimensionMaske{true, true, true}));
}

TEST_F(ControllerTest, TimingReadsNoClockAndWritesNothingWithTracingOff) {
    const ValidationLogger::Startzeit start = ctx().getStartzeit();
    EXPECT_TRUE(start.is_special());
    ctx().protokolliereRegeldauer("USt_30070", 1, start);
    EXPECT_TRUE(logger.zeilen.empty());

    logger.traceAn = true;
    const ValidationLogger::Startzeit mitTrace = ctx().getStartzeit();
    EXPECT_FALSE(mitTrace.is_special());
    ctx().protokolliereRegeldauer("USt_30070", 1, mitTrace);
    ASSERT_EQ(logger.zeilen.size(), 1u);
    EXPECT_EQ(logger.zeilen[0].rfind("TRACE USt_30070: ", 0), 0u);
    EXPECT_NE(logger.zeilen[0].find(" microsec"), std::string::npos);
}

TEST_F(ControllerTest, ExtentOfTheDataComesFromTheStore) {
    setze("A", 4, "x", 2);
    EXPECT_EQ(ctx().getMaxZeile(), 4);
    EXPECT_EQ(ctx().getMaxIndex(0), 2);
    EXPECT_EQ(ctx().getMaxIndex(5), 1);
    EXPECT_EQ(ctx().getMaxUsb(), 0);
}

TEST_F(ControllerTest, ErzeugeInternalIdentifierRefusesRepeatableTemplates) {
    EXPECT_EQ(ctx().erzeugeInternalIdentifier(zustand(7), feld("A", -1)), occ("A", 7));
    EXPECT_THROW(ctx().erzeugeInternalIdentifier(zustand(), zeilen("A", 1, 9)), std::invalid_argument);
}

// What the presence and value operators answer for one template.
struct Antworten {
    BedingungsErgebnis alleBelegt, alleLeer, einerBelegt, teilweiseBelegt;
    bool nichtAuswertbar, leer;
    std::string wert;
    bool summeNichtAuswertbar;
    std::string summe;

    friend bool operator==(const Antworten&, const Antworten&) = default;
};

Antworten antworten(RuntimeController& c, const RtIdentifierTemplate& vorlage) {
    const TemplateListe liste{vorlage};
    const IterationState s = Lauf::zustand();
    const QOVString text = c.getStringWert(s, vorlage);
    const QOVRationalNumber summe = c.summe(s, liste);
    return {c.alleBelegt(s, liste),
            c.alleLeer(s, liste),
            c.einerBelegt(s, liste),
            c.teilweiseBelegt(s, liste),
            text.istNichtAuswertbar(),
            text.istLeer(),
            text.getWert(),
            summe.istNichtAuswertbar(),
            summe.getWert().toBruchString()};
}

RtIdentifierTemplate gruppenVorlage() {
    RtIdentifierTemplateBuilder builder;
    return builder.setName("/F").setKind(2).setFirstIndex(ReservierterIndex::KEIN_USB).addIndex(1).build();
}

// While merging is on, every answer is the one the store gives with merging off, also when asked
// again (then from what was kept), for values, empty values, absent and wrong fields, and the
// strict test of a group around a wrong field, which differs from the plain one.
TEST_F(ControllerTest, KeptAnswersAreTheStoresOnesForEveryKindOfOccurrence) {
    meta.feldnamenEindeutig = false;
    setze("A", 1, "100");
    setze("B", 1, "");
    setze("D", 1, "7");
    falsch("D", 1);
    setze("Z1", 1, "5");
    const std::vector<RtIdentifierTemplate> vorlagen{feld("A"), feld("B"),  feld("C"),
                                                     feld("D"), feld("Z1"), gruppenVorlage()};
    std::vector<Antworten> ohne;
    for (const RtIdentifierTemplate& vorlage : vorlagen)
        ohne.push_back(antworten(ctx(), vorlage));
    // The group reads as empty, but the strict test refuses it.
    ASSERT_TRUE(ohne[5].leer);
    ASSERT_EQ(ohne[5].alleLeer, Bedingung::NICHT_ERFUELLT);
    ctx().setzeVorkommenMerken(true);
    for (int runde = 0; runde < 2; ++runde)
        for (std::size_t i = 0; i < vorlagen.size(); ++i)
            EXPECT_EQ(antworten(ctx(), vorlagen[i]), ohne[i]) << vorlagen[i].getName() << " round " << runde;
    ctx().setzeVorkommenMerken(false);
}

// More templates than the table first holds: each keeps its own answer, and switching off forgets,
// so that a value stored afterwards is read.
TEST_F(ControllerTest, KeptAnswersStayApartBeyondTheFirstTableSizeAndAreForgottenWhenSwitchedOff) {
    std::vector<RtIdentifierTemplate> vorlagen;
    for (int i = 0; i < 700; ++i) {
        const std::string name = "N" + std::to_string(i);
        meta.felder[name].pfad = "/F/" + name;
        setze(name, 1, std::to_string(i));
        vorlagen.push_back(feld(name));
    }
    ctx().setzeVorkommenMerken(true);
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(ctx().getStringWert(zustand(), vorlagen[static_cast<std::size_t>(i)]).getWert(),
                      std::to_string(i));
    const TemplateListe c{feld("C")};
    EXPECT_EQ(ctx().alleBelegt(zustand(), c), Bedingung::NICHT_ERFUELLT);
    ctx().setzeVorkommenMerken(false);
    setze("C", 1, "1");
    ctx().setzeVorkommenMerken(true);
    EXPECT_EQ(ctx().alleBelegt(zustand(), c), Bedingung::ERFUELLT);
    ctx().setzeVorkommenMerken(false);
}

// A template built and dropped while merging is on leaves its answers to no other occurrence, also
// to one built afterwards in the memory its occurrence had (as the next allocation of that size
// mostly is) and asked for without a template.
TEST_F(ControllerTest, KeptAnswersOfADroppedTemplateGoToNoOccurrenceBuiltAfterIt) {
    meta.felder["V"].pfad = "/F/V";
    meta.felder["W"].pfad = "/F/W";
    setze("V", 1, "5");
    ctx().setzeVorkommenMerken(true);
    for (int runde = 0; runde < 4; ++runde) {
        {
            const TemplateListe liste{feld("V")};
            ASSERT_EQ(ctx().alleBelegt(zustand(), liste), Bedingung::ERFUELLT);
        }
        const auto danach = std::make_shared<const RtInternalIdentifier>(occ("W", 1));
        EXPECT_EQ(ctx().belegungsStatus(*danach, false), RuntimeController::LEER) << "round " << runde;
        EXPECT_TRUE(ctx().getStringWert(*danach).istLeer()) << "round " << runde;
    }
    ctx().setzeVorkommenMerken(false);
}

} // namespace
} // namespace vindelrules_39_0::controllertest
