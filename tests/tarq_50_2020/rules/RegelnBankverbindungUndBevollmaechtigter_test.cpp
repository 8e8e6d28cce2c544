// Annex UN, bank details and the authorised representative's address: for every rule the data
// sets that report and the nearest ones that do not, through a real run over the 2020 metadata.
// The IBANs are the published example IBANs of their countries, so the formal check accepts them.
#include "RegelLauf.h"

#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RunDataStore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tarq_50_2020::regel_test {
namespace {

using Wert = std::tuple<std::string, int, std::string>;

// One row of the case table, filled by position. There is no reference date here, so a row that
// expects a formal finding simply adds the count after meldet.
struct Fall {
    const char* name;
    RegelId id;
    Regelrumpf rumpf;
    // Holds only the fields that are filled in; whatever a row leaves out is empty for the rule,
    // and most reporting rows rely on such a gap.
    std::vector<Wert> daten;
    bool meldet;
    // Values refused by the formal check, compared separately from the rule's finding. An account
    // number "Konto" gives 1 here and keeps 30610 silent, although an IBAN is given as well.
    std::size_t formaleBefunde = 0;
};

// Looked up by GoogleTest through the namespace of Fall, so that a failure shows the case name
// instead of raw bytes.
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// The first two letters decide in rule 30612: with CH, SM or MC a missing BIC is reported, with DE
// or CZ it is not.
const Wert IBAN_CH = {"3201001", 1, "CH9300762011623852957"};
const Wert IBAN_SM = {"3201001", 1, "SM86U0322509800000000270100"};
const Wert IBAN_MC = {"3201001", 1, "MC5811222000010123456789030"};
// Needs no BIC, so it serves as the plain account detail in the rows on the bank and the account
// holder.
const Wert IBAN_DE = {"3201001", 1, "DE89370400440532013000"};
// Begins with the letter of "CH", but is Czech.
const Wert IBAN_CZ = {"3201001", 1, "CZ6508000000192000145399"};
// On its own it makes 30612 report the missing IBAN and 30613 the missing bank.
const Wert BIC = {"3201002", 1, "UBSWCHZH80A"};
const Wert KONTONUMMER = {"3200902", 1, "12345678"};
// Besides its own rules it is the neutral filler: in 30612_WederIbanNochBic and 30617_Keines it
// puts a value into the annex without touching a field those rules react to.
const Wert GELDINSTITUT = {"3200901", 1, "Bank in Bern"};
// The box takes "X". The row 30615_KaestchenFormalFalschUndName enters "1" instead, which is
// refused and so does not count as ticked.
const Wert INHABER_IST_UNTERNEHMER = {"3200904", 1, "X"};
// The alternative to the box above: 30614 is content with either of them, 30615 reports when both
// are given.
const Wert INHABER_NAME = {"3200905", 1, "Erika Muster"};
// The representative.
const Wert NAME = {"3201501", 1, "Max Muster"};
// The postcode that goes with the post-office box, and the field on which 30617 reports.
const Wert POSTLEITZAHL = {"3201503", 1, "10115"};
const Wert POSTFACH = {"3201504", 1, "4711"};

// Supplies the members id and rumpf of Fall from one token, so a row cannot pair the id of one
// rule with the body of another. The suffix _UN belongs to the token: RUMPF(USt_30610_UN) gives
// RegelId::USt_30610_UN and regel_USt_30610_UN.
#define RUMPF(id) RegelId::id, &R_tarq_50_2020::regel_##id

// The rows show where similar rules part. The bank alone is enough for 30614 to ask for the
// account holder, while 30613 asks for the bank only with an account number, IBAN or BIC. In 30617
// the box or its postcode demands the other two values: name and box without postcode report, all
// three are silent, and so is the name alone.
const Fall FAELLE[] = {
    // ---- account number or IBAN/BIC ----
    {"30610_KontonummerUndIban", RUMPF(USt_30610_UN), {KONTONUMMER, IBAN_DE}, true},
    {"30610_KontonummerUndBic", RUMPF(USt_30610_UN), {KONTONUMMER, BIC}, true},
    {"30610_KontonummerIbanUndBic", RUMPF(USt_30610_UN), {KONTONUMMER, IBAN_CH, BIC}, true},
    {"30610_NurKontonummer", RUMPF(USt_30610_UN), {KONTONUMMER, GELDINSTITUT}, false},
    {"30610_NurIbanUndBic", RUMPF(USt_30610_UN), {IBAN_CH, BIC}, false},
    {"30610_KontonummerFormalFalschUndIban",
     RUMPF(USt_30610_UN),
     {{"3200902", 1, "Konto"}, IBAN_DE},
     false,
     1},

    // ---- IBAN required; BIC required with an IBAN of Switzerland, San Marino or Monaco ----
    {"30612_BicOhneIban", RUMPF(USt_30612_UN), {BIC}, true},
    {"30612_IbanSchweizOhneBic", RUMPF(USt_30612_UN), {IBAN_CH}, true},
    {"30612_IbanSanMarinoOhneBic", RUMPF(USt_30612_UN), {IBAN_SM}, true},
    {"30612_IbanMonacoOhneBic", RUMPF(USt_30612_UN), {IBAN_MC}, true},
    {"30612_IbanSchweizMitBic", RUMPF(USt_30612_UN), {IBAN_CH, BIC}, false},
    {"30612_IbanDeutschlandOhneBic", RUMPF(USt_30612_UN), {IBAN_DE}, false},
    {"30612_IbanTschechienOhneBic", RUMPF(USt_30612_UN), {IBAN_CZ}, false},
    {"30612_WederIbanNochBic", RUMPF(USt_30612_UN), {GELDINSTITUT}, false},
    // An IBAN the formal check refuses is neither empty nor given.
    {"30612_BicMitNichtAuswertbarerIban", RUMPF(USt_30612_UN), {{"3201001", 1, "CH93"}, BIC}, false, 1},

    // ---- bank ----
    {"30613_IbanOhneGeldinstitut", RUMPF(USt_30613_UN), {IBAN_DE}, true},
    {"30613_KontonummerOhneGeldinstitut", RUMPF(USt_30613_UN), {KONTONUMMER}, true},
    {"30613_BicOhneGeldinstitut", RUMPF(USt_30613_UN), {BIC}, true},
    {"30613_IbanMitGeldinstitut", RUMPF(USt_30613_UN), {IBAN_DE, GELDINSTITUT}, false},
    {"30613_KeineKontoangaben", RUMPF(USt_30613_UN), {INHABER_NAME}, false},

    // ---- account holder ----
    {"30614_IbanOhneKontoinhaber", RUMPF(USt_30614_UN), {IBAN_DE}, true},
    {"30614_NurGeldinstitutOhneKontoinhaber", RUMPF(USt_30614_UN), {GELDINSTITUT}, true},
    {"30614_IbanInhaberIstUnternehmer", RUMPF(USt_30614_UN), {IBAN_DE, INHABER_IST_UNTERNEHMER}, false},
    {"30614_IbanMitNameDesInhabers", RUMPF(USt_30614_UN), {IBAN_DE, INHABER_NAME}, false},
    {"30614_KeineBankangaben", RUMPF(USt_30614_UN), {NAME}, false},
    {"30615_InhaberIstUnternehmerUndName",
     RUMPF(USt_30615_UN),
     {INHABER_IST_UNTERNEHMER, INHABER_NAME},
     true},
    {"30615_MitAllenBankangaben",
     RUMPF(USt_30615_UN),
     {IBAN_DE, GELDINSTITUT, INHABER_IST_UNTERNEHMER, INHABER_NAME},
     true},
    {"30615_NurInhaberIstUnternehmer", RUMPF(USt_30615_UN), {IBAN_DE, INHABER_IST_UNTERNEHMER}, false},
    {"30615_NurNameDesInhabers", RUMPF(USt_30615_UN), {IBAN_DE, INHABER_NAME}, false},
    {"30615_KaestchenFormalFalschUndName",
     RUMPF(USt_30615_UN),
     {{"3200904", 1, "1"}, INHABER_NAME},
     false,
     1},

    // ---- the representative: house number, name and post-office box ----
    {"30616_ZusatzOhneHausnummer", RUMPF(USt_30616_UN), {{"3201303", 1, "a"}}, true},
    {"30616_ZusatzMitHausnummer", RUMPF(USt_30616_UN), {{"3201303", 1, "a"}, {"3201302", 1, "7"}}, false},
    {"30616_HausnummerOhneZusatz", RUMPF(USt_30616_UN), {{"3201302", 1, "7"}}, false},
    {"30617_NurPostfach", RUMPF(USt_30617_UN), {POSTFACH}, true},
    {"30617_NurPostleitzahl", RUMPF(USt_30617_UN), {POSTLEITZAHL}, true},
    {"30617_PostfachUndPostleitzahlOhneName", RUMPF(USt_30617_UN), {POSTFACH, POSTLEITZAHL}, true},
    {"30617_NameUndPostfachOhnePostleitzahl", RUMPF(USt_30617_UN), {NAME, POSTFACH}, true},
    {"30617_NamePostfachUndPostleitzahl", RUMPF(USt_30617_UN), {NAME, POSTFACH, POSTLEITZAHL}, false},
    {"30617_NurName", RUMPF(USt_30617_UN), {NAME}, false},
    {"30617_Keines", RUMPF(USt_30617_UN), {GELDINSTITUT}, false},
};

#undef RUMPF

// Carries no state of its own; each case builds its own RegelLauf, so no data passes from one row
// to the next.
class RegelnBankverbindungUndBevollmaechtigter : public ::testing::TestWithParam<Fall> {};

// Each row runs just its own rule. Other rules that would also apply to the data do not appear,
// which lets the rows stay incomplete: IBAN_DE alone serves 30612, 30613 and 30614.
TEST_P(RegelnBankverbindungUndBevollmaechtigter, MeldetAufSeinemAnkerNurWennDieBedingungGilt) {
    const Fall& fall = GetParam();
    RegelLauf lauf;
    lauf.mit(fall.daten);
    const auto meldungen = lauf.pruefe(fall.rumpf);

    // Compares the whole list, so a row with meldet false also fails on an unexpected finding.
    EXPECT_EQ(meldungen, meldungenVon(fall.id, fall.meldet));
    EXPECT_EQ(lauf.formaleBefunde.size(), fall.formaleBefunde);
}

// The table is defined above and the names come from its rows; two rows with the same name would
// stop the test program at registration.
INSTANTIATE_TEST_SUITE_P(Faelle, RegelnBankverbindungUndBevollmaechtigter, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& p) { return p.param.name; });

