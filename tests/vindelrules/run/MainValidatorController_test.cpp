/*
 * Drives one MainValidatorController over a small run and checks its placeholder texts, findings,
 * exceptions and log lines. The fixture first sends values through the formal check, then builds
 * the controller on the same data, logger, mode, metadata and command. Tests reach that shared
 * state through lauf and change it in place before they call a reporting method. A rule has to be
 * named before meldeFehler, whose findings carry the path and kind named last.
 */
#include "ValidationCommandTestbasis.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/run/MainValidatorController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// Each array ends with nullptr. ENUM_KATEGORIE_WERTE runs parallel to this one, so position links
// them: B is second here, and its Kurz text is the second entry there, Beta. A value added here
// needs its partner at the same place.
const char* const ENUM_WERTE[] = {"A", "B", nullptr};
const char* const ENUM_KATEGORIEN[] = {"Kurz", nullptr};
const char* const ENUM_KATEGORIE_WERTE[] = {"Alpha", "Beta", nullptr};
const FormatDatenEnumeration ENUMERATION{"falsch",        ENUM_WERTE,           nullptr,
                                         ENUM_KATEGORIEN, ENUM_KATEGORIE_WERTE, "A"};

// Application condition whose outcome a test picks through art. Inside this unnamed namespace the
// name hides vindelrules_39_0::Bedingung, which is why the test that needs the answer type of
// alleBelegt qualifies it from the global scope.
class Bedingung : public IApplikationsBed {
public:
    enum Art { WAHR, FALSCH, WIRFT } art = WAHR;
    mutable IdentifierMenge formalFalsche;
    bool istErfuellt(const IDaten*, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge& falsch,
                     ILogger*) const override {
        // Recorded before the throw, so a call that ends in WIRFT leaves its set behind too.
        formalFalsche = falsch;
        if (art == WIRFT)
            throw std::runtime_error("boom");
        return art == WAHR;
    }
};

// A controller over a run whose formal check has taken the data.
class MainValidatorControllerTest : public ::testing::Test {
protected:
    // Declared before controller and so destroyed after it: the controller holds plain pointers
    // into this run.
    Lauf lauf;
    FormatDefinitionString enumeration{ENUMERATION};
    Bedingung bedingung;
    std::unique_ptr<MainValidatorController> controller;

    void SetUp() override {
        lauf.modul.meta.feld("5000001", "/UWb6K/Vtgj/5720890", {1, 1}, ReservierterIndex::KEIN_USB,
                             &enumeration);
        // The delivered USBs 3 and 7 of 9000001 become the internal numbers 1 and 2, so USB 2 in a
        // state means the delivered 7. The formal check refuses the value 1x of 3011101, which
        // makes it the one formally wrong occurrence.
        lauf.daten.mit("3001401", {1, 1}, "Anna")
            .mit("3001401", {1, 2}, "Bert")
            .mit("5000001", {1, 1}, "B")
            .mit("9000001", {1, 1}, "a", 3)
            .mit("9000001", {1, 1}, "b", 7)
            .mit("3011101", {1, 1}, "1x");
        lauf.bedingungen["Bed"] = &bedingung;
        lauf.modus.pruefungsart = Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG;
        lauf.checkAll();
        // Drops what the formal check reported, so tests can count their own findings from 0.
        lauf.ergebnis.befunde.clear();
        ValidationCommand& cmd = *lauf.command;
        controller = std::make_unique<MainValidatorController>(
            &lauf.ergebnis, &cmd.getDaten(), &cmd.getLogger(), &cmd.getModus(), &lauf.modul.meta, &cmd);
        // The second argument is the rule kind: with 0 meldeFehler reports an error, with 1 a
        // hint. The path is also the key under which tests enter referenced fields in the
        // metadata.
        controller->setzeRegel("/FV/Unternehmer/USt_2020_31000_FV", 0, false);
    }
    // Builds the state from plain numbers: first the internal USB, or -2 for none, then the
    // indices counted from 0. In {-2, 1, 7} index 0 is 1 and index 1 is 7.
    std::string platzhalter(std::vector<long> zustand, const std::string& meldung) const {
        return controller->ersetzePlatzhalter(IterationState(std::move(zustand)), meldung);
    }
};

