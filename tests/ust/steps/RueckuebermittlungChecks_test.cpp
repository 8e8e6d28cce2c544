/*
 * Runs the two return-transmission steps against a block and compares what they answer.
 * CheckRueckuebermittlung applies form rules to the header fields and adds a record for each rule
 * that fails, whereas CheckSchluesselRueckuebermittlung hands the key to the host and answers with
 * a code and log lines, without records. Each test takes a block from einBlock(), changes a few
 * header fields, calls process() and looks at the code, the record ids or the log. Answers of the
 * fake host have to be set before process() runs, because they steer the key check.
 */
#include "ust/steps/RueckuebermittlungChecks.h"

#include "StepTestbasis.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarq::qov2::test {
namespace {

struct RueckFall {
    // Doubles as the suffix of the GoogleTest test name, so it must be unique within the table and
    // consist of letters, digits and underscores.
    const char* name;
    std::string version;
    std::string bescheid;
    std::string art;
    std::string schluessel;
    std::string adresse;
    // Matters for the channel "PK": with bescheid "nein" manufacturer "200" passes, while "201"
    // gets record 10150.
    std::string herstellerId;
    std::string vorgang;
    // Ids in the order in which the rules report them; an empty list also stands for the return
    // code 0.
    std::vector<std::string> fehler;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages; without it the struct would appear as a dump of raw bytes.
void PrintTo(const RueckFall& fall, std::ostream* out) {
    *out << fall.name;
}

// GoogleTest builds a new fixture object for each row, so records collected for one row do not
// show up in the next.
class CheckRueckuebermittlungFaelle : public StepTest, public ::testing::WithParamInterface<RueckFall> {};

TEST_P(CheckRueckuebermittlungFaelle, AddsARecordForEveryFailedRule) {
    const RueckFall& fall = GetParam();
    QOVErklDaten& block = einBlock();
    block.setVersionsnummerDatensatz(fall.version);
    block.setBescheid(fall.bescheid);
    block.setArtRueckuebermittlung(fall.art);
    block.setSchluesselRueckuebermittlung(fall.schluessel);
    block.setAdresseRueckuebermittlung(fall.adresse);
    steuerfall.herstellerId = fall.herstellerId;
    steuerfall.vorgang = fall.vorgang;
    CheckRueckuebermittlung check;
    // The code follows from the list of ids, so a row need not state it: no record means 0, one or
    // more mean 610001002.
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), fall.fehler.empty() ? 0 : 610001002);
    // The vectors are compared element by element, so the order counts too: "ChannelLongerThanTen"
    // must give 10412 before 10150.
    EXPECT_EQ(fehlerIds(), fall.fehler);
}

// One character more than the 2997 that the length rule for the key admits.
const std::string LANGER_SCHLUESSEL(2998, 'A');

// Most rows change one thing against a passing row, so the expected id can be traced to one rule.
// The limits are hit from just above: 2998 characters for the key give 10413, 291 for the address
// give 10414. "INTERNET   X" has 12 characters, and its inner blanks survive trimming, so it
// breaks both the length limit of 10 and the channel rule.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckRueckuebermittlungFaelle,
    ::testing::Values(
        RueckFall{"NoReturnTransmissionVersionOne", "1", "", "", "", "", "100", "send-Auth", {}},
        RueckFall{"AssessmentOverInternet", "2", "ja", "INTERNET", "MFkw", "", "100", "send-Auth", {}},
        RueckFall{"ChannelWithBlanksIsTrimmed", "2", "ja", " INTERNET ", "MFkw", "", "100", "send-Auth", {}},
        RueckFall{"NoSigWithoutKey", "2", "ja", "INTERNET", "", "", "100", "send-NoSig", {"10153"}},
        RueckFall{"EmptyAssessmentFlag", "2", "", "", "", "", "100", "send-Auth", {"10151", "10152"}},
        RueckFall{"UnknownAssessmentFlag", "2", "vielleicht", "", "", "", "100", "send-Auth", {"10152"}},
        RueckFall{"KeyWithoutAssessment", "2", "nein", "", "MFkw", "", "100", "send-Auth", {"10155"}},
        RueckFall{"AddressWithoutAssessment", "2", "nein", "", "", "Postfach", "100", "send-Auth", {"10158"}},
        RueckFall{"WrongChannel", "2", "ja", "POST", "MFkw", "", "100", "send-Auth", {"10150"}},
        RueckFall{"ChannelWithoutAssessment", "2", "nein", "INTERNET", "", "", "100", "send-Auth", {"10150"}},
        RueckFall{"ChannelPkForManufacturer200", "2", "nein", "PK", "", "", "200", "send-Auth", {}},
        RueckFall{"ChannelPkForManufacturer201", "2", "nein", "PK", "", "", "201", "send-Auth", {"10150"}},
        // Too long: the untrimmed text fails its length rule and then the channel rule.
        RueckFall{"ChannelLongerThanTen",
                  "2",
                  "ja",
                  "INTERNET   X",
                  "MFkw",
                  "",
                  "100",
                  "send-Auth",
                  {"10412", "10150"}},
        RueckFall{
            "KeyLongerThan2997", "2", "ja", "INTERNET", LANGER_SCHLUESSEL, "", "100", "send-Auth", {"10413"}},
        RueckFall{"AddressLongerThan290",
                  "2",
                  "ja",
                  "INTERNET",
                  "MFkw",
                  std::string(291, 'a'),
                  "100",
                  "send-Auth",
                  {"10414"}}),
    [](const ::testing::TestParamInfo<RueckFall>& fall) { return std::string(fall.param.name); });