// The country codes compare byte for byte: an IBAN stored with a lower-case "ch" (past the formal
// check) is no Swiss IBAN, and a value shorter than two characters has no country code; the same
// value in upper case, stored the same way, is one.
TEST(RegelnBankverbindungUndBevollmaechtigter, LaenderkennungDerIbanNurInGrossbuchstabenUndVollstaendig) {
    // The first two values differ only in the case of the country code, so the first proves that
    // this way of storing reaches the rule and that the silence of the second is due to the lower
    // case. "C" covers a value too short for a comparison of two characters.
    const std::vector<std::pair<std::string, bool>> faelle = {
        {"CH9300762011623852957", true}, {"ch9300762011623852957", false}, {"C", false}};
    for (const auto& fall : faelle) {
        const std::string& iban = fall.first;
        const bool meldet = fall.second;
        RegelLauf lauf;
        // Writes into the run's data store directly instead of using mit, because the formal check
        // would refuse two of the values. The lambda captures iban by reference; that holds
        // because the list outlives the run created in each pass of the loop.
        lauf.vorDenRegeln([&](vindelrules_39_0::MainValidatorController& controller) {
            controller.getDaten()->speichereWert(
                vindelrules_39_0::RtInternalIdentifier("3201001", {1, 1},
                                                       vindelrules_39_0::ReservierterIndex::KEIN_USB),
                iban, iban);
        });
        // No BIC is stored, so a recognised Swiss IBAN must report. Both branches spell out the
        // vector type because a conditional expression cannot deduce one from bare braces. The
        // streamed value tells which pass of the loop failed.
        EXPECT_EQ(lauf.pruefe(&R_tarq_50_2020::regel_USt_30612_UN),
                  meldet ? std::vector<Meldung>{meldungVon(RegelId::USt_30612_UN)} : std::vector<Meldung>{})
            << iban;
    }
}