// A leading # reads the state, a bare field reference gives its full path still between dollar
// signs, and .Wert or ->Kurz gives the stored value or its category text. An index e comes from
// the state: $#3001401@-2@1@e$ at row 5 gives 5, although that row holds no value.
TEST_F(MainValidatorControllerTest, ResolvesThePlaceholdersOfAMessage) {
    struct Fall {
        std::vector<long> zustand;
        const char* meldung;
        const char* erwartet;
    };
    // Arithmetic stops at 0 and gives ? where a number does not fit. With index 1 at 7, $#1-1$ is
    // 6, $#1-9223372036854775807$ would be negative and becomes 0, and $#1+9223372036854775807$
    // overflows and becomes ?. Blanks inside the dollar signs are ignored, and an unoccupied field
    // yields an empty text.
    const Fall faelle[] = {
        {{-2, 1, 7}, "ohne Platzhalter", "ohne Platzhalter"},
        {{-2, 1, 7}, "a$$b", "a$b"},
        {{-2, 1, 7}, "Zeile $#1$", "Zeile 7"},
        {{-2, 1, 7}, "$#1-1$ $#1+2$ $ #1-1 $", "6 9 6"},
        {{-2, 1, 1}, "$#1-2$", "0"},
        {{-2, 2, 7}, "$#0$", "2"},
        {{-2, 2, 1}, "$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
        {{-2, 1, 1}, "$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {{2, 1, 1}, "USB $#Usb$", "USB 7"},
        {{-2, 1, 5}, "$#3001401@-2@1@e$", "5"},
        {{-2, 1, 1}, "$3001401@-2@1@1$", "$/FV/Unternehmer/3001401[1,1]$"},
        {{-2, 1, 2}, "$3001401@-2@1@e$", "$/FV/Unternehmer/3001401[1,2]$"},
        {{-2, 1, 2}, "$3001401@-2@1@e.Wert$", "Bert"},
        {{-2, 1, 1}, "[$3001501@-2@1@1.Wert$]", "[]"},
        {{-2, 1, 1}, "$5000001@-2@1@1->Kurz$", "Beta"},
        {{-2, 1, 1}, "$index(5000001)->Kurz$", "Beta"},
        {{-2, 1, 1}, "$index(5000001).Wert$", "B"},
        {{-2, 1, 1}, "$index(3001501).Wert$", ""},
        // The index value stands in row 1, whatever row the state is at.
        {{-2, 1, 2}, "$index(3001401).Wert$", "Anna"},
        {{-2, 1, 2}, "$#3001401@-2@1@e$", "2"},
        // Placeholders that point outside the state.
        {{-2, 1, 7}, "$#5$ $#-3$", "? ?"},
        {{-2, 3, 1}, "$#LfdNr.AnlageNBez$", "?"},
        {{}, "$#Usb$ $#1-1$ $#LfdNr.AnlageNBez$", "? ? ?"},
        {{-2, 1}, "$3001401@-2@1@e$ $#3001401@-2@1@e$", "? ?"},
        {{-2, 1, 7}, "$#1-99999999999999999999$ $#1+9223372036854775807$", "? ?"},
        {{-2, 1, 7}, "$#1-9223372036854775807$", "0"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(platzhalter(fall.zustand, fall.meldung), fall.erwartet) << fall.meldung;
}

// A well-formed placeholder that points outside the state becomes ?, but one that cannot be read
// as a reference throws. The lone dollar sign in 50$ Prozent belongs to the second kind, so
// message texts have to double a literal one.
TEST_F(MainValidatorControllerTest, ATokenThatIsNoFieldReferenceIsAnEvaluationError) {
    for (const char* meldung : {"50$ Prozent", "$unbekannt@-2@1@1$", "$3001401@x$", "$index(3001401$", "$ $"})
        EXPECT_THROW(platzhalter({-2, 1, 1}, meldung), std::runtime_error) << meldung;
}

// Field references are parsed once per process: a reference that does not parse is not kept and
// fails again, and a kept one is resolved afresh at every state.
TEST_F(MainValidatorControllerTest, AReferenceResolvesTheSameOnEveryUse) {
    // The second pass meets whatever the first left behind. If a failed parse were kept, the throw
    // would vanish there; if a resolved row were kept, Bert would come out as Anna.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        EXPECT_THROW(platzhalter({-2, 1, 1}, "$3001401@-2@y@1$"), std::runtime_error) << durchgang;
        EXPECT_EQ(platzhalter({-2, 1, 1}, "$3001401@-2@1@e.Wert$"), "Anna") << durchgang;
        EXPECT_EQ(platzhalter({-2, 1, 2}, "$3001401@-2@1@e.Wert$"), "Bert") << durchgang;
        EXPECT_EQ(platzhalter({-2, 1, 9}, "$#3001401@-2@1@e$"), "9") << durchgang;
    }
}

// The rule named last stays in force until another is named. The anchor takes its row from the
// state, so {-2, 1, 4} puts 4 both into the field's indices and into the text at $#1$.
TEST_F(MainValidatorControllerTest, ReportsErrorsAndHintsByRuleKindOnTheAnchorOccurrence) {
    controller->meldeFehler("3001501", IterationState({-2, 1, 4}), "31000", "Zeile $#1$");
    controller->setzeRegel("/USt2A/Allg/USt_30105", 1, false);
    controller->meldeFehler("3005004", IterationState({-2, 1, 1}), "30105", "Hinweis");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 2u);
    const Befund& fehler = lauf.ergebnis.befunde[0];
    EXPECT_TRUE(fehler.istFehler);
    EXPECT_EQ(fehler.regel, "/FV/Unternehmer/USt_2020_31000_FV");
    EXPECT_EQ(fehler.id, "31000");
    EXPECT_EQ(fehler.text, "Zeile 4");
    EXPECT_EQ(fehler.kategorie, 1);
    EXPECT_EQ(fehler.feld, RtExternalIdentifier("/FV/Unternehmer/3001501", {1, 4}, -2));
    EXPECT_FALSE(lauf.ergebnis.befunde[1].istFehler);
    EXPECT_EQ(lauf.ergebnis.befunde[1].regel, "/USt2A/Allg/USt_30105");
}

// A path named by reference is reported as it stands; naming the next rule by a copied text
// leaves the earlier caller's text alone and reports the copy.
TEST_F(MainValidatorControllerTest, ARuleNamedByReferenceOrByCopyReportsItsOwnPath) {
    std::string festerPfad = "/USt2A/Allg/USt_30105";
    controller->setzeRegelMitFestemPfad(festerPfad, 1, false);
    controller->meldeFehler("3005004", IterationState({-2, 1, 1}), "30105", "Hinweis");
    {
        // This string dies with the block, before the next report needs the path, so only a copy
        // held by the controller can still supply it.
        const std::string kopiert = "/FV/Unternehmer/USt_2020_31001_FV";
        controller->setzeRegel(kopiert, 0, false);
    }
    controller->meldeFehler("3001501", IterationState({-2, 1, 1}), "31001", "Fehler");
    controller->setzeRegelMitFestemPfad(festerPfad, 1, false);
    controller->meldeFehler("3005004", IterationState({-2, 1, 1}), "30105", "Hinweis");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 3u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].regel, "/USt2A/Allg/USt_30105");
    EXPECT_FALSE(lauf.ergebnis.befunde[0].istFehler);
    EXPECT_EQ(lauf.ergebnis.befunde[1].regel, "/FV/Unternehmer/USt_2020_31001_FV");
    EXPECT_TRUE(lauf.ergebnis.befunde[1].istFehler);
    EXPECT_EQ(lauf.ergebnis.befunde[2].regel, "/USt2A/Allg/USt_30105");
    EXPECT_EQ(festerPfad, "/USt2A/Allg/USt_30105");
    EXPECT_EQ(controller->getRegelPfad(), "/USt2A/Allg/USt_30105");
}

