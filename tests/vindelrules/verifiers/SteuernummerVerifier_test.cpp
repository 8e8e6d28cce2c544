/*
 * Takes tax numbers through conversion from display to stored form, verification and conversion
 * back, with fake reference data standing in for the host. Verification tests layout (1001), tax
 * office (1002), district (1003), refused patterns (1004) and check digit (1005). Bad input to a
 * conversion mostly comes back unchanged with a message, while missing or malformed reference data
 * raises std::runtime_error. The federal number, state code and tax office verifiers use the same
 * data but accept any text when they get none.
 */
#include "vindelrules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "vindelrules/verifiers/BundessteuernummerVerifier.h"
#include "vindelrules/verifiers/LaenderkuerzelVerifier.h"
#include "vindelrules/verifiers/SteuernummerVerifier.h"

#include "FakeDefdatenSteuernummer.h"
#include "tests/support/SteuernummerBeispiele.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>

using namespace vindelrules_39_0;
using test::FakeDefdatenSteuernummer;

using steuernummer_test::Beispiel;
using steuernummer_test::beispiele;

namespace {

const std::string M = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string nurGueltige = "Konvertiere nur gültige Steuernummmern.";

class SteuernummerVerifierTest : public ::testing::Test {
protected:
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
    // Each test gets a new fixture and so its own copy of the data; changes made in one test do
    // not reach the next.
    FakeDefdatenSteuernummer defdaten;
};

} // namespace

TEST_F(SteuernummerVerifierTest, ConvertsAndChecksTheExampleNumbersOfAllStates) {
    // A full round trip: the text converted back must equal the original display form, including
    // the @ and the prefix that convert needs to choose the layout.
    for (const Beispiel& b : beispiele) {
        const KonvertierungsErgebnis hin = verifier.convert(b.anzeige, &defdaten);
        EXPECT_EQ(hin.wert, b.gespeichert) << b.land;
        EXPECT_EQ(hin.meldung, "") << b.land;
        EXPECT_EQ(verifier.verify(b.gespeichert, &defdaten), 0) << b.land;
        const KonvertierungsErgebnis zurueck = verifier.convertBack(b.gespeichert, &defdaten);
        EXPECT_EQ(zurueck.wert, b.anzeige) << b.land;
        EXPECT_EQ(zurueck.meldung, "") << b.land;
    }
}

TEST_F(SteuernummerVerifierTest, CheckDigitProcedures) {
    // BY, 11er: 0*9+5*1+4*8+3*1+0*0+2*8+7*1+6*5+5*0+4*8+3*1+2*5 = 138, 138 mod 11 = 6 -> 5.
    EXPECT_EQ(verifier.verify("9181081508155", &defdaten), 0);
    EXPECT_EQ(verifier.verify("9181081508154", &defdaten), 1005);
    // The same digits with 8 in place 12 weigh 144, remainder 1: no check digit fits.
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(verifier.verify(std::string("918108150818") + c, &defdaten), 1005) << c;
    }
    // BE, 2er: 8+9+1+7+0+1+8+3+3 = 40 -> 0.
    EXPECT_EQ(verifier.verify("1121081508151", &defdaten), 1005);
    // RP, modified 11er: 2+4+8+2+5+0+8+2+5 = 36 -> 10 - 6 = 4.
    EXPECT_EQ(verifier.verify("2722081508153", &defdaten), 1005);
    // NW, 11er-NRW: 3+6+3+0+56+6+25+0+24+2+5 = 130, 130 mod 11 = 9.
    EXPECT_EQ(verifier.verify("5133081508158", &defdaten), 1005);
    // The number is right for the 11er procedure, yet an unknown procedure name makes it fail with
    // the check-digit code instead of an exception.
    defdaten.verfahren[91].name = "15er-Verfahren";
    EXPECT_EQ(verifier.verify("9181081508155", &defdaten), 1005);
}