// Beside the record, a failed rule leaves its full German text in the log at level 4; the table
// above looks at the records only.
TEST_F(StepTest, ReturnTransmissionLinesAreLoggedAsErrors) {
    QOVErklDaten& block = einBlock();
    block.setBescheid("ja");
    block.setArtRueckuebermittlung("POST");
    CheckRueckuebermittlung check;
    check.process(&steuerfall, &block, context, ergebnis);
    EXPECT_TRUE(
        log().hat(4, "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> "
                     "nur den Wert \"INTERNET\" enthalten, andernfalls muss es leer sein"));
}

// A DER-encoded public key (SubjectPublicKeyInfo of a P-256 key, made with openssl), in Base64.
const std::string DER_SCHLUESSEL =
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEtug81EqNK8nz+drcNACmZdkSM2AdsW7nUry1rS0bC3ML4t"
    "thU6aatOpEk9Ivk9cYTnqq1/Gh8GODDbWN03UQBA==";

struct SchluesselFall {
    const char* name;
    std::string bescheid;
    std::string schluessel;
    // Without a value the host offers no key check (factory 6).
    std::optional<int> antwort;
    // Expected return of process(), which need not be the host's answer: 610001002 from the host
    // turns into 610001048, while 610001099 comes through unchanged.
    int code;
    // A text that the log holds at this level, or level -1 for none.
    int level;
    std::string zeile;
};

void PrintTo(const SchluesselFall& fall, std::ostream* out) {
    *out << fall.name;
}

// Separate from the fixture above because the rows have another type, and WithParamInterface is
// bound to one parameter type.
class CheckSchluesselFaelle : public StepTest, public ::testing::WithParamInterface<SchluesselFall> {};

TEST_P(CheckSchluesselFaelle, LetsTheHostJudgeThePublicKey) {
    const SchluesselFall& fall = GetParam();
    // An empty optional is passed on as it is, which makes the fake host offer no key check; the
    // step then answers 0 and logs a line at level 3.
    testhost::fakeHost().schluesselAntwort = fall.antwort;
    QOVErklDaten& block = einBlock();
    block.setBescheid(fall.bescheid);
    block.setSchluesselRueckuebermittlung(fall.schluessel);
    CheckSchluesselRueckuebermittlung check;
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), fall.code);
    // Rows with level -1 make no statement about the log, and their empty text is not looked up.
    if (fall.level >= 0) {
        EXPECT_TRUE(log().hat(fall.level, fall.zeile));
    }
    // Holds for refused keys as well: the refusal is told by the code and the log, not by a
    // record.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