TEST_F(MainValidatorControllerTest, AFindingNamesTheDeliveredUsbNumber) {
    controller->meldeFehler("9000001", IterationState({2, 1, 1}), "1", "x");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].feld, RtExternalIdentifier("/USB/Feld/9000001", {1, 1}, 7));
}

TEST_F(MainValidatorControllerTest, ReferencedFieldsAreExpandedAtTheState) {
    // An index of -1 is filled from the same position of the state: at {-2, 1, 4} the entry {1,
    // -1} becomes {1, 4}. The last index of the longer entry has no counterpart there, so it
    // becomes -5 and is counted in unbestimmt.
    lauf.modul.meta.referenzen["/FV/Unternehmer/USt_2020_31000_FV"] = {
        RtInternalIdentifier("3001401", {1, -1}, -2),
        RtInternalIdentifier("3001501", {1, -1, -1}, -2),
    };
    controller->meldeFehler("3001501", IterationState({-2, 1, 4}), "31000", "x");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    const Befund& befund = lauf.ergebnis.befunde[0];
    ASSERT_EQ(befund.referenzen.size(), 2u);
    EXPECT_NE(std::find(befund.referenzen.begin(), befund.referenzen.end(),
                        RtExternalIdentifier("/FV/Unternehmer/3001401", {1, 4}, -2)),
              befund.referenzen.end());
    // The third index lies outside the state: it cannot be determined.
    EXPECT_NE(std::find(befund.referenzen.begin(), befund.referenzen.end(),
                        RtExternalIdentifier("/FV/Unternehmer/3001501", {1, 4, -5}, -2)),
              befund.referenzen.end());
    EXPECT_EQ(befund.unbestimmt, 1u);
}

