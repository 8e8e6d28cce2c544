// The formal check of a whole 2020 VAT declaration: a validation run of the runtime over the
// module's metadata and a hand-made data set, formal check only.
#include "FormalePruefungDatensatz.h"
#include "TabellenZeilen.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/run/ValidationCommand.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace formale_pruefung_test {
namespace {

using vindelrules_39_0::IDefdatenSteuernummer;
using vindelrules_39_0::RtInternalIdentifier;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;

// One formal-only validation run over the module's metadata.
class Lauf {
public:
    // Starts in formal-only mode; a null defdaten stands for a host without reference data. Only
    // the pointer is kept, so the reference data must outlive the run, which the tests ensure by
    // declaring it first. modus is public and may be changed until pruefe is called.
    explicit Lauf(const IDefdatenSteuernummer* defdaten) {
        modus.pruefungsart = vindelrules_39_0::Pruefungsart::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG;
        modus.defdatenSteuernummer = defdaten;
    }

    // Makes a new command on each call but leaves regeln and ergebnis as they are, so a second
    // call on the same Lauf would add its findings and counts to the first. The tests therefore
    // use a fresh Lauf for each declaration they check.
    void pruefe(const MapDaten& daten) {
        command = std::make_unique<vindelrules_39_0::ValidationCommand>(&regeln, modus, &meta, &logger);
        command->checkAll(&daten, {}, &ergebnis);
    }

    // Asks the command's data after the run, not the MapDaten that went in, so it tells whether
    // the value was accepted. pruefe must have been called before, since command is null until
    // then.
    bool gespeichert(const std::string& feld, int zeile) const {
        return command->getDaten().hatWert(RtInternalIdentifier(feld, {1, zeile}, KEIN_USB));
    }

