/*
 * Checks how a type name leads to a verifier, an error name, a conversion and a full check. The
 * first tests call the factory and the type object directly. The fixture then runs the whole path:
 * a value goes into the context, tax numbers are converted if asked, and the verifier judges the
 * result. A failed conversion ends with a message through the callback instead of a verifier's
 * answer.
 */
#include "vindelrules/verifiers/VordefinierterFeldtyp.h"

#include "vindelrules/interfaces/FormatPruefKontext.h"
#include "vindelrules/verifiers/BICVerifier.h"
#include "vindelrules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "vindelrules/verifiers/BundessteuernummerVerifier.h"
#include "vindelrules/verifiers/DatumMMJJVerifier.h"
#include "vindelrules/verifiers/DatumTTMMJJVerifier.h"
#include "vindelrules/verifiers/DeutscheUStIdNrVerifier.h"
#include "vindelrules/verifiers/EMailVerifier.h"
#include "vindelrules/verifiers/EWAzVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselNumerischVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselVerifier.h"
#include "vindelrules/verifiers/FeldtypVerifierFactory.h"
#include "vindelrules/verifiers/IBANVerifier.h"
#include "vindelrules/verifiers/IdNrVerifier.h"
#include "vindelrules/verifiers/LaenderkuerzelVerifier.h"
#include "vindelrules/verifiers/RegistrierungsnummerVerifier.h"
#include "vindelrules/verifiers/SteuernummerVerifier.h"
#include "vindelrules/verifiers/UStIdNrVerifier.h"
#include "vindelrules/verifiers/VerfahrenskennungVerifier.h"

#include "FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vindelrules_39_0;
using test::FakeDefdatenSteuernummer;

TEST(FeldtypVerifierFactoryTest, EveryTypeNameYieldsItsVerifier) {
    struct Fall {
        const char* name;
        const IFeldtypVordefiniert* verifier;
    };
    const Fall faelle[] = {
        {"IDNr", &IdNrVerifier::getInstance()},
        {"Steuernummer", &SteuernummerVerifier::getInstance()},
        {"Bundesfinanzamtsnummer", &BundesfinanzamtsnummerVerifier::getInstance()},
        {"Laenderkuerzel", &LaenderkuerzelVerifier::getInstance()},
        {"UStIdNr", &UStIdNrVerifier::getInstance()},
        {"Bundessteuernummer", &BundessteuernummerVerifier::getInstance()},
        {"EMail", &EMailVerifier::getInstance()},
        {"IBAN", &IBANVerifier::getInstance()},
        {"BIC", &BICVerifier::getInstance()},
        {"DATUM_MMJJ", &DatumMMJJVerifier::getInstance()},
        {"DATUM_TTMMJJ", &DatumTTMMJJVerifier::getInstance()},
        {"deutscheUStIdNr", &DeutscheUStIdNrVerifier::getInstance()},
        {"EinheitswertAktenzeichen", &EWAzVerifier::getInstance()},
        {"Verfahrenskennung", &VerfahrenskennungVerifier::getInstance()},
        {"Registrierungsnummer", &RegistrierungsnummerVerifier::getInstance()},
        {"FAMKASchluessel", &FAMKASchluesselVerifier::getInstance()},
        {"FAMKASchluesselNurNumerischerTeil", &FAMKASchluesselNumerischVerifier::getInstance()},
    };
    for (const Fall& f : faelle) {
        // Compares addresses, not results: two verifiers could answer alike for some value, but a
        // name wired to the wrong instance still fails here.
        EXPECT_EQ(&getFeldtypVerifier(f.name), f.verifier) << f.name;
    }
}

TEST(FeldtypVerifierFactoryTest, NamesAreCaseSensitive) {
    for (const char* name : {"iban", "Email", "IDNR", "", "Steuernummer "}) {
        try {
            getFeldtypVerifier(name);
            // FAIL returns from the test function, so a name that is wrongly accepted also ends
            // the loop and the names after it are not tried.
            FAIL() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
        }
    }
}

TEST(VordefinierterFeldtypTest, FormalErrorNames) {
    EXPECT_EQ(VordefinierterFeldtyp("IDNr").fehlerName(701), "ungueltigeIDNummer");
    EXPECT_EQ(VordefinierterFeldtyp("IDNr").fehlerName(705), "testIDNummer");
    EXPECT_EQ(VordefinierterFeldtyp("UStIdNr").fehlerName(905), "ungueltigeUStIDNr");
    EXPECT_EQ(VordefinierterFeldtyp("FAMKASchluesselNurNumerischerTeil").fehlerName(1501),
              "ungueltigerFAMKASchluesselNurNumerischerTeil");
    try {
        VordefinierterFeldtyp("Telefonnummer").fehlerName(1);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "FeldtypName nicht unterstuetzt!");
    }
}