TEST_F(MainValidatorControllerTest, AReferencedFieldIsListedOnceWhenTwoReferencesNameIt) {
    // At row 1 both references name the same occurrence.
    lauf.modul.meta.referenzen["/FV/Unternehmer/USt_2020_31000_FV"] = {
        RtInternalIdentifier("3001401", {1, -1}, -2),
        RtInternalIdentifier("3001401", {1, 1}, -2),
        RtInternalIdentifier("3001501", {1, -1}, -2),
    };
    // Row 1 makes {1, -1} expand to {1, 1}, equal to the second entry. At row 4 it would give {1,
    // 4} and both would be listed, so duplicates show only after expansion.
    controller->meldeFehler("3001501", IterationState({-2, 1, 1}), "31000", "x");
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    const Befund& befund = lauf.ergebnis.befunde[0];
    ASSERT_EQ(befund.referenzen.size(), 2u);
    EXPECT_EQ(std::count(befund.referenzen.begin(), befund.referenzen.end(),
                         RtExternalIdentifier("/FV/Unternehmer/3001401", {1, 1}, -2)),
              1);
}

// A sink that reads no referenced fields gets the same findings without them, and a reference
// that cannot be resolved fails the finding for it as for a sink that reads them.
TEST_F(MainValidatorControllerTest, ASinkWithoutReferencesGetsTheSameFindingsAndFailures) {
    lauf.modul.meta.referenzen["/FV/Unternehmer/USt_2020_31000_FV"] = {
        RtInternalIdentifier("3001401", {1, -1}, -2),
        RtInternalIdentifier("9000001", {1, 1}, -1),
        RtInternalIdentifier("3001501", {1, -1, -1}, -2),
    };
    struct Ausgang {
        bool geworfen = false;
        std::vector<Befund> befunde;
    };
    // Findings are cleared before the report and copied after the catch, so a report that throws
    // also shows whether the sink had received anything by then.
    const auto melde = [&](bool lesen, const IterationState& zustand) {
        lauf.ergebnis.befunde.clear();
        lauf.ergebnis.referenzenLesen = lesen;
        Ausgang ausgang;
        try {
            controller->meldeFehler("3001501", zustand, "31000", "x");
        } catch (const std::exception&) {
            ausgang.geworfen = true;
        }
        ausgang.befunde = lauf.ergebnis.befunde;
        return ausgang;
    };
    // USB 2 was delivered as 7; USB 5 was not delivered at all.
    for (const IterationState& zustand :
         {IterationState({-2, 1, 4}), IterationState({2, 1, 1}), IterationState({5, 1, 1})}) {
        const Ausgang mit = melde(true, zustand);
        const Ausgang ohne = melde(false, zustand);
        EXPECT_EQ(ohne.geworfen, mit.geworfen);
        ASSERT_EQ(ohne.befunde.size(), mit.befunde.size());
        for (std::size_t i = 0; i < mit.befunde.size(); ++i) {
            EXPECT_EQ(ohne.befunde[i].feld, mit.befunde[i].feld);
            EXPECT_EQ(ohne.befunde[i].text, mit.befunde[i].text);
            EXPECT_EQ(ohne.befunde[i].id, mit.befunde[i].id);
            EXPECT_TRUE(ohne.befunde[i].referenzen.empty());
            EXPECT_EQ(ohne.befunde[i].unbestimmt, 0u);
        }
    }
    // Without this check the loop would also pass if neither sink were ever given references.
    EXPECT_FALSE(melde(true, IterationState({-2, 1, 4})).befunde.at(0).referenzen.empty());
    // A referenced field the metadata does not know.
    lauf.modul.meta.referenzen["/FV/Unternehmer/USt_2020_31000_FV"].push_back(
        RtInternalIdentifier("0000000", {1, 1}, -2));
    EXPECT_TRUE(melde(true, IterationState({-2, 1, 4})).geworfen);
    // Leaving out the resolution for a sink that does not read references would change which
    // reports fail. The empty list shows that the failure comes before the finding is handed over.
    const Ausgang ohne = melde(false, IterationState({-2, 1, 4}));
    EXPECT_TRUE(ohne.geworfen);
    EXPECT_TRUE(ohne.befunde.empty());
}