// The anchors written out: each rule reports on the field its finding names.
TEST(RegelnBankverbindungUndBevollmaechtigter, MeldungenTragenNummerFeldUndText) {
    RegelLauf lauf;
    // One data set that triggers all six rules: account number with BIC (30610), BIC without IBAN
    // (30612), no bank (30613), no account holder (30614), addition without house number (30616),
    // box without name and postcode (30617).
    lauf.mit({KONTONUMMER, BIC, {"3201303", 1, "a"}, POSTFACH});
    // 30615 cannot join this run: it needs the box and the name of the account holder, and either
    // of them would silence 30614.
    const auto meldungen = lauf.pruefe({{&R_tarq_50_2020::regel_USt_30610_UN},
                                        {&R_tarq_50_2020::regel_USt_30612_UN},
                                        {&R_tarq_50_2020::regel_USt_30613_UN},
                                        {&R_tarq_50_2020::regel_USt_30614_UN},
                                        {&R_tarq_50_2020::regel_USt_30616_UN},
                                        {&R_tarq_50_2020::regel_USt_30617_UN}});
    // In the order of the calls above. Adjacent literals are joined without a separator, so the
    // blank at the end of a piece belongs to the compared text.
    const std::vector<Meldung> erwartet = {
        {false,
         "30610",
         "/UN/Allg/Bank/3200902",
         {1, 1},
         "Bei der Bankverbindung kann entweder die Angabe von Kontonummer oder IBAN/BIC verwendet werden, "
         "die "
         "gleichzeitige Angabe ist nicht erlaubt."},
        {false,
         "30612",
         "/UN/Allg/Bank/3201001",
         {1, 1},
         "Bei der Angabe der Bankverbindung im SEPA-Format ist die Angabe der IBAN erforderlich. Bei Angabe "
         "einer "
         "IBAN aus der Schweiz, San Marino oder Monaco ist zudem die Angabe des BIC erforderlich."},
        {false,
         "30613",
         "/UN/Allg/Bank/3200901",
         {1, 1},
         "Bei den Bankverbindungsdaten fehlt die Angabe des Geldinstituts."},
        {false,
         "30614",
         "/UN/Allg/Bank/3200904",
         {1, 1},
         "Bei den Bankverbindungsdaten fehlt die Angabe des Kontoinhabers."},
        {false,
         "30616",
         "/UN/Allg/Vollm/3201302",
         {1, 1},
         "Es wurde ein Hausnummerzusatz angegeben, jedoch keine Hausnummer."},
        {false,
         "30617",
         "/UN/Allg/Vollm/3201503",
         {1, 1},
         "Der Name, das Postfach und die zugehörige Postleitzahl müssen immer gemeinsam angegeben werden."},
    };
    EXPECT_EQ(meldungen, erwartet);
}

// 30615 writes out its text as well; it shares its anchor with 30614.
TEST(RegelnBankverbindungUndBevollmaechtigter, KontoinhaberDoppeltMeldungText) {
    // The temporary run lives until the end of this statement; meldungen is a value of its own and
    // stays valid afterwards.
    const auto meldungen =
        RegelLauf().mit({INHABER_IST_UNTERNEHMER, INHABER_NAME}).pruefe(&R_tarq_50_2020::regel_USt_30615_UN);
    // The finding names the box 3200904, not the field of the deviating name, although both are
    // filled.
    const std::vector<Meldung> erwartet = {
        {false,
         "30615",
         "/UN/Allg/Bank/3200904",
         {1, 1},
         "Es wurde erklärt, dass der Kontoinhaber der Unternehmer laut den allgemeinen Angaben auf dem "
         "Hauptvordruck der Umsatzsteuer (Vordruck USt 2 A) ist, es wurde jedoch gleichzeitig ein "
         "abweichender "
         "Name des Kontoinhabers angegeben."}};
    EXPECT_EQ(meldungen, erwartet);
}

} // namespace
} // namespace tarq_50_2020::regel_test