const std::string KEIN_SCHLUESSEL =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// The first two rows let the host answer 17, so their expected 0 shows that the host's verdict
// plays no part without an assessment or with a blank key. "NotBase64" does the reverse: the host
// would accept with 0, yet the six characters of "abcdef" are no multiple of 4, so decoding fails
// first and the step answers 610001048.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckSchluesselFaelle,
    ::testing::Values(
        SchluesselFall{"NoAssessment", "nein", DER_SCHLUESSEL, 17, 0, -1, ""},
        SchluesselFall{"NoKey", "ja", "  ", 17, 0, -1, ""},
        SchluesselFall{"AcceptedKey", "ja", DER_SCHLUESSEL, 0, 0, -1, ""},
        SchluesselFall{"KeyWithBlanksIsTrimmed", "ja", " " + DER_SCHLUESSEL + "\n", 0, 0, -1, ""},
        // A refusal with a code that would let the chain go on becomes the module's refusal.
        SchluesselFall{"RefusedWithErrorsFoundCode", "ja", DER_SCHLUESSEL, 610001002, 610001048, 4,
                       KEIN_SCHLUESSEL},
        SchluesselFall{"RefusedWithHintsOnlyCode", "ja", DER_SCHLUESSEL, 610001003, 610001048, 4,
                       KEIN_SCHLUESSEL},
        SchluesselFall{"RefusedWithTheHostsCode", "ja", DER_SCHLUESSEL, 610001099, 610001099, 4,
                       KEIN_SCHLUESSEL},
        SchluesselFall{
            "HostWithoutKeyCheck", "ja", DER_SCHLUESSEL, std::nullopt, 0, 3,
            "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des TARQ-Kerns "
            "nicht geprueft werden"},
        SchluesselFall{"NotBase64", "ja", "abcdef", 0, 610001048, 4,
                       "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen "
                       "Base64-Kodierung vor: Invalid source, size is not a multiple of 4"}),
    [](const ::testing::TestParamInfo<SchluesselFall>& fall) { return std::string(fall.param.name); });

TEST_F(StepTest, HostReceivesTheDecodedKeyBytes) {
    testhost::fakeHost().schluesselAntwort = 0;
    QOVErklDaten& block = einBlock();
    block.setBescheid("ja");
    block.setSchluesselRueckuebermittlung(DER_SCHLUESSEL);
    CheckSchluesselRueckuebermittlung check;
    check.process(&steuerfall, &block, context, ergebnis);
    // ASSERT ends the test at this point if no key arrived, so that element 0 is not read from an
    // empty list.
    ASSERT_EQ(testhost::fakeHost().gepruefteSchluessel.size(), 1u);
    const std::string& bytes = testhost::fakeHost().gepruefteSchluessel[0];
    // An ASN.1 SEQUENCE of 89 content bytes.
    ASSERT_EQ(bytes.size(), 91u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x30);
    // 0x59 is 89, and with the tag byte and this length byte that makes the 91 bytes asserted
    // above.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x59);
}

// A key as short as "12345" is not decoded as Base64 but looked up as a manufacturer id, together
// with the manufacturer id of the filing. The three runs give the property to both ids, then to
// one of them at a time.
TEST_F(StepTest, ShortKeyIsAManufacturerIdThatBothIdsMustHaveTheProperty) {
    QOVErklDaten& block = einBlock();
    block.setBescheid("ja");
    block.setSchluesselRueckuebermittlung("12345");
    steuerfall.herstellerId = "100";
    CheckSchluesselRueckuebermittlung check;

    testhost::fakeHost().herstellerMitSchluessel = std::set<std::string>{"12345", "100"};
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 0);
    // The id from the key is asked for first, then the one of the filing. This is compared before
    // the further runs, which ask the host again.
    EXPECT_EQ(testhost::fakeHost().herstellerIds, (std::vector<std::string>{"12345", "100"}));

    testhost::fakeHost().herstellerMitSchluessel = std::set<std::string>{"12345"};
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610001048);
    // The mirror image of the run before: now the filing's own id has the property and the id in
    // the key lacks it.
    testhost::fakeHost().herstellerMitSchluessel = std::set<std::string>{"100"};
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610001048);
    // One line from each of the two refused runs; the accepted first run wrote none.
    EXPECT_EQ(log().anzahl(KEIN_SCHLUESSEL), 2u);
}

// Here herstellerMitSchluessel is left unset, and the fake host offers no manufacturer interface.
// Unlike a missing key check, which lets the block pass with 0, this ends in a refusal, with the
// reason at level 2 and the usual key text at level 4.
TEST_F(StepTest, ShortKeyWithoutManufacturerObjectIsRefused) {
    QOVErklDaten& block = einBlock();
    block.setBescheid("ja");
    block.setSchluesselRueckuebermittlung("12345");
    CheckSchluesselRueckuebermittlung check;
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610001048);
    EXPECT_TRUE(log().hat(2, "Das Interface 'IHersteller' wird vom vorliegenden TARQ-Kern nicht angeboten"));
    EXPECT_TRUE(log().hat(4, KEIN_SCHLUESSEL));
}

} // namespace
} // namespace tarq::qov2::test