// Exception text is taken as it is: treated as a message, $#9$ would turn into ?. For an unknown
// anchor the finding falls back to the bare field name with the indices of the state, whereas
// meldeFehler throws for the same anchor.
TEST_F(MainValidatorControllerTest, AnEvaluationErrorIsReportedLiterallyAndNeverThrowsARuntimeError) {
    controller->meldeAuswertungsfehler("3001501", IterationState({-2, 1, 1}), "31000",
                                       std::runtime_error("Wert $#9$ kaputt"));
    // An anchor the metadata does not know (a fault of generated code) is still reported.
    controller->meldeAuswertungsfehler("0000000", IterationState({-2, 1, 1}), "31000",
                                       std::runtime_error("x"));
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 2u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Wert $#9$ kaputt");
    EXPECT_EQ(lauf.ergebnis.befunde[1].feld, RtExternalIdentifier("0000000", {1, 1}, -2));
    EXPECT_THROW(controller->meldeFehler("0000000", IterationState({-2, 1, 1}), "31000", "x"),
                 std::runtime_error);
}

// Both fallbacks keep the bare field name. An empty state leaves no indices and USB -2, even for
// the known 3001401; otherwise the indices come from the state and its USB is still translated,
// here 2 to 7.
TEST_F(MainValidatorControllerTest, AnEvaluationErrorIsReportedEvenWhereTheAnchorCannotBeResolved) {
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

// The answer is a status, not a truth value: 0 if the condition holds, 2 if it does not. A name
// without a condition and a condition that throws both surface as ValidatorException.
TEST_F(MainValidatorControllerTest, EvaluatesApplicationConditionsByName) {
    const RtInternalIdentifier feld("3001401", {1, 1}, -2);
    EXPECT_EQ(controller->pruefeApplikationsbedingung("Bed", feld), 0);
    // The formally refused 3011101 is handed to the condition.
    EXPECT_EQ(bedingung.formalFalsche.size(), 1u);
    bedingung.art = Bedingung::FALSCH;
    EXPECT_EQ(controller->pruefeApplikationsbedingung("Bed", feld), 2);
    try {
        controller->pruefeApplikationsbedingung("Fehlt", feld);
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(),
                     "Applikationsbedingung 'Fehlt' für Regel '/FV/Unternehmer/USt_2020_31000_FV' fehlt");
        EXPECT_EQ(e.getAnwendung(), "VindelErklaerung");
        EXPECT_EQ(e.getVersion(), "2020");
        EXPECT_EQ(e.getDatenart(), "USt");
    }
    bedingung.art = Bedingung::WIRFT;
    const std::string text = "Applikationsbedingung 'Bed' in Regel '/FV/Unternehmer/USt_2020_31000_FV' wirft "
                             "Exception: 'boom'.";
    try {
        controller->pruefeApplikationsbedingung("Bed", feld);
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_EQ(e.what(), text);
    }
    EXPECT_TRUE(lauf.logger.hat("error", text));
}