TEST(VordefinierterFeldtypTest, ConvertsOnlyTaxNumbersAndOnlyWhenAsked) {
    FakeDefdatenSteuernummer defdaten;
    const VordefinierterFeldtyp steuernummer("Steuernummer");
    // The first flag switches the conversion on, the second reverses its direction. Going forward,
    // 181/815/08155@91 becomes 9181, a 0, 815 and 08155, written together as 9181081508155; the
    // next line goes back.
    EXPECT_EQ(steuernummer.konvertiere("181/815/08155@91", true, false, &defdaten).wert, "9181081508155");
    EXPECT_EQ(steuernummer.konvertiere("9181081508155", true, true, &defdaten).wert, "181/815/08155@91");
    const KonvertierungsErgebnis aus = steuernummer.konvertiere("181/815/08155@91", false, false, &defdaten);
    EXPECT_EQ(aus.wert, "181/815/08155@91");
    EXPECT_EQ(aus.meldung, "");
    const KonvertierungsErgebnis leer = steuernummer.konvertiere("", true, false, &defdaten);
    EXPECT_EQ(leer.meldung, "Wert mit der Laenge 0 wird nicht konvertiert.");
    // Another type with slashes and @ in its value is left alone even with the flag on, and gives
    // no message, unlike the empty tax number above.
    const KonvertierungsErgebnis ewaz = VordefinierterFeldtyp("EinheitswertAktenzeichen")
                                            .konvertiere("21/123/45674@BE", true, false, &defdaten);
    EXPECT_EQ(ewaz.wert, "21/123/45674@BE");
    EXPECT_EQ(ewaz.meldung, "");
}

namespace {

struct Meldung {
    std::string name;
    std::string text;
};

class PruefeTest : public ::testing::Test {
protected:
    // Only wert is overwritten on each call. Other context settings and the collected messages
    // stay for the later calls of the same test, while gtest gives each test a fresh fixture.
    PruefErgebnis pruefe(const std::string& typ, const std::string& wert, bool konvertiere) {
        kontext.wert = wert;
        return VordefinierterFeldtyp(typ).pruefe(kontext, konvertiere,
                                                 [this](const std::string& name, const std::string& text) {
                                                     meldungen.push_back({name, text});
                                                     return 1;
                                                 });
    }

    FakeDefdatenSteuernummer defdaten;
    FormatPruefKontext kontext;
    std::vector<Meldung> meldungen;

    // The context points to the fixture's own data, so this must be set before pruefe runs; both
    // are members and live equally long.
    void SetUp() override { kontext.defdaten = &defdaten; }
};

} // namespace

TEST_F(PruefeTest, VerifiesTheValue) {
    const PruefErgebnis r = pruefe("IBAN", "DE88370400440532013000", false);
    EXPECT_EQ(r.fehlerId, 604);
    EXPECT_EQ(r.ergebnis, 1);
    EXPECT_TRUE(r.vomVerifier);
    // Without conversion the form with slashes reaches the verifier as it is and is refused; the
    // same value passes below once conversion is on.
    EXPECT_EQ(pruefe("Steuernummer", "181/815/08155@91", false).fehlerId, 1001);
}

TEST_F(PruefeTest, SourceDataKindsSkipTheReferenceDataTypes) {
    kontext.alternativeTexte = true;
    const PruefErgebnis r = pruefe("Laenderkuerzel", "XX", false);
    EXPECT_EQ(r.fehlerId, 0);
    EXPECT_EQ(r.ergebnis, 0);
    EXPECT_FALSE(r.vomVerifier);
    // alternativeTexte is still set here, but the IBAN is verified all the same, so the skip
    // depends on the type as well as on the flag.
    EXPECT_EQ(pruefe("IBAN", "XX", false).fehlerId, 601);
}

TEST_F(PruefeTest, ConvertsTaxNumbersBeforeTheCheck) {
    EXPECT_EQ(pruefe("Steuernummer", "181/815/08155@91", true).fehlerId, 0);
    EXPECT_TRUE(meldungen.empty());
    const PruefErgebnis r = pruefe("Steuernummer", "181/815/08155@92", true);
    // Only the ending differs from the value accepted above, 92 for 91. The error comes from the
    // conversion and not from the verifier, hence false.
    EXPECT_FALSE(r.vomVerifier);
    EXPECT_EQ(r.ergebnis, 1);
    // ASSERT ends the test here if nothing was reported, since meldungen[0] below would read past
    // the end.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].name, "ungueltigeSteuernummer");
    EXPECT_EQ(meldungen[0].text, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    // Federal tax numbers have one form only: the conversion keeps the value.
    EXPECT_EQ(pruefe("Bundessteuernummer", "1", true).fehlerId, 301);
    // The count still holds just the message from before, so 301 was returned without a new call
    // of the callback.
    EXPECT_EQ(meldungen.size(), 1u);
}