TEST_F(SteuernummerVerifierTest, TestsInOrder) {
    EXPECT_EQ(verifier.verify("918108150815", &defdaten), 1001);
    EXPECT_EQ(verifier.verify("9181181508155", &defdaten), 1001);
    EXPECT_EQ(verifier.verify("9181081508155@91", &defdaten), 1001);
    // Tax office 9182 is unknown to the host.
    EXPECT_EQ(verifier.verify("9182081508155", &defdaten), 1002);
    // District 000 also lowers the weighted sum from 138 to 85, which would need check digit 3.
    // The result 1003 therefore shows that the district is tested before the check digit.
    EXPECT_EQ(verifier.verify("9181000008155", &defdaten), 1003);
    // The pattern covers all 13 digits, 91810 815 08155, so a number with a right check digit is
    // still refused.
    defdaten.negativmuster[91] = {{"[0-9]{5}815[0-9]{5}", "Testmuster"}};
    EXPECT_EQ(verifier.verify("9181081508155", &defdaten), 1004);
}

// A global locale whose number punctuation would take digits for group
// separators must not change how the digits of a tax number are read.
TEST_F(SteuernummerVerifierTest, ReadingDigitsIgnoresTheGlobalLocale) {
    // The separator is the digit 1 and a grouping of "\1" makes groups of one digit, so a stream
    // using this locale would swallow the ones in 9181.
    struct Ziffergruppen : std::numpunct<char> {
        char do_thousands_sep() const override { return '1'; }
        std::string do_grouping() const override { return "\1"; }
    };
    // The locale owns the facet and deletes it. The results are copied and the old locale restored
    // before the expectations, since their failure messages print numbers too.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Ziffergruppen));
    const int id = verifier.verify("9181081508155", &defdaten);
    const std::vector<int> anfrage = defdaten.letzteAnfrage;
    std::locale::global(vorher);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(anfrage, (std::vector<int>{91, 9181, 815}));
}

TEST_F(SteuernummerVerifierTest, WithoutReferenceDataOnlyTheLayoutCounts) {
    // Office 9999 is not in the fake data, and without data nobody asks for it; only the 0 in
    // fifth place and the 13 digits matter.
    EXPECT_EQ(verifier.verify("9999099999999", nullptr), 0);
    EXPECT_EQ(verifier.verify("9999199999999", nullptr), 1001);
    EXPECT_EQ(verifier.verify("", nullptr), 1001);
}

TEST_F(SteuernummerVerifierTest, BrokenReferenceDataRaises) {
    defdaten.negativmuster[91] = {{"(", ""}};
    try {
        verifier.verify("9181081508155", &defdaten);
        FAIL();
    } catch (const std::runtime_error& e) {
        // std::regex_error is itself a runtime_error, so the text is compared to make sure the
        // verifier's own message arrives.
        EXPECT_STREQ(e.what(), "Das Negativmuster \"(\" hat eine ungueltige Syntax.");
    }
    // The broken pattern would raise first and hide the check of the factors.
    defdaten.negativmuster.clear();
    defdaten.verfahren[91].faktoren.pop_back();
    try {
        verifier.verify("9181081508155", &defdaten);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht "
                               "die erwartete Laenge 12.");
    }
}

TEST_F(SteuernummerVerifierTest, TwoProcedureWithMoreSummandsThanFactorsRaises) {
    // Prefix 28 uses the 2er procedure, which now has 13 summands for 12 factors.
    defdaten.verfahren[28].summanden.push_back(1);
    EXPECT_THROW(verifier.verify("2893081508152", &defdaten), std::runtime_error);
}

TEST_F(SteuernummerVerifierTest, ConvertFailures) {
    EXPECT_THROW(verifier.convert("181/815/08155@91", nullptr), std::runtime_error);
    try {
        verifier.convert("181/815/08155", &defdaten);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der uebergebene String \"181/815/08155\" muss neben der Steuernummer in "
                               "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die "
                               "Bundeslandnummer enthalten.");
    }
    // With an @ present, an empty, too short or non-numeric prefix is bad input and gives the
    // message; only a missing @ raises.
    EXPECT_EQ(verifier.convert("181/815/08155@", &defdaten).meldung, M);
    EXPECT_EQ(verifier.convert("181/815/08155@9", &defdaten).meldung, M);
    EXPECT_EQ(verifier.convert("181/815/08155@9x", &defdaten).meldung, M);
    EXPECT_EQ(verifier.convert("181-815-08155@91", &defdaten).meldung, M);
    // The prefix 92 does not agree with the office 9181.
    const KonvertierungsErgebnis r = verifier.convert("181/815/08155@92", &defdaten);
    EXPECT_EQ(r.wert, "181/815/08155@92");
    EXPECT_EQ(r.meldung, M);
    // A host format whose separator is no valid pattern.
    defdaten.formate[91].trenner1 = "(";
    // The input contains the same "(", so the message comes from the separator being read as a
    // pattern and not from a mismatch.
    EXPECT_EQ(verifier.convert("181(815/08155@91", &defdaten).meldung, M);
}

