/*
 * Tests formats whose rules are picked by a type name such as "IBAN" or "IDNr": answers, findings,
 * conversion, comparison and properties. Table tests hand rows of record, value and expected
 * finding to pruefeFaelle, which builds a format and a fresh context for each row and compares
 * answer, id and text. Tests that need a presentation, a quiet check or an exception set up the
 * context themselves. The answer is 0 for an accepted value, 1 for a rejected one and 2 for a test
 * number, which is reported as a finding too.
 */
#include "vindelrules/formats/FormatDefinitionVordefiniert.h"

#include "FormatTestHilfen.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"
#include "vindelrules/formats/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using test::FakeDefdatenSteuernummer;
using test::Pruefung;

// Built from the defaults in Pruefung: path "/[]/", field "3002201" and index "[1]", set between
// dollar signs. Changing them there changes the texts expected here.
const std::string FELD = "$/[]/3002201[1]$";

// With false the setting is left out altogether, so "off" is tested as a missing entry and not as
// some other value.
DarstellungsInformation darstellung(bool steuernummernKonvertieren) {
    Darstellungseinstellungen e;
    if (steuernummernKonvertieren)
        e.setze("KonvertiereSteuernummer", "j");
    return DarstellungsInformation(',', e, 2020);
}

// Turns a std::runtime_error into its message, so one comparison covers both the exception type
// and its text. Any other exception passes through and fails the test.
std::string laufzeitFehler(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

struct Fall {
    FormatDatenVordefiniert daten;
    std::string wert;
    int antwort;
    // Empty means that no finding may be recorded; the text of such a row is not looked at.
    std::string id;
    std::string text;
};

// Each row gets its own Pruefung because findings stay in its result, while the reference data is
// shared. The presentation stays null, so tax numbers are not converted here. A failed ASSERT
// leaves only this helper: the remaining rows are skipped, but the calling test goes on.
void pruefeFaelle(const std::vector<Fall>& faelle, bool alternativeTexte = false) {
    FakeDefdatenSteuernummer defdaten;
    for (const Fall& f : faelle) {
        const FormatDefinitionVordefiniert format(f.daten);
        Pruefung p;
        p.kontext.defdaten = &defdaten;
        p.kontext.alternativeTexte = alternativeTexte;
        EXPECT_EQ(format.pruefe(p.mitWert(f.wert), nullptr), f.antwort) << f.daten.feldtyp << " " << f.wert;
        if (f.id.empty()) {
            EXPECT_TRUE(p.ergebnis.fehler.empty()) << f.daten.feldtyp << " " << f.wert;
            continue;
        }
        // Must be an ASSERT, since the next line would otherwise index an empty vector.
        ASSERT_EQ(p.ergebnis.fehler.size(), 1u) << f.daten.feldtyp << " " << f.wert;
        const test::Befund& b = p.ergebnis.fehler[0];
        EXPECT_EQ(b.regel, "formalePruefung");
        EXPECT_EQ(b.id, f.id) << f.wert;
        EXPECT_EQ(b.feld, "3002201");
        EXPECT_EQ(b.kategorie, 1);
        EXPECT_EQ(b.text, f.text) << f.wert;
    }
}

// The records of the VAT module and an e-mail field.
const FormatDatenVordefiniert IDNR{11, 11, "IDNr"};
const FormatDatenVordefiniert IBAN{5, 34, "IBAN"};
const FormatDatenVordefiniert BIC{8, 11, "BIC"};
const FormatDatenVordefiniert BUFA{4, 4, "Bundesfinanzamtsnummer"};
const FormatDatenVordefiniert STEUERNUMMER{13, 13, "Steuernummer"};
const FormatDatenVordefiniert EMAIL{6, 10, "EMail"};

// Most invalid rows differ from a valid one in a single spot, so that only the tested rule can
// fail: the last digit of the IDNr, 89 against 88 in the IBAN, a digit inside the BIC. The 11
// characters of "DEUTDEFF500" pass under a maximum of 8.
TEST(FormatDefinitionVordefiniert, ReportsTheVerifierFindingsWithTheirTexts) {
    pruefeFaelle({
        {IDNR, "86095742719", 0, "", ""},
        {IDNR, "86095742718", 1, "ungueltigeIDNummer",
         "Feld '" + FELD + "': Ungültige Identifikationsnummer."},
        // A test number does not stop the run: the check answers 2.
        {IDNR, "01234567888", 2, "testIDNummer",
         "Feld '" + FELD + "' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
        {IBAN, "DE89370400440532013000", 0, "", ""},
        {IBAN, "DE88370400440532013000", 1, "ungueltigeIBAN",
         "Feld '" + FELD +
             "': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
             "Prüfziffer."},
        {BIC, "DEUTDEFF", 0, "", ""},
        {BIC, "DEU1DEFF", 1, "ungueltigeBIC",
         "Feld '" + FELD + "': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
        // Only e-mail fields are held to the lengths.
        {FormatDatenVordefiniert{8, 8, "BIC"}, "DEUTDEFF500", 0, "", ""},
        {BUFA, "9181", 0, "", ""},
        {BUFA, "9999", 1, "ungueltigeBundesfinanzamtsnummer",
         "Feld '" + FELD +
             "': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell "
             "im "
             "VINDEL-Verfahren nicht unterstützt."},
        {STEUERNUMMER, "9181081508155", 0, "", ""},
        // Without "KonvertiereSteuernummer" the entered form is verified as it stands.
        {STEUERNUMMER, "181/815/08155@91", 1, "ungueltigeSteuernummer",
         "Feld '" + FELD + "': Sie haben eine ungültige Steuernummer angegeben."},
    });
}

// The order shows in "max.mustermann@": its 15 characters exceed the maximum of 10, yet the
// address finding is reported and not "stringZuLang". Limits of -1 or 0 switch the length check
// off, otherwise 26 characters would fail against a maximum of 0 or -1.
TEST(FormatDefinitionVordefiniert, EMailFieldsCheckTheirLengthAfterTheAddress) {
    pruefeFaelle({
        {EMAIL, "x@y.de", 0, "", ""},
        {EMAIL, "abc@xyz.de", 0, "", ""},
        {EMAIL, "x@localhost", 1, "stringZuLang",
         "Das Feld '" + FELD + "' darf maximal 10 Zeichen enthalten."},
        {EMAIL, "x@yz", 1, "stringZuKurz", "Das Feld '" + FELD + "' muss mindestens 6 Zeichen enthalten."},
        // An invalid address is reported as such, whatever its length.
        {EMAIL, "max.mustermann@", 1, "ungueltigeEmail", "Feld '" + FELD + "': ungültige E-Mail-Adresse."},
        {FormatDatenVordefiniert{-1, -1, "EMail"}, "max.mustermann@example.com", 0, "", ""},
        {FormatDatenVordefiniert{0, 0, "EMail"}, "x@y", 0, "", ""},
    });
}

// The final true sets alternativeTexte. The reference data is still supplied, so the tax number
// and tax office "12" pass because of that flag and not because data is absent. IBANs stay
// checked; "XX" fails on its structure and so gets another text than the wrong check digits above,
// under the same id.
TEST(FormatDefinitionVordefiniert, SourceDataKindsSkipTheReferenceDataTypes) {
    pruefeFaelle(
        {
            {FormatDatenVordefiniert{2, 2, "Laenderkuerzel"}, "XX", 0, "", ""},
            {STEUERNUMMER, "12", 0, "", ""},
            {BUFA, "12", 0, "", ""},
            {IBAN, "XX", 1, "ungueltigeIBAN",
             "Feld '" + FELD +
                 "': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
                 "Prüfziffer "
                 "gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine "
                 "Leerzeichen "
                 "einzugeben."},
        },
        true);
}

// Runs the same check with a presentation that asks for conversion. "181/815/08155@91" becomes
// "9181081508155" first, a 9 in front and a 0 between 181 and 815, and then passes, although the
// table above rejects it unconverted. Each Pruefung keeps a pointer to konvertierend, which must
// therefore outlive them.
TEST(FormatDefinitionVordefiniert, ConvertsTaxNumbersBeforeTheCheckWhenAsked) {
    FakeDefdatenSteuernummer defdaten;
    const DarstellungsInformation konvertierend = darstellung(true);
    const FormatDefinitionVordefiniert format(STEUERNUMMER);

    Pruefung gueltig(&konvertierend);
    gueltig.kontext.defdaten = &defdaten;
    EXPECT_EQ(format.pruefe(gueltig.mitWert("181/815/08155@91"), nullptr), 0);
    EXPECT_TRUE(gueltig.ergebnis.fehler.empty());

    // One digit short of the Bavarian layout: the conversion fails, and its failure is the finding.
    Pruefung ungueltig(&konvertierend);
    ungueltig.kontext.defdaten = &defdaten;
    EXPECT_EQ(format.pruefe(ungueltig.mitWert("181/815/0815@91"), nullptr), 1);
    EXPECT_EQ(ungueltig.id(), "ungueltigeSteuernummer");
    EXPECT_EQ(ungueltig.text(), "Feld '" + FELD + "': Sie haben eine ungültige Steuernummer angegeben.");

    // keineMeldung must also silence the finding that comes from a failed conversion, while the
    // answer stays 1.
    Pruefung leise(&konvertierend);
    leise.kontext.defdaten = &defdaten;
    leise.kontext.keineMeldung = true;
    EXPECT_EQ(format.pruefe(leise.mitWert("181/815/0815@91"), nullptr), 1);
    EXPECT_TRUE(leise.ergebnis.fehler.empty());
}

// One Pruefung serves all three checks, as mitWert replaces only the value. The last line
// therefore proves that none of them recorded anything. Answer 2 must survive the quiet mode, or
// callers could not tell a test number from a wrong one.
TEST(FormatDefinitionVordefiniert, QuietChecksKeepTheirAnswers) {
    const FormatDefinitionVordefiniert idnr(IDNR);
    Pruefung p;
    p.kontext.keineMeldung = true;
    EXPECT_EQ(idnr.pruefe(p.mitWert("01234567888"), nullptr), 2);
    EXPECT_EQ(idnr.pruefe(p.mitWert("86095742718"), nullptr), 1);
    EXPECT_EQ(FormatDefinitionVordefiniert(EMAIL).pruefe(p.mitWert("x@localhost"), nullptr), 1);
    EXPECT_TRUE(p.ergebnis.fehler.empty());
}

// The third argument gives the direction: false turns the entered form into the 13 digits, true
// turns them back. A presentation without the setting and a null presentation both leave the value
// unchanged.
TEST(FormatDefinitionVordefiniert, ConvertsOnlyTaxNumbersAndOnlyWhenAsked) {
    FakeDefdatenSteuernummer defdaten;
    const DarstellungsInformation an = darstellung(true);
    const DarstellungsInformation aus = darstellung(false);
    const FormatDefinitionVordefiniert steuernummer(STEUERNUMMER);
    EXPECT_EQ(steuernummer.konvertiere("181/815/08155@91", &an, false, &defdaten), "9181081508155");
    EXPECT_EQ(steuernummer.konvertiere("9181081508155", &an, true, &defdaten), "181/815/08155@91");
    EXPECT_EQ(steuernummer.konvertiere("181/815/08155@91", &aus, false, &defdaten), "181/815/08155@91");
    EXPECT_EQ(steuernummer.konvertiere("181/815/08155@91", nullptr, false, &defdaten), "181/815/08155@91");
    // A value that cannot be converted is kept, not lost.
    EXPECT_EQ(steuernummer.konvertiere("181/815/0815@91", &an, false, &defdaten), "181/815/0815@91");
    EXPECT_EQ(steuernummer.konvertiere("", &an, false, &defdaten), "");
    EXPECT_EQ(FormatDefinitionVordefiniert(IBAN).konvertiere("DE89370400440532013000", &an, true, &defdaten),
              "DE89370400440532013000");
}

// The results are compared as exactly -1, 0 and 1, so returning some other negative or positive
// number would fail. A text that is the beginning of the other sorts first: "ab" comes before
// "ABC".
TEST(FormatDefinitionVordefiniert, ComparesWithoutCase) {
    const FormatDefinitionVordefiniert format(IBAN);
    const struct {
        const char* a;
        const char* b;
        int erwartet;
    } faelle[] = {
        {"abc", "ABD", -1}, {"ABC", "abc", 0}, {"ABD", "abc", 1},
        {"ab", "ABC", -1},  {"abc", "AB", 1},  {"", "", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(format.vergleiche(f.a, f.b), f.erwartet) << f.a << " " << f.b;
}

// any_cast by value throws when the stored type differs, so a const char* in place of std::string
// would fail here. Keys are case-sensitive: "minLaenge" yields an empty value just like
// "WertWahr", which this format does not have.
TEST(FormatDefinitionVordefiniert, PropertiesHaveTheirExactTypes) {
    const FormatDefinitionVordefiniert format(IBAN);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "IBAN");
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 5);
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 34);
    EXPECT_TRUE(format.getWert("WertWahr").empty());
    EXPECT_TRUE(format.getWert("minLaenge").empty());
    EXPECT_EQ(format.getTyp(), 6);
    EXPECT_EQ(format.nullWert(nullptr, Darstellungseinstellungen()), "");
}

TEST(FormatDefinitionVordefiniert, CheckOfABareTextReportsNothing) {
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    EXPECT_EQ(iban.pruefeText("DE89370400440532013000", nullptr), 0);
    EXPECT_EQ(iban.pruefeText("DE88370400440532013000", nullptr), 1);
    // Without a context there is no finding to tell a test number by, and the answer is 1 here,
    // where pruefe answers 2 for the same number.
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "IDNr").pruefeText("01234567888", nullptr), 1);
    EXPECT_TRUE(iban.getWert("Feldtyp").type() == typeid(std::string));
    EXPECT_EQ(boost::any_cast<int>(iban.getWert("MinLaenge")), -1);
}

TEST(FormatDefinitionVordefiniert, UnknownTypeNamesFailAtTheCheck) {
    // Case matters: "iban" is no type name. A missing name is the empty text.
    for (const FormatDatenVordefiniert& daten :
         {FormatDatenVordefiniert{5, 34, "iban"}, FormatDatenVordefiniert{0, 0, nullptr}}) {
        // Built outside laufzeitFehler on purpose: an unknown or null type name must not throw on
        // construction, only once a value is checked.
        const FormatDefinitionVordefiniert format(daten);
        Pruefung p;
        EXPECT_EQ(laufzeitFehler([&] { format.pruefe(p.mitWert("DE89370400440532013000"), nullptr); }),
                  "Ungueltiger Vordefinierter Typ");
        EXPECT_EQ(laufzeitFehler([&] { format.pruefeText("DE89370400440532013000", nullptr); }),
                  "Ungueltiger Vordefinierter Typ");
        EXPECT_TRUE(p.ergebnis.fehler.empty());
    }
}

} // namespace
} // namespace vindelrules_39_0
