#include "vindelrules/verifiers/EWAzVerifier.h"
#include "vindelrules/verifiers/UtilFehlerLookup.h"

#include "FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace vindelrules_39_0;
using test::FakeDefdatenSteuernummer;

namespace {

const std::string ungueltig = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";

class EWAzVerifierTest : public ::testing::Test {
protected:
    int verify(const std::string& wert) const { return verifier.verify(wert, nullptr); }

    const EWAzVerifier& verifier = EWAzVerifier::getInstance();
    FakeDefdatenSteuernummer defdaten;
};

} // namespace

// One valid number for each check-digit procedure, the check digit computed by hand.
TEST_F(EWAzVerifierTest, CheckDigitProcedures) {
    // BE, 11er: 4*2+3*1+2*1+7*2+6*3+5*4+4*5+3*6+2*7 = 117, 11 - 117 mod 11 = 4.
    EXPECT_EQ(verify("112112345674"), 0);
    EXPECT_EQ(verify("112112345675"), 1603);
    // 11211234502: 8+3+2+14+18+20+20+0+4 = 89 leaves 1, which no check digit fits.
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(verify(std::string("11211234502") + c), 1603) << c;
    }
    // SH, 2er: 3+9+5+6+3+5+1+8+2 = 42 -> 8.
    EXPECT_EQ(verify("217100185008"), 0);
    EXPECT_EQ(verify("217100185007"), 1603);
    // BY, A1: weighted sum 243 -> 3.
    EXPECT_EQ(verify("910212345678901233"), 0);
    EXPECT_EQ(verify("910212345678901234"), 1603);
    // BW, A2: digit sums of 2,1,2,1,... times the digits.
    EXPECT_EQ(verify("280112345678901236"), 0);
    EXPECT_EQ(verify("280112345678901237"), 1603);
    // NI, A3: weights 1,3,7.
    EXPECT_EQ(verify("231112345678901235"), 0);
    EXPECT_EQ(verify("231112345678901234"), 1603);
    // NW: 1+0+3+4+14+24+9+4+9+16+35+48 = 167 -> 7.
    EXPECT_EQ(verify("51011231234567"), 0);
    EXPECT_EQ(verify("51011231234568"), 1603);
}

TEST_F(EWAzVerifierTest, FormAndTaxOffice) {
    EXPECT_EQ(verify(""), 1601);
    EXPECT_EQ(verify("abc"), 1601);
    // Land 12 does not exist; Land 11 numbers have 12 digits.
    EXPECT_EQ(verify("121212345674"), 1601);
    EXPECT_EQ(verify("112112345678901236"), 1601);
    EXPECT_EQ(verify("11211234567a"), 1601);
    // SH: positions 8-11 from 8500; NW: position 8 is 1 or 3.
    EXPECT_EQ(verify("217100184990"), 1601);
    EXPECT_EQ(verify("217189985008"), 1601);
    EXPECT_EQ(verify("51011232234567"), 1601);
    // Land 9 whatever the second digit, but prefix 90 has no tax offices.
    EXPECT_EQ(verify("900212345678901233"), 1602);
    EXPECT_EQ(verify("540112312345678"), 1601);
    EXPECT_EQ(verify("54011231234567"), 1602);
    // 1128 is no tax office of prefix 11.
    EXPECT_EQ(verify("112812345674"), 1602);
}

TEST_F(EWAzVerifierTest, ConvertsDisplayFormsToStoredForms) {
    struct Fall {
        const char* anzeige;
        const char* gespeichert;
    };
    for (const Fall& f :
         {Fall{"21/123/45674@BE", "112112345674"}, Fall{"21 1234567 4@BE", ""},
          Fall{"102/123/4567/890/123/3@BY", "910212345678901233"}, Fall{"10/2123/4567/890/123/3@BY", ""},
          Fall{"101 123 1 23456 7@NW", "51011231234567"}, Fall{"10112312345 67@NW", ""}}) {
        const KonvertierungsErgebnis r = verifier.convert(f.anzeige, &defdaten);
        if (*f.gespeichert != '\0') {
            EXPECT_EQ(r.wert, f.gespeichert) << f.anzeige;
            EXPECT_EQ(r.meldung, "") << f.anzeige;
        } else {
            EXPECT_EQ(r.wert, f.anzeige);
            EXPECT_EQ(r.meldung, ungueltig) << f.anzeige;
        }
    }
}

TEST_F(EWAzVerifierTest, ConvertRaisesForUnknownStates) {
    EXPECT_THROW(verifier.convert("21/123/45674@BE", nullptr), std::invalid_argument);
    try {
        verifier.convert("21/123/45674@XY", &defdaten);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Das übergebene Bundeslandkürzel \"XY\" ist nicht gültig");
    }
    defdaten.laender.insert("XY");
    EXPECT_THROW(verifier.convert("21/123/45674@XY", &defdaten), std::invalid_argument);
    defdaten.laender.erase("BE");
    EXPECT_THROW(verifier.convert("21/123/45674@BE", &defdaten), std::invalid_argument);
}

TEST_F(EWAzVerifierTest, ConvertBack) {
    // The state's tax office digits and the rest, without separators: the first
    // two digits of a Berlin number go.
    EXPECT_EQ(verifier.convertBack("112112345674", nullptr).wert, "2112345674");
    EXPECT_EQ(verifier.convertBack("910212345678901233", nullptr).wert, "10212345678901233");
    const KonvertierungsErgebnis r = verifier.convertBack("112112345675", nullptr);
    EXPECT_EQ(r.wert, "112112345675");
    EXPECT_EQ(r.meldung, "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + ungueltig);
}

TEST(UtilFehlerLookupTest, DropsTheFieldLead) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigesEinheitswertAktenzeichen", 1602), ungueltig);
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigeBIC", 101),
              "Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
    // Texts that do not begin with "Feld" stay whole.
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigeBIC", 0), "");
}