    const vindelrules_39_0::IMetaDataValidierung& meta =
        tarq_50_2020::Meta_tarq_50_2020::getInstanz().getMetaDataValidierung();
    vindelrules_39_0::ValidierungsModus modus;
    ZaehlendeRegeln regeln;
    StillerLogger logger;
    ErgebnisProtokoll ergebnis;
    // Declared last and so destroyed first, while the rules, logger and sink whose addresses it
    // was given still exist.
    std::unique_ptr<vindelrules_39_0::ValidationCommand> command;
};

// Gives one line per finding, starting like "StNr ungueltigeSteuernummer: ", to be printed when an
// expectation about the number of findings fails.
std::string befundeAlsText(const ErgebnisProtokoll& ergebnis) {
    std::string text;
    for (const Befund& befund : ergebnis.befunde)
        text += befund.feld + " " + befund.id + ": " + befund.text + "\n";
    return text;
}

// Whether the run has the host's reference data; printed as the case's test name.
enum class Referenzdaten { MIT, OHNE };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Referenzdaten.
void PrintTo(Referenzdaten referenzdaten, std::ostream* out) {
    *out << (referenzdaten == Referenzdaten::MIT ? "MitReferenzdaten" : "OhneReferenzdaten");
}

class FormalePruefungVollstaendig : public ::testing::TestWithParam<Referenzdaten> {};

TEST_P(FormalePruefungVollstaendig, BestehtOhneBefundUndSpeichertJedenWert) {
    const vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    Lauf lauf(GetParam() == Referenzdaten::MIT ? &defdaten : nullptr);
    lauf.pruefe(vollstaendigeErklaerung());

    EXPECT_TRUE(lauf.ergebnis.befunde.empty()) << befundeAlsText(lauf.ergebnis);
    // The formal-only mode must not reach the rule set at all.
    EXPECT_EQ(lauf.regeln.aufrufe, 0);
    for (const DatensatzZeile& zeile : vollstaendigerDatensatz) {
        const RtInternalIdentifier vorkommen(zeile.feld, {1, zeile.zeile}, KEIN_USB);
        // Presence is asserted before the value is read. The display text must then equal the text
        // entered, so storing a value may not change how it is written.
        ASSERT_TRUE(lauf.command->getDaten().hatWert(vorkommen)) << zeile.feld;
        EXPECT_EQ(lauf.command->getDaten().getAnzeigeWert(vorkommen), zeile.wert) << zeile.feld;
    }
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneReferenzdaten, FormalePruefungVollstaendig,
                         ::testing::Values(Referenzdaten::MIT, Referenzdaten::OHNE));

// One wrong value for a field of each format record, the finding's key and its full text.
struct FalscherWert {
    const char* format;
    const char* feld;
    int zeile;
    // A std::string rather than a literal pointer because some cases build their text, such as 56
    // times 'B' against a limit of 55 characters.
    std::string wert;
    const char* key;
    // The field stands in the text as its name and indices between dollar signs, for example
    // $3007404[1][2]$ for row 2; the run leaves this placeholder in place.
    const char* text;
};

// clang-format off
const FalscherWert falscheWerte[] = {
    {"F1", "3002202", 1, "Zeile 1\nZeile 2", "stringMitNewline",
     "Das Feld '$3002202[1][1]$' darf keine Zeilenumbrüche enthalten."},
    {"F2", "0100076", 1, "3", "feldJaNeinFalsch",
     "'$0100076[1][1]$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) oder '2' (für Nein) eingetragen werden."},
    {"F3", "3000601", 1, "X", "feldJaFalsch",
     "'$3000601[1][1]$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden."},
    {"F4", "3000013", 1, "1", "feldJaFalsch",
     "'$3000013[1][1]$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."},
    {"F5", "3001203", 1, "12a", "stringFalschesMuster",
     "Das Feld '$3001203[1][1]$' darf nur Ziffern enthalten."},
    {"F6", "3001204", 1, "abcdefg", "stringZuLang",
     "Das Feld '$3001204[1][1]$' darf maximal 6 Zeichen enthalten."},
    {"F7", "3001205", 1, "Hinterhaus, Aufgang C, 3. OG", "stringZuLang",
     "Das Feld '$3001205[1][1]$' darf maximal 25 Zeichen enthalten."},
    {"F8", "3001403", 1, "4000", "stringZuKurz",
     "Das Feld '$3001403[1][1]$' muss mindestens 5 Zeichen enthalten."},
    {"F9", "3001404", 1, "10 10", "stringFalschesMuster",
     "Das Feld '$3001404[1][1]$' darf nur Ziffern enthalten."},
    {"F10", "3001401", 1, "30.06-01.01", "datumBereichNichtGueltig",
     "Der Datumsbereich im Feld '$3001401[1][1]$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: TT.MM-TT.MM)."},
    {"F11", "3002203", 1, "4", "stringFalschesMuster",
     "Bitte wählen Sie im Feld '$3002203[1][1]$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" "
     "oder \"3\" erlaubt."},
    {"F12", "3002509", 1, std::string(56, 'B'), "stringZuLang",
     "Das Feld '$3002509[1][1]$' darf maximal 55 Zeichen enthalten."},
    {"F13", "3002506", 1, std::string(61, '7'), "stringZuLang",
     "Das Feld '$3002506[1][1]$' darf maximal 60 Zeichen enthalten."},
    {"F14", "3002301", 1, "22001", "zahlZuGross",
     "Der im Feld '$3002301[1][1]$' eingegebene Wert muss kleiner oder gleich 22000 sein."},
    {"F15", "3002401", 1, "1.250", "zahlHatUngueltigeZeichen",
     "Feld '$3002401[1][1]$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {"F16", "3003304", 1, "23750,001", "zahlFalscheAnzahlNachkommastellen",
     "Feld '$3003304[1][1]$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder Punkte sind nicht zulässig."},
    {"F17", "3102801", 1, "0", "zahlIstNull",
     "Der im Feld '$3102801[1][1]$' eingegebene Wert muss größer als 0 sein."},
    {"F18", "3005901", 1, "-19,00", "zahlMitVorzeichen",
     "Feld '$3005901[1][1]$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {"F19", "3007402", 1, "31.02.2016", "datumFormatFalsch",
     "Das Datum im Feld '$3007402[1][1]$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."},
    {"F20", "3007404", 2, "75,5", "zahlFalscheAnzahlNachkommastellen",
     "Das Feld '$3007404[1][2]$' muss vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
     "Punkte sind nicht zulässig."},
    {"F21", "3201001", 1, "DE89370400440532013001", "ungueltigeIBAN",
     "Feld '$3201001[1][1]$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
     "abweichenden Prüfziffer."},
    {"F22", "3201002", 1, "COBAXXFFXXX", "ungueltigeBIC",
     "Feld '$3201002[1][1]$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "VINDEL-Verfahren nicht unterstützt."},
    {"F23", "3200902", 1, "Konto 0532", "stringFalschesMuster",
     "Die Kontonummer im Feld $3200902[1][1]$ muss mindestens eine Ziffer enthalten. Bei der Angabe der "
     "Kontonummer sind nur die Ziffern 0 bis 9, der Punkt, das Leerzeichen und der Bindestrich zulässig."},
    {"F24", "3202902", 1, "32.01.", "datumFormatFalsch",
     "Das Datum im Feld '$3202902[1][1]$' ist nicht gültig. (Erforderliches Format: TT.MM.)."},
    {"F25", "3300203", 2, "NL 1234.56.789.B01", "stringZuLang",
     "Das Feld '$3300203[1][2]$' darf maximal 14 Zeichen enthalten."},
    {"F26", "ordNrArt", 1, "X", "stringFalschesMuster",
     "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung neuer "
     "Steuernummer, sogenannte Neuaufnahme) im Feld '$ordNrArt[1][1]$' unterstützt."},
    {"F27", "unterfallart", 1, "51", "stringFalschesMuster",
     "Bei der Umsatzsteuererklärung ist die Unterfallart 50 im Feld '$unterfallart[1][1]$' anzugeben."},
    {"F28", "vorgang", 1, "02", "stringFalschesMuster",
     "Bei der Umsatzsteuererklärung ist im Feld '$vorgang[1][1]$' nur der Wert \"01\" zulässig."},
    {"F29", "Erstelldatum", 1, "20211301", "stringFalschesMuster",
     "Das Erstelldatum ist im Feld '$Erstelldatum[1][1]$' als gültiges 8-stelliges Datum im Format JJJJMMTT "
     "anzugeben."},
    {"F30", "Erstellzeit", 1, "240000", "stringFalschesMuster",
     "Die Erstellzeit ist im Feld '$Erstellzeit[1][1]$' als gültige 6-stellige Zeitangabe im Format hhmmss "
     "anzugeben."},
    {"F31", "StNr", 1, "5133081508158", "ungueltigeSteuernummer",
     "Feld '$StNr[1][1]$': Sie haben eine ungültige Steuernummer angegeben."},
    {"F32", "ID", 1, "86095742718", "ungueltigeIDNummer",
     "Feld '$ID[1][1]$': Ungültige Identifikationsnummer."},
    {"F33", "Zeitraum", 1, "2O20", "stringFalschesMuster",
     "Der Veranlagungszeitraum ist im Feld '$Zeitraum[1][1]$' als 4-stellige Jahreszahl im Format JJJJ "
     "anzugeben."},
    {"F34", "AbsName", 1, "Beispiel Steuerberatungsgesellschaft mbH & Co. KG", "stringZuLang",
     "Das Feld '$AbsName[1][1]$' darf maximal 45 Zeichen enthalten."},
    {"F35", "AbsStr", 1, "Kanzleiweg 5, Aufgang B, 3. Etage", "stringZuLang",
     "Das Feld '$AbsStr[1][1]$' darf maximal 30 Zeichen enthalten."},
    {"F36", "AbsPlz", 1, "4021", "stringFalschesMuster",
     "Die Angabe der Absenderangabe \"Postleitzahl\"  im Feld '$AbsPlz[1][1]$' ist 5-stellig numerisch "
     "vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte ggf. die Angabe der Postleitzahl in diesem Feld "
     "weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf."},
    {"F37", "AbsOrt", 1, "Düsseldorf-Oberkassel, Nordrhein", "stringZuLang",
     "Das Feld '$AbsOrt[1][1]$' darf maximal 29 Zeichen enthalten."},
    {"F38", "Bundesfinanzamtsnummer", 1, "9999", "ungueltigeBundesfinanzamtsnummer",
     "Feld '$Bundesfinanzamtsnummer[1][1]$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist "
     "ungültig oder wird aktuell im VINDEL-Verfahren nicht unterstützt."},
};
// clang-format on

TEST(FormalePruefungFalscheWerte, JederFalscheWertGibtGenauEinenBefundMitSeinemText) {
    // The wrong values go into one declaration and one run. This shows that a refused value
    // neither ends the formal check nor causes findings on other fields, since the number of
    // findings must equal the number of cases.
    const vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    Lauf lauf(&defdaten);
    MapDaten daten = vollstaendigeErklaerung();
    std::map<std::string, std::string> formatVon;
    for (const tabellen_zeilen::FeldZeile& feld : tabellen_zeilen::felder)
        formatVon[feld.uniqueName] = feld.format;
    std::set<std::string> formate;
    for (const FalscherWert& fall : falscheWerte) {
        // The case's field carries the case's format record, and no record is tested twice.
        ASSERT_EQ(formatVon.at(fall.feld), fall.format) << fall.feld;
        ASSERT_TRUE(formate.insert(fall.format).second) << fall.format;
        // Replaces the right value at this row; the other row of a repeated field keeps its own.
        // For F20 that is row 2 of 3007404 with "75,5", one decimal where two are required.
        daten.mit(fall.feld, {1, fall.zeile}, fall.wert);
    }
    // With repeats ruled out above, equal sizes mean that each format record of the module has its
    // case. A record added to the table without a case stops the test here.
    ASSERT_EQ(formate.size(), tabellen_zeilen::formate.size());
    lauf.pruefe(daten);

    // 38 cases must give 38 findings. As the cases name 38 different fields and each is looked up
    // below, no field can have a second finding, which would make 39.
    ASSERT_EQ(lauf.ergebnis.befunde.size(), std::size(falscheWerte)) << befundeAlsText(lauf.ergebnis);
    // Pointers into the findings vector, valid because nothing is added to it after the run.
    std::map<std::string, const Befund*> nachFeld;
    for (const Befund& befund : lauf.ergebnis.befunde)
        nachFeld[befund.feld] = &befund;
    for (const FalscherWert& fall : falscheWerte) {
        SCOPED_TRACE(std::string(fall.format) + " " + fall.feld);
        // Must come before the operator[] below, which would insert a null pointer for a missing
        // field that is then dereferenced.
        ASSERT_EQ(nachFeld.count(fall.feld), 1u);
        const Befund& befund = *nachFeld[fall.feld];
        EXPECT_TRUE(befund.istFehler);
        EXPECT_EQ(befund.regel, "formalePruefung");
        EXPECT_EQ(befund.kategorie, 1);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(befund.indices, (std::vector<int>{1, fall.zeile}));
        EXPECT_EQ(befund.id, fall.key);
        EXPECT_EQ(befund.text, fall.text);
        // A refused value is not taken into the run's data, so the occurrence looks as if it had
        // never been filled.
        EXPECT_FALSE(lauf.gespeichert(fall.feld, fall.zeile));
    }
    // The other values of the declaration are untouched by the refused ones.
    EXPECT_TRUE(lauf.gespeichert("3000901", 1));
    // Row 2 of this field and of 3300203 was refused while row 1 stays: a refusal concerns the
    // single occurrence, not the field.
    EXPECT_TRUE(lauf.gespeichert("3007404", 1));
    EXPECT_TRUE(lauf.gespeichert("3300203", 1));
}

// A test identification number (leading 0, check digit right by ISO 7064 MOD 11,10) is reported
// but does not stop a run that stops at formal errors; a wrong check digit does.
TEST(FormalePruefungAbbruch, NurDieTestIdentifikationsnummerLaesstDieRegelnLaufen) {
    struct Fall {
        const char* wert;
        const char* key;
        bool regelnLaufen;
    };
    // Check digit for 0247629135: the running product starts at 10; for each digit, digit plus
    // product is taken modulo 10, with 0 read as 10, then doubled modulo 11. The first digit gives
    // 10 and then 9, the last leaves 3, and 11 - 3 = 8. So the number ending in 8 has the right
    // check digit and the one ending in 7 has not.
    for (const Fall& fall :
         {Fall{"02476291358", "testIDNummer", true}, Fall{"02476291357", "ungueltigeIDNummer", false}}) {
        SCOPED_TRACE(fall.wert);
        Lauf lauf(nullptr);
        // Replaces the formal-only mode set by the constructor. It has to happen before pruefe,
        // which hands modus to the new command.
        lauf.modus.pruefungsart =
            vindelrules_39_0::Pruefungsart::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN;
        lauf.pruefe(vollstaendigeErklaerung().mit("ID", {1, 1}, fall.wert));
        ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u) << befundeAlsText(lauf.ergebnis);
        EXPECT_EQ(lauf.ergebnis.befunde[0].id, fall.key);
        // The counter reaches 2 when the rules are prepared and then checked; 0 means the run
        // ended before touching them.
        EXPECT_EQ(lauf.regeln.aufrufe, fall.regelnLaufen ? 2 : 0);
        // The test number is counted as an error that does not stop the run; the wrong check digit
        // is a finding too but is not counted here.
        EXPECT_EQ(lauf.command->getNichtStoppendeFehler(), fall.regelnLaufen ? 1 : 0);
    }
    // A second run, in the constructor's formal-only mode, looks at the text and at what is
    // stored.
    Lauf lauf(nullptr);
    lauf.pruefe(vollstaendigeErklaerung().mit("ID", {1, 1}, "02476291358"));
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(
        lauf.ergebnis.befunde[0].text,
        "Feld '$ID[1][1]$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    // Unlike the refused values of the test above, the test number is stored in spite of its
    // finding.
    EXPECT_TRUE(lauf.gespeichert("ID", 1));
}

// Tax number and federal tax-office number ask the host's reference data; without it only the
// tax number's stored form is checked and the office number is accepted as it stands.
struct ReferenzdatenFall {
    const char* feld;
    const char* wert;
    const char* keyMit;  // finding with reference data, "" for none
    const char* keyOhne; // finding without reference data, "" for none
};

// The case as its test name: field and value.
void PrintTo(const ReferenzdatenFall& fall, std::ostream* out) {
    *out << fall.feld << " " << fall.wert;
}

class FormalePruefungReferenzdaten : public ::testing::TestWithParam<ReferenzdatenFall> {};

TEST_P(FormalePruefungReferenzdaten, BefundNurWennDieReferenzdatenIhnBegruenden) {
    const ReferenzdatenFall& fall = GetParam();
    const vindelrules_39_0::test::FakeDefdatenSteuernummer defdaten;
    // Both runs check the same value and differ only in the reference data, each with its own Lauf
    // so that findings do not add up.
    for (const bool mitReferenzdaten : {true, false}) {
        SCOPED_TRACE(mitReferenzdaten ? "mit Referenzdaten" : "ohne Referenzdaten");
        Lauf lauf(mitReferenzdaten ? &defdaten : nullptr);
        lauf.pruefe(vollstaendigeErklaerung().mit(fall.feld, {1, 1}, fall.wert));
        // Turned into a std::string so that the comparison with the finding's id works on text,
        // and "" can be asked for with empty().
        const std::string erwartet = mitReferenzdaten ? fall.keyMit : fall.keyOhne;
        // An accepted value leaves no finding and is stored; a refused one gives a single finding
        // on this very field and is not stored.
        if (erwartet.empty()) {
            EXPECT_TRUE(lauf.ergebnis.befunde.empty()) << befundeAlsText(lauf.ergebnis);
            EXPECT_TRUE(lauf.gespeichert(fall.feld, 1));
        } else {
            ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u) << befundeAlsText(lauf.ergebnis);
            EXPECT_EQ(lauf.ergebnis.befunde[0].feld, fall.feld);
            EXPECT_EQ(lauf.ergebnis.befunde[0].id, erwartet);
            EXPECT_FALSE(lauf.gespeichert(fall.feld, 1));
        }
    }
}

// The stored tax number reads as office, 0, district, number and check digit: 5133 0 815 0815 9.
// Without reference data 5133081508158 passes, as it still has 13 digits and the 0 in fifth place.
// The office number is then not checked at all, so even 51X3 passes. Tax numbers of offices 1121
// and 9181 both give no finding although the declaration's unchanged Bundesfinanzamtsnummer cannot
// match both, so the formal check does not compare the two fields.
INSTANTIATE_TEST_SUITE_P(
    SteuernummerUndFinanzamt, FormalePruefungReferenzdaten,
    ::testing::Values(
        // Berlin and Bavaria, numbers of the published examples of those states.
        ReferenzdatenFall{"StNr", "1121081508150", "", ""},
        ReferenzdatenFall{"StNr", "9181081508155", "", ""},
        // Check digit off by one.
        ReferenzdatenFall{"StNr", "5133081508158", "ungueltigeSteuernummer", ""},
        // Office 5199 is not one the host knows.
        ReferenzdatenFall{"StNr", "5199081508159", "ungueltigeSteuernummer", ""},
        // District 000.
        ReferenzdatenFall{"StNr", "5133000008159", "ungueltigeSteuernummer", ""},
        // Not the stored form: twelve digits, and no 0 after the office.
        ReferenzdatenFall{"StNr", "513308150815", "ungueltigeSteuernummer", "ungueltigeSteuernummer"},
        ReferenzdatenFall{"StNr", "5133181508159", "ungueltigeSteuernummer", "ungueltigeSteuernummer"},
        ReferenzdatenFall{"Bundesfinanzamtsnummer", "1121", "", ""},
        ReferenzdatenFall{"Bundesfinanzamtsnummer", "9999", "ungueltigeBundesfinanzamtsnummer", ""},
        ReferenzdatenFall{"Bundesfinanzamtsnummer", "51X3", "ungueltigeBundesfinanzamtsnummer", ""}));

} // namespace
} // namespace formale_pruefung_test