// Besides adding a finding, filed under formalePruefung and not under the rule set in SetUp, the
// call marks the occurrence, which moves its status from 0 to 2.
TEST_F(MainValidatorControllerTest, AFormalErrorOfARuntimeCallerIsReportedAndMarksTheOccurrence) {
    const RtInternalIdentifier feld("3001401", {1, 2}, -2);
    EXPECT_EQ(controller->belegungsStatus(feld, false), 0);
    controller->meldeFormalfehler("3001401", IterationState({-2, 1, 2}), "feldLeer", 74, 1);
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].regel, "formalePruefung");
    EXPECT_EQ(lauf.ergebnis.befunde[0].id, "feldLeer");
    EXPECT_EQ(lauf.ergebnis.befunde[0].text,
              "Der Wert des Feldes '$/FV/Unternehmer/3001401[1,2]$' darf kein Leerstring sein.");
    EXPECT_EQ(controller->belegungsStatus(feld, false), 2);
}

// The answers kept while merging is on are forgotten when the controller changes the store itself.
TEST_F(MainValidatorControllerTest, AFormalErrorForgetsWhatTheControllerKeptOfTheOccurrence) {
    RtIdentifierTemplateBuilder builder;
    const TemplateListe liste{
        builder.setName("3001401").setKind(1).setFirstIndex(-2).addIndex(1).addIndex(2).build()};
    controller->setzeVorkommenMerken(true);
    // Both answers have to be asked for before the error is reported, since asking is what makes
    // the controller keep them. The template has constant indices, so it names row 2, Bert,
    // although the state is at row 1.
    EXPECT_EQ(controller->alleBelegt(IterationState({-2, 1, 1}), liste),
              ::vindelrules_39_0::Bedingung::ERFUELLT);
    EXPECT_EQ(controller->getStringWert(IterationState({-2, 1, 1}), liste[0]).getWert(), "Bert");
    controller->meldeFormalfehler("3001401", IterationState({-2, 1, 2}), "feldLeer", 74, 1);
    EXPECT_EQ(controller->alleBelegt(IterationState({-2, 1, 1}), liste),
              ::vindelrules_39_0::Bedingung::NICHT_ERFUELLT);
    EXPECT_TRUE(controller->getStringWert(IterationState({-2, 1, 1}), liste[0]).istNichtAuswertbar());
    controller->setzeVorkommenMerken(false);
}

// The first two log lines take the rule path from the controller, the third the name passed in.
// The reason is appended as it stands, so the caller supplies its full stop.
TEST_F(MainValidatorControllerTest, WithTracingOnTheFiringAndTheSkippedRuleAreLogged) {
    lauf.logger.traceAn = true;
    controller->meldeFehler("3001501", IterationState({-2, 1, 4}), "31000", "x");
    controller->regelNichtAusgewertet("Grund.");
    controller->protokolliereRegelpruefung("USt_30070");
    EXPECT_TRUE(lauf.logger.hat(
        "info", "Regel '/FV/Unternehmer/USt_2020_31000_FV' feuert fuer '/FV/Unternehmer/3001501[1,4]'"));
    EXPECT_TRUE(
        lauf.logger.hat("info", "Regel </FV/Unternehmer/USt_2020_31000_FV> wird nicht ausgewertet. Grund."));
    EXPECT_TRUE(lauf.logger.hat("trace", "Regel 'USt_30070' wird geprueft."));
}

} // namespace
} // namespace vindelrules_39_0