TEST_F(SteuernummerVerifierTest, HostDigitCountsThatDoNotFitGiveTheMessage) {
    // Five digits cannot come out of a four-digit office, in either direction.
    defdaten.formate[91].finanzamt = 5;
    EXPECT_EQ(verifier.convert("18181/815/08155@91", &defdaten).meldung, M);
    const KonvertierungsErgebnis zurueck = verifier.convertBack("9181081508155", &defdaten);
    EXPECT_EQ(zurueck.wert, "9181081508155");
    EXPECT_EQ(zurueck.meldung, nurGueltige);
    defdaten.formate[91].finanzamt = 3;
    // Nine digits are more than the seven that follow the fixed 0, so the cut for display fails
    // although the number itself is valid.
    defdaten.formate[91].unterscheidung = 9;
    EXPECT_EQ(verifier.convertBack("9181081508155", &defdaten).meldung, nurGueltige);
}

TEST_F(SteuernummerVerifierTest, ConvertBackOfInvalidNumbers) {
    EXPECT_THROW(verifier.convertBack("9181081508155", nullptr), std::runtime_error);
    // Conversion back verifies first: the last digit should be 5, so the value returns unchanged.
    const KonvertierungsErgebnis r = verifier.convertBack("9181081508154", &defdaten);
    EXPECT_EQ(r.wert, "9181081508154");
    EXPECT_EQ(r.meldung, nurGueltige);
    EXPECT_EQ(SteuernummerVerifier::meldung(1003), M);
    EXPECT_EQ(SteuernummerVerifier::meldung(0), "");
}

TEST_F(SteuernummerVerifierTest, FederalTaxNumbers) {
    const BundessteuernummerVerifier& bund = BundessteuernummerVerifier::getInstance();
    // With no office left the number still passes, so the office is not looked up for federal
    // numbers.
    defdaten.finanzaemter.clear();
    // 11er of prefix 91: 5+4+18+0+16+7+30+0+32+3+10 = 125, 125 mod 11 = 4 -> 7.
    EXPECT_EQ(bund.verify("9116081508157", &defdaten), 0);
    // The procedure is asked for with -1 in place of an office.
    EXPECT_EQ(defdaten.letzteAnfrage, (std::vector<int>{91, -1, 815}));
    EXPECT_EQ(bund.verify("9116081508156", &defdaten), 301);
    // Valid as an ordinary tax number, but not as a federal one.
    EXPECT_EQ(bund.verify("9181081508155", &defdaten), 301);
    EXPECT_EQ(bund.verify("anything", nullptr), 0);
}

TEST_F(SteuernummerVerifierTest, StateCodesAndTaxOfficeNumbers) {
    const LaenderkuerzelVerifier& land = LaenderkuerzelVerifier::getInstance();
    EXPECT_EQ(land.verify("BY", &defdaten), 0);
    EXPECT_EQ(land.verify("XX", &defdaten), 801);
    EXPECT_EQ(land.verify("XX", nullptr), 0);

    const BundesfinanzamtsnummerVerifier& bufa = BundesfinanzamtsnummerVerifier::getInstance();
    EXPECT_EQ(bufa.verify("9181", &defdaten), 0);
    EXPECT_EQ(bufa.verify("9182", &defdaten), 202);
    EXPECT_EQ(bufa.verify("918", &defdaten), 201);
    EXPECT_EQ(bufa.verify("91811", &defdaten), 201);
    EXPECT_EQ(bufa.verify("91a1", &defdaten), 201);
    // Without data even the four-digit form is not tested, unlike the layout of a tax number.
    EXPECT_EQ(bufa.verify("91811", nullptr), 0);
    EXPECT_EQ(bufa.verify("abcd", nullptr), 0);
}
