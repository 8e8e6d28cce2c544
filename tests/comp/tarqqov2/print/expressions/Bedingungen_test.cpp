/*
 * Evaluates print conditions against a prepared print state and compares the boolean they return.
 * A condition takes its input from global variables, set through global(), and from the data set
 * service's current item, set through aktuell(); pruefe() then builds the condition and evaluates
 * it. The state lives as long as the test, so in the longer tests each step builds on the
 * variables and the item left by the step before, and their order matters. Some tests use a state
 * without the service, or an item of the wrong type, to pin down the log line or the exception
 * that follows.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istErstesFeld.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB_hatKennzahl.h"
#include "comp/tarqqov2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "comp/tarqqov2/print/expressions/Bedingung_istFZDoderKEeU.h"
#include "comp/tarqqov2/print/expressions/Bedingung_mitSendAuthVersendet.h"
#include "comp/tarqqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "hostprint/PrintException.h"
#include "hostprint/PrintNames.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

namespace print2 = tarq::print2;
using print2::BaseIntrusivePtr;

namespace {

// A print state over a block with a field with Kennzahl and Sachbereich, one in an
// Untersachbereich and one without either; the test makes one of them the current item.
class BedingungTest : public ::testing::Test {
public:
    // The three fields differ in what the conditions ask for: 3003303 has the Kennzahl 81 and the
    // Sachbereich Umsatz, 3201101 has a Sachbereich but an empty Kennzahl, and 3000601 gets no
    // field description at all. The data are complete before bereitstellen() hands their address
    // to the state.
    void SetUp() override {
        printDaten.setze("/USt2A/Umsatz/3003303", "1");
        printDaten.felder["/USt2A/Umsatz/3003303"] = drucktest::Feld{"Zahl", "", 0, "81", "Umsatz"};
        printDaten.setze("/UN/Vergütung/3201101", "1", {1, 1}, 3);
        printDaten.felder["/UN/Vergütung/3201101"] = drucktest::Feld{"Zahl", "", 0, "", "Vergütung"};
        printDaten.setze("/USt2A/Text/3000601", "X");
        zustand.bereitstellen(&printDaten);
    }
    // Conditions find the item through the service, not through an argument of evaluate(). The
    // default mzi of 0 stands for an item outside a row group; 1 and 2 select its first and second
    // row.
    void aktuell(const std::string& pfad, int mzi = 0) {
        zustand.service->setAktuellesDatenelement(zustand.datenelement(pfad, mzi));
    }
    // A new condition is built for each call, so nothing is carried over from one evaluation to
    // the next except what the print state holds. The parameters have to be set before evaluate(),
    // and an empty map means that none was given.
    template <class Bedingung> bool pruefe(const std::map<std::string, std::string>& parameter = {}) {
        BaseIntrusivePtr<Bedingung> bedingung(new Bedingung());
        bedingung->setParameters(parameter);
        return bedingung->evaluate(zustand.state.get(), nullptr);
    }
    // Setting a name again replaces its value; several tests rely on this to flip one input while
    // the rest stays as it was.
    void global(const std::string& name, const std::string& wert) {
        zustand.global().setStringVariable(name, wert);
    }

    // Must stay above zustand, which keeps working with its address: the state is then destroyed
    // first.
    drucktest::TestPrintDaten printDaten;
    drucktest::Druckzustand zustand;
};

// --- Whether the print is meant for the tax office --------------------------------------------

struct FaFall {
    const char* name;
    const char* betriebsmodus; // null: absent
    const char* dokumentTyp;
    // Without a value the print-mode variable is not set at all, which is a case of its own and
    // not the same as some default number.
    std::optional<int> druckModus;
    const char* signiert; // null: absent
    bool nichtFuerFA;
};

void PrintTo(const FaFall& fall, std::ostream* out) {
    *out << fall.name;
}

// WithParamInterface is used instead of TestWithParam because BedingungTest already derives from
// testing::Test; a second Test base would make the class ambiguous.
class NichtFuerFABestimmtTest : public BedingungTest, public ::testing::WithParamInterface<FaFall> {};

TEST_P(NichtFuerFABestimmtTest, DecidesByOperatingModeDocumentTypePrintModeAndSignature) {
    const FaFall& fall = GetParam();
    // A null leaves the variable absent, while an empty text would set it; the condition can tell
    // the two apart.
    if (fall.betriebsmodus != nullptr) {
        global("export.tarqprint.betriebsmodus", fall.betriebsmodus);
    }
    global("export.dokument.typ", fall.dokumentTyp);
    if (fall.druckModus) {
        zustand.global().setIntVariable(print2::getTARQPRINT2_CONTEXT_PRINT_MODE(), *fall.druckModus);
    }
    if (fall.signiert != nullptr) {
        global("export.steuerfall.istSigniert", fall.signiert);
    }
    EXPECT_EQ(pruefe<print2::Bedingung_nichtFuerFABestimmt>(), fall.nichtFuerFA);
}

// Server mode gives false even for a signed case. For a client in mode 1 the document type
// decides: KE gives true, FZD false. In mode 2 the signature decides: ja gives true, while nein
// and a missing variable both give false. Without an operating mode, a preview comes out as it
// does for the client.
INSTANTIATE_TEST_SUITE_P(Faelle, NichtFuerFABestimmtTest,
                         ::testing::Values(FaFall{"ServerVorschau", "server", "", 1, "ja", false},
                                           FaFall{"ClientVorschau", "client", "KE", 1, nullptr, true},
                                           FaFall{"ClientFZD", "client", "FZD", 1, nullptr, false},
                                           FaFall{"EchtdruckNichtSigniert", "client", "", 2, "nein", false},
                                           FaFall{"EchtdruckSigniert", "client", "", 2, "ja", true},
                                           FaFall{"EchtdruckOhneSignatur", "client", "", 2, nullptr, false},
                                           FaFall{"OhneBetriebsmodus", nullptr, "", 1, nullptr, true},
                                           FaFall{"OhneDruckmodus", "client", "", std::nullopt, "ja", true}),
                         [](const ::testing::TestParamInfo<FaFall>& fall) {
                             return std::string(fall.param.name);
                         });

TEST_F(BedingungTest, MissingOperatingModeAndSignatureAreLogged) {
    // The signature is asked for in live printing, so this mode is needed to get both messages
    // from one evaluation; a preview would not have to reach the second.
    zustand.global().setIntVariable(print2::getTARQPRINT2_CONTEXT_PRINT_MODE(), print2::PRINT_MODE_LIVE);
    drucktest::protokoll().zeilen.clear();
    EXPECT_FALSE(pruefe<print2::Bedingung_nichtFuerFABestimmt>());
    EXPECT_TRUE(
        drucktest::protokoll().enthaelt(4, "Es liegt keine Information ueber den Betriebsmodus vor - wird "
                                           "ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt "
                                           "ist"));
    EXPECT_TRUE(
        drucktest::protokoll().enthaelt(4, "Es liegt keine Information vor, ob der Steuerfall signiert ist - "
                                           "wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA "
                                           "bestimmt ist"));
}

TEST_F(BedingungTest, WithoutTheDataSetServiceAConditionIsFalseAndSaysSo) {
    // The fixture's own state already has the service from SetUp, so a second state is needed that
    // never went through bereitstellen(). For the same reason evaluate() is called directly:
    // pruefe() would use the fixture's state.
    drucktest::Druckzustand ohneService;
    drucktest::protokoll().zeilen.clear();
    BaseIntrusivePtr<print2::Bedingung_hatMZI_1> bedingung(new print2::Bedingung_hatMZI_1());
    EXPECT_FALSE(bedingung->evaluate(ohneService.state.get(), nullptr));
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        4, "Kann Service " + print2::DataSetServiceTARQDataImpl::getDataSetServiceName() +
               " zum Zugriff auf TARQData nicht auffinden - Bedingung wird ignoriert"));
}

// --- Document type ----------------------------------------------------------------------------

struct TypFall {
    const char* name;
    const char* dokumentTyp; // null: absent
    const char* negiert;     // null: no parameter
    bool ergebnis;
};

void PrintTo(const TypFall& fall, std::ostream* out) {
    *out << fall.name;
}

class IstFZDoderKEeUTest : public BedingungTest, public ::testing::WithParamInterface<TypFall> {};

TEST_P(IstFZDoderKEeUTest, TestsTheDocumentTypeAndItsNegation) {
    const TypFall& fall = GetParam();
    if (fall.dokumentTyp != nullptr) {
        global("export.dokument.typ", fall.dokumentTyp);
    }
    // Stays empty when the case has no negiert, so that the condition meets a missing parameter
    // and not an empty one.
    std::map<std::string, std::string> parameter;
    if (fall.negiert != nullptr) {
        parameter["negiert"] = fall.negiert;
    }
    EXPECT_EQ(pruefe<print2::Bedingung_istFZDoderKEeU>(parameter), fall.ergebnis);
}

// FZD, FZDoMStB and KEeU give true, KE and a missing document type give false. The parameter flips
// the result for ja in either case of letters, and nein leaves it alone. Negation also applies to
// a missing type: false without the parameter becomes true with it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IstFZDoderKEeUTest,
    ::testing::Values(TypFall{"KE", "KE", nullptr, false}, TypFall{"KENegiert", "KE", "ja", true},
                      TypFall{"KENegiertGross", "KE", "JA", true}, TypFall{"KEeU", "KEeU", nullptr, true},
                      TypFall{"KEeUNegiert", "KEeU", "ja", false}, TypFall{"FZD", "FZD", nullptr, true},
                      TypFall{"FZDoMStB", "FZDoMStB", nullptr, true},
                      TypFall{"NegiertNein", "FZD", "nein", true}, TypFall{"Ohne", nullptr, nullptr, false},
                      TypFall{"OhneNegiert", nullptr, "ja", true}),
    [](const ::testing::TestParamInfo<TypFall>& fall) { return std::string(fall.param.name); });

// --- Kennzahl, Sachbereich and row groups -----------------------------------------------------

TEST_F(BedingungTest, TheFirstFieldWithKennzahlIsTheOneTheCounterCountsAsFirst) {
    const std::string& zaehler = print2::getContext_KEY_FELDMITKZ_NUMMER();
    aktuell("/USt2A/Umsatz/3003303");
    // The item has its Kennzahl, but the counter is not set yet, and a missing counter does not
    // count as first.
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_istErstesFeld>());
    zustand.global().setIntVariable(zaehler, 1);
    EXPECT_TRUE(pruefe<print2::Bedingung_hatKennzahl_istErstesFeld>());
    zustand.global().setIntVariable(zaehler, 2);
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_istErstesFeld>());
    // The counter goes back to 1 so that the next false can only come from the item without
    // Kennzahl; with 2 left in place the check would prove nothing.
    zustand.global().setIntVariable(zaehler, 1);
    aktuell("/USt2A/Text/3000601");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_istErstesFeld>());
}

TEST_F(BedingungTest, ANewSachbereichStartsWithTheFirstFieldAndWithEveryChange) {
    const std::string& letzter = print2::getContext_KEY_LETZTER_SB();
    aktuell("/USt2A/Umsatz/3003303");
    // No last Sachbereich is remembered yet, and that counts as a change. The two conditions are
    // opposites as long as the item has a Kennzahl, so both are checked after the change of state.
    EXPECT_TRUE(pruefe<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_keinSachbereichswechsel>());
    // Now equal to the item's own Sachbereich, so the change is gone and the opposite condition
    // takes over.
    global(letzter, "Umsatz");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(pruefe<print2::Bedingung_hatKennzahl_keinSachbereichswechsel>());
    global(letzter, "Allgemein");
    EXPECT_TRUE(pruefe<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    // Without Kennzahl neither holds.
    aktuell("/USt2A/Text/3000601");
    // The remembered Sachbereich is still Allgemein, so the missing Kennzahl is what makes the
    // first one false.
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_FALSE(pruefe<print2::Bedingung_hatKennzahl_keinSachbereichswechsel>());
}

TEST_F(BedingungTest, TheFirstRowOfARowGroup) {
    aktuell("/USt2A/Umsatz/3003303", 1);
    EXPECT_TRUE(pruefe<print2::Bedingung_hatMZI_1>());
    // Two requirements meet here: row 1, and a change of Sachbereich, which holds because none is
    // remembered. Once Umsatz is remembered the row alone is no longer enough.
    EXPECT_TRUE(pruefe<print2::Bedingung_hatMZI_1_istSachbereichswechsel>());
    global(print2::getContext_KEY_LETZTER_SB(), "Umsatz");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatMZI_1_istSachbereichswechsel>());
    aktuell("/USt2A/Umsatz/3003303", 2);
    EXPECT_FALSE(pruefe<print2::Bedingung_hatMZI_1>());
    // Same field, but taken outside the row group: an mzi of 0 is not treated as the first row.
    aktuell("/USt2A/Umsatz/3003303");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatMZI_1>());
}

// --- Untersachbereich -------------------------------------------------------------------------

TEST_F(BedingungTest, AnUntersachbereichCountsExceptForTheTaxOfficesDocuments) {
    aktuell("/UN/Vergütung/3201101", 1);
    EXPECT_TRUE(pruefe<print2::Bedingung_hatUSB>());
    // Holds because three things come together: the Untersachbereich, row 1 and no remembered
    // Sachbereich. The condition that asks for a Kennzahl fails on the same item because its
    // Kennzahl is empty.
    EXPECT_TRUE(pruefe<print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>());
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB_hatKennzahl>());
    global("export.dokument.typ", "FZDoMStB");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB>());
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>());
    aktuell("/USt2A/Umsatz/3003303");
    // The type is set back to one that does not block the condition, so the false results below
    // come from the item, which has no Untersachbereich.
    global("export.dokument.typ", "KE");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB>());
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB_hatKennzahl>());
}

TEST_F(BedingungTest, AnItemOfTheWrongKindIsAnIllegalState) {
    // A DataField of the base type with a valid id: the conditions need the derived item type, and
    // the id does not help them.
    print2::DataField::Angaben angaben;
    angaben.kennung = "/UN/Vergütung/3201101";
    zustand.service->setAktuellesDatenelement(
        BaseIntrusivePtr<print2::DataField>(new print2::DataField(angaben)));
    // The instantiations share one signature, so they fit into one table of member pointers.
    // Naming them as BedingungTest members from a test body, which is a derived class, compiles
    // only because the fixture's members are public; protected access would not allow it.
    const std::pair<bool (BedingungTest::*)(const std::map<std::string, std::string>&), const char*>
        faelle[] = {
            {&BedingungTest::pruefe<print2::Bedingung_hatUSB>, "print\\expressions\\Bedingung_hatUSB"},
            {&BedingungTest::pruefe<print2::Bedingung_hatUSB_hatKennzahl>,
             "print\\expressions\\Bedingung_hatUSB_hatKennzahl"},
            {&BedingungTest::pruefe<print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>,
             "print\\expressions\\Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel"},
        };
    // A default argument is not part of a member pointer's type, so the empty parameter map has to
    // be passed explicitly in the call.
    for (const auto& [bedingung, quelle] : faelle) {
        try {
            (this->*bedingung)({});
            // ADD_FAILURE records the miss and goes on, whereas FAIL would return and leave the
            // remaining conditions unchecked.
            ADD_FAILURE() << quelle << ": no exception";
        } catch (const print2::IllegalStateException& e) {
            EXPECT_EQ(e.getMessage(), "DataField scheint nicht vom Typ DataItemDataField zu sein!");
            EXPECT_EQ(e.getSourcePath(), quelle);
        }
    }
    // No current item at all is treated like one of the wrong type: an exception, not a false.
    zustand.service->setAktuellesDatenelement({});
    EXPECT_THROW(pruefe<print2::Bedingung_hatUSB>(), print2::IllegalStateException);
    // Under the tax office's own document type the USB condition decides before it looks at
    // the item.
    global("export.dokument.typ", "FZD");
    EXPECT_FALSE(pruefe<print2::Bedingung_hatUSB>());
}

// --- Transmission -----------------------------------------------------------------------------

TEST_F(BedingungTest, SentWithAuthenticationNeedsTheTransmissionDateAndTheSignature) {
    // The signature alone is not enough; the date added next turns the result, and taking the
    // signature back with nein turns it again while the date stays.
    global("export.steuerfall.istSigniert", "ja");
    EXPECT_FALSE(pruefe<print2::Bedingung_mitSendAuthVersendet>());
    global("export.meta.datenuebermittlung.datum", "24.12.2020");
    EXPECT_TRUE(pruefe<print2::Bedingung_mitSendAuthVersendet>());
    global("export.steuerfall.istSigniert", "nein");
    EXPECT_FALSE(pruefe<print2::Bedingung_mitSendAuthVersendet>());
}

// A plain TEST, because the fixture's SetUp would register the service. Both variables are set as
// for a true result, so the false can only come from the missing service.
TEST(Bedingungen, WithoutDataSetServiceAConditionIsFalse) {
    drucktest::Druckzustand zustand;
    zustand.global().setStringVariable("export.steuerfall.istSigniert", "ja");
    zustand.global().setStringVariable("export.meta.datenuebermittlung.datum", "24.12.2020");
    drucktest::protokoll().zeilen.clear();
    BaseIntrusivePtr<print2::Bedingung_mitSendAuthVersendet> bedingung(
        new print2::Bedingung_mitSendAuthVersendet());
    EXPECT_FALSE(bedingung->evaluate(zustand.state.get(), nullptr));
    // The service name is written out here, while the fixture's test builds it from
    // getDataSetServiceName(); together they pin the name itself.
    EXPECT_TRUE(drucktest::protokoll().enthaelt(4, "Kann Service DataSetServiceTARQData zum Zugriff auf "
                                                   "TARQData nicht auffinden - Bedingung wird ignoriert"));
}

} // namespace
