/*
 * Tests the header checks of a declaration block one by one: authentication field, header items,
 * sub-areas, recipient and the fields that a filer must not send. The tables pair a changed block
 * with the code and record ids that process() should give, and single tests look at whole records
 * and log lines. Two results recur: 610001002 when records were collected, and other codes such as
 * 610001038 or 610001048 when a check stops the block. The last tests feed the same values to the
 * check for inserted fields through different views, key forms and iterators, which must not
 * change its answer.
 */
#include "ust/steps/VorsatzChecks.h"
#include "ust/steps/VorsatzItemChecks.h"

#include "StepTestbasis.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::qov2::test {
namespace {

// --- Authentication ---------------------------------------------------------------------------

struct AuthFall {
    const char* name;
    bool authentifiziert;
    // An empty text means that the field is not added to the block at all; blanks are added as a
    // value.
    std::string wert;
    int code;
    std::vector<std::string> fehler;
};

// Makes GoogleTest print the row's name on failure in place of the bytes of the struct.
void PrintTo(const AuthFall& fall, std::ostream* out) {
    *out << fall.name;
}

class CheckAuthentificationFaelle : public StepTest, public ::testing::WithParamInterface<AuthFall> {};

// The field and the kind of transmission must agree in both directions: an authenticated
// transmission without a value gives 10442, a value without authentication gives 10441.
TEST_P(CheckAuthentificationFaelle, FieldMustFitTheKindOfTransmission) {
    const AuthFall& fall = GetParam();
    QOVErklDaten& block = einBlock();
    if (!fall.wert.empty()) {
        block.addWert(feld("3000013"), fall.wert);
    }
    steuerfall.authentifiziert = fall.authentifiziert;
    // The field to look at is handed over by the caller, so the check itself is not tied to one
    // field number.
    CheckAuthentification check(feld("3000013"));
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), fall.code);
    EXPECT_EQ(fehlerIds(), fall.fehler);
}

// Blanks count as no value: " \t " in an authenticated transmission gives the same 10442 as a
// missing field.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckAuthentificationFaelle,
    ::testing::Values(AuthFall{"AuthenticatedWithValue", true, "1", 0, {}},
                      AuthFall{"AuthenticatedWithBlanksOnly", true, " \t ", 610001002, {"10442"}},
                      AuthFall{"AuthenticatedWithoutValue", true, "", 610001002, {"10442"}},
                      AuthFall{"NotAuthenticatedWithValue", false, "1", 610001002, {"10441"}},
                      AuthFall{"NotAuthenticatedWithoutValue", false, "", 0, {}}),
    [](const ::testing::TestParamInfo<AuthFall>& fall) { return std::string(fall.param.name); });

// --- Vorsatz ----------------------------------------------------------------------------------

struct VorsatzFall {
    const char* name;
    // Changes the valid block just before the check runs, so each row states its difference from a
    // valid header. A function is used because rows touch different setters, some of them several.
    std::function<void(QOVErklDaten&)> aendern;
    int code;
    std::vector<std::string> fehler;
};

void PrintTo(const VorsatzFall& fall, std::ostream* out) {
    *out << fall.name;
}

class CheckVorsatzFaelle : public StepTest, public ::testing::WithParamInterface<VorsatzFall> {};

// The ids are compared in order, so moving an item check within CheckVorsatz makes rows with two
// ids fail.
TEST_P(CheckVorsatzFaelle, ReportsEveryFailedItemInOrder) {
    QOVErklDaten& block = einBlock();
    GetParam().aendern(block);
    CheckVorsatz check;
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), GetParam().code);
    EXPECT_EQ(fehlerIds(), GetParam().fehler);
}

// The length rows sit on both sides of the limit: 50 characters pass, 51 give 10411. An empty
// version fails two checks, 10421 for being empty and 10432 for not being 2, while "1" fails the
// second alone and " 2 " passes because blanks are cut.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckVorsatzFaelle,
    ::testing::Values(
        VorsatzFall{"ValidHeader", [](QOVErklDaten&) {}, 0, {}},
        VorsatzFall{"EmptyVersionFailsBothVersionChecks",
                    [](QOVErklDaten& b) { b.setVersionsnummerDatensatz(""); },
                    610001002,
                    {"10421", "10432"}},
        VorsatzFall{
            "VersionOne", [](QOVErklDaten& b) { b.setVersionsnummerDatensatz("1"); }, 610001002, {"10432"}},
        VorsatzFall{
            "VersionTwoWithBlanks", [](QOVErklDaten& b) { b.setVersionsnummerDatensatz(" 2 "); }, 0, {}},
        VorsatzFall{"EmptyCopyright", [](QOVErklDaten& b) { b.setCopyright(""); }, 610001002, {"6"}},
        VorsatzFall{"CopyrightOfFiftyCharacters",
                    [](QOVErklDaten& b) { b.setCopyright(std::string(50, 'c')); },
                    0,
                    {}},
        VorsatzFall{"CopyrightOfFiftyUmlauts",
                    [](QOVErklDaten& b) {
                        // Fifty characters of two bytes each make 100 bytes. The row expects 0, so
                        // the length is counted in UTF-8 characters; counting bytes would exceed
                        // the limit of 50.
                        std::string text;
                        for (int i = 0; i < 50; ++i) {
                            text += "\xC3\xA4";
                        }
                        b.setCopyright(text);
                    },
                    0,
                    {}},
        VorsatzFall{"CopyrightOfFiftyOneCharacters",
                    [](QOVErklDaten& b) { b.setCopyright(std::string(51, 'c')); },
                    610001002,
                    {"10411"}},
        VorsatzFall{"CopyrightWithTab",
                    [](QOVErklDaten& b) { b.setCopyright("(C)\tFirma"); },
                    610001002,
                    {"ZeichenNichtImZeichensatz"}},
        VorsatzFall{"AddressWithLineFeed",
                    [](QOVErklDaten& b) {
                        // With "ja" and the channel "INTERNET" the rules for assessment and
                        // channel are met, so the line feed in the address is what remains to be
                        // reported.
                        b.setBescheid("ja");
                        b.setArtRueckuebermittlung("INTERNET");
                        b.setAdresseRueckuebermittlung("a\nb");
                    },
                    610001002,
                    {"ZeichenNichtImZeichensatz"}},
        // The return-transmission checks run inside; a refused key stops the Vorsatz check.
        VorsatzFall{"RefusedKeyStopsAfterTheFormChecks",
                    [](QOVErklDaten& b) {
                        // Gives record "6" before the key is looked at, which shows that records
                        // collected up to the stop are kept.
                        b.setCopyright("");
                        b.setBescheid("ja");
                        b.setArtRueckuebermittlung("INTERNET");
                        // Six characters are no Base64 text.
                        b.setSchluesselRueckuebermittlung("abcdef");
                        // The host would accept any key, so the refusal has to come from decoding
                        // the Base64 text.
                        testhost::fakeHost().schluesselAntwort = 0;
                        // The tab would give a record of its own, as in the row with the line
                        // feed. Its absence from the expected ids shows that the character check
                        // is not reached after the refused key.
                        b.setAdresseRueckuebermittlung("a\tb");
                    },
                    610001048,
                    {"6"}}),
    [](const ::testing::TestParamInfo<VorsatzFall>& fall) { return std::string(fall.param.name); });

TEST_F(StepTest, ForbiddenCharacterRecordNamesTheItemInItsText) {
    QOVErklDaten& block = einBlock();
    // A control character at the end of a text that is neither empty nor too long, so the
    // character check is the one that fails.
    block.setCopyright("(C)\x01");
    CheckVorsatz check;
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610001002);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    // The whole record is compared, not just its id. The item appears in the text between dollar
    // signs, while the log line below names it in quotation marks.
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "name", "", "", "", "", "formalePruefung",
                                    "ZeichenNichtImZeichensatz",
                                    "Das Feld '$Copyright$' enthält ein oder mehrere ungültige Zeichen."));
    EXPECT_TRUE(log().hat(4, "\"Copyright\" enthaelt ungueltige Zeichen"));
}

TEST_F(StepTest, HeaderCheckRecordsCarryTheHostsText) {
    QOVErklDaten& block = einBlock();
    // Not empty, so 10421 stays away and 10432 is the single record.
    block.setVersionsnummerDatensatz("3");
    CheckVorsatz check;
    check.process(&steuerfall, &block, context, ergebnis);
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    // Apart from the ticket, the id and the text this kind of record is empty; the text is the one
    // the fake host supplies for 10432.
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "", "", "", "", "", "", "10432", "Text 10432"));
    EXPECT_TRUE(log().hat(4, "\"VersionsnummerDatensatz\" ist nicht 2"));
}

TEST_F(StepTest, SizeCheckNamesRelationAndLimit) {
    QOVErklDaten& block = einBlock();
    // 51 against a limit of 50 breaks the relation "less than or equal", whose wording the log
    // line repeats together with the limit.
    block.setCopyright(std::string(51, 'c'));
    CheckVorsatz check;
    check.process(&steuerfall, &block, context, ergebnis);
    EXPECT_TRUE(log().hat(4, "Die Laenge von \"Copyright\" ist nicht kleiner als oder gleich50"));
}

// The relation is a number from 0 to 5, and the pairs are picked around equality, where
// neighbouring relations part: 3 against 3 holds for 1, 2 and 3 but not for 0 and 4. Renumbering
// the relations would break callers that pass the plain number.
TEST(CheckSize, RelationsAndTheirTexts) {
    EXPECT_TRUE(giltRelation(0, 2, 3));
    EXPECT_FALSE(giltRelation(0, 3, 3));
    EXPECT_TRUE(giltRelation(1, 3, 3));
    EXPECT_TRUE(giltRelation(2, 3, 3));
    EXPECT_FALSE(giltRelation(2, 4, 3));
    EXPECT_TRUE(giltRelation(3, 3, 3));
    EXPECT_FALSE(giltRelation(4, 3, 3));
    EXPECT_TRUE(giltRelation(5, 4, 3));
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(relationsText(3), "groesser als oder gleich");
    EXPECT_STREQ(relationsText(5), "ungleich");
    // 6 and -1 lie just outside the range on either side. Both functions throw instead of falling
    // back to some relation.
    EXPECT_THROW(giltRelation(6, 1, 1), std::runtime_error);
    EXPECT_THROW(relationsText(-1), std::runtime_error);
}

// A block of the data model that is not a declaration block.
class NurDaten : public QOVDaten {
public:
    NurDaten() : QOVDaten(std::string()) {}
};

// Both checks need a QOVErklDaten. Given another kind of block they return 610001032 at once,
// before they log even a line about their start, hence the empty log.
TEST_F(StepTest, DeclarationChecksRefuseOtherBlocksWithoutALine) {
    NurDaten daten;
    CheckVorsatz vorsatz;
    CheckNotParsableUntersachbereiche usb;
    EXPECT_EQ(vorsatz.process(&steuerfall, &daten, context, ergebnis), 610001032);
    EXPECT_EQ(usb.process(&steuerfall, &daten, context, ergebnis), 610001032);
    EXPECT_TRUE(log().zeilen.empty());
}

// --- Untersachbereiche --------------------------------------------------------------------------

TEST_F(StepTest, UnreadableUntersachbereichGivesARecordPerOccurrence) {
    QOVErklDaten& block = einBlock();
    CheckNotParsableUntersachbereiche check;
    // A block without invalid entries passes with 0 and leaves the result empty, so the one record
    // counted below stems from the second run.
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 0);

    // The indices are 2 and 3 in this order. The record carries them the other way round, "3"
    // before "2", while its text writes them as "2.3".
    const QOVIdentifier occurrence("/USt2A/Allg/Fiskalvertr", std::vector<int>{2, 3});
    // Stored under the same identifier as the invalid entry, which is how "PK9" finds its way into
    // the record.
    block.addPrivateKennnummer(occurrence, "PK9");
    // The unreadable text is kept as it was sent and is repeated in the record and, behind the @,
    // in its text.
    block.addUngueltigerUsb(occurrence, "x7");
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610001002);
    // Guards the access to record 0 in the next statement.
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 1u);
    EXPECT_EQ(ergebnis.getFehler(0),
              RegelpruefungsEintrag("T1", "Fiskalvertr", "3", "2", "x7", "PK9", "formalePruefung",
                                    "keinUsbAngegeben",
                                    "Für das Feld '$Fiskalvertr/2.3@x7$' wurde kein oder ein ungültiger USB "
                                    "angegeben."));
}

// --- Empfaenger ---------------------------------------------------------------------------------

struct EmpfaengerFall {
    const char* name;
    std::string id;
    std::string empfaenger;
    std::string ordNrArt;
    std::string stnr;
    // 610001002 reports records and lets a chain go on, 610001038 stops the block, with or without
    // a record.
    int code;
    std::vector<std::string> fehler;
};

void PrintTo(const EmpfaengerFall& fall, std::ostream* out) {
    *out << fall.name;
}

class CheckErklEmpfaengerFaelle : public StepTest, public ::testing::WithParamInterface<EmpfaengerFall> {};

// Sets the four header fields that the recipient check reads and compares code, records and log
// line.
TEST_P(CheckErklEmpfaengerFaelle, JudgesTheRecipient) {
    const EmpfaengerFall& fall = GetParam();
    QOVErklDaten& block = einBlock();
    block.setEmpfaengerId(fall.id);
    block.setEmpfaenger(fall.empfaenger);
    block.setOrdNrArt(fall.ordNrArt);
    block.setStNr(fall.stnr);
    CheckErklEmpfaenger check;
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), fall.code);
    EXPECT_EQ(fehlerIds(), fall.fehler);
    // Compares two truth values, so it works both ways: the line must be there when the code is
    // 610001038 and must be missing for the other codes.
    EXPECT_EQ(log().hat(4, "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader"), fall.code == 610001038);
}

// For kind "S" the office must equal the start of the tax number: "9198" against "2801012345678"
// gives 10010, while kind "O" skips this comparison. "91A8" and the unknown "1234" stop the block
// without a record; a blank recipient stops it with 10422. With the id "X" the same "1234" passes,
// as offices are looked up for "F".
INSTANTIATE_TEST_SUITE_P(
    Faelle, CheckErklEmpfaengerFaelle,
    ::testing::Values(
        EmpfaengerFall{"OfficeMatchingTheTaxNumber", "F", "9198", "S", "9198012345678", 0, {}},
        EmpfaengerFall{"BlanksAroundAreTrimmed", " F ", " 9198 ", "S", " 9198012345678", 0, {}},
        EmpfaengerFall{"KindLEvenWithAValidOffice", "L", "9198", "S", "9198012345678", 610001002, {"10422"}},
        EmpfaengerFall{"EmptyRecipient", "F", "  ", "O", "", 610001038, {"10422"}},
        EmpfaengerFall{"OfficeDiffersFromTaxNumber", "F", "9198", "S", "2801012345678", 610001002, {"10010"}},
        EmpfaengerFall{"NewFilingIsNotComparedWithTheTaxNumber", "F", "9198", "O", "", 0, {}},
        EmpfaengerFall{"NotANumber", "F", "91A8", "O", "", 610001038, {}},
        EmpfaengerFall{"UnknownOffice", "F", "1234", "O", "", 610001038, {}},
        EmpfaengerFall{"OtherKindIsNotLookedUp", "X", "1234", "S", "1234", 0, {}}),
    [](const ::testing::TestParamInfo<EmpfaengerFall>& fall) { return std::string(fall.param.name); });

// --- EingefuegtKennzeichen -----------------------------------------------------------------------

TEST_F(StepTest, FieldsOnlyTheAdministrationInsertsStopTheBlock) {
    QOVErklDaten& block = einBlock();
    block.addWert(feld("3000901"), "Otto Schulze KG");
    // The check reads the marker of each field from the metadata, so it is given the table on
    // construction.
    CheckEingefuegtKennzeichen check(&meta());
    // An ordinary field passes; the blocked fields are added afterwards to the same block, so the
    // change of code is due to them.
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 0);

    // Both fields carry "J" in the module's table.
    block.addWert(feld("0100070"), "ABC");
    block.addWert(feld("Bundesfinanzamtsnummer"), "9198");
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 610301106);
    // Both fields are named in the log, so the check does not end at the first one it finds but
    // walks through the whole block.
    EXPECT_TRUE(log().hat(4, "Nutzdaten enthalten das Feld \"/ESt1A/Allgemeine_Angaben/0100070\" mit dem "
                             "Eingefuegt-Kennzeichen\"J\" oder \"P\""));
    EXPECT_TRUE(
        log().hat(4, "Nutzdaten enthalten das Feld \"/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer\" mit "
                     "dem Eingefuegt-Kennzeichen\"J\" oder \"P\""));
    // The filer gets the stopping code and the log lines, but no record is collected.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0u);
}

// A name without metadata cannot carry a marker, so it does not stop the block; the line at level
// 3 is the only trace of it.
TEST_F(StepTest, UnknownFieldIsLoggedAndPassed) {
    QOVErklDaten& block = einBlock();
    block.addWert(QOVIdentifier("/USt2A/Unbekannt", false), "1");
    CheckEingefuegtKennzeichen check(&meta());
    EXPECT_EQ(check.process(&steuerfall, &block, context, ergebnis), 0);
    EXPECT_TRUE(
        log().hat(3, "Unbekanntes Feld \"/USt2A/Unbekannt\" - Meta-Informationen nicht gefunden, evtl. ist "
                     "der XML-Datensatz nicht korrekt aufgebaut."));
}

// A block of the reader's kind is walked over its values, any other through its iterator: a
// view of the block answers the same code with the same lines in the same order, for fields
// looked up once for several occurrences, unknown fields and fields that stop the block.
TEST_F(StepTest, ViewOfABlockIsCheckedLikeTheBlock) {
    QOVErklDaten& block = einBlock();
    block.addWert(feld("3000901"), "Otto Schulze KG");
    block.addWert(QOVIdentifier("/USt2A/Unbekannt", false), "1");
    // Same name as the line above with other indices, so a lookup shared between occurrences must
    // still give a line for each.
    block.addWert(QOVIdentifier("/USt2A/Unbekannt", std::vector<int>{1, 2}), "2");
    block.addWert(feld("0100070"), "ABC");
    block.addWert(QOVIdentifier(feld("0100070").getName(), std::vector<int>{1, 2}), "DEF");
    block.addWert(feld("Bundesfinanzamtsnummer"), "9198");
    CheckEingefuegtKennzeichen check(&meta());
    // Runs the check on one form of the block and returns code and log as one list, so that a
    // single comparison covers the code, the levels, the texts and their order.
    const auto zeilenVon = [&](QOVDaten& daten) {
        // Without this the second run would also return the lines of the first, and the two lists
        // could not be equal.
        log().zeilen.clear();
        const int code = check.process(&steuerfall, &daten, context, ergebnis);
        std::vector<std::string> zeilen{std::to_string(code)};
        for (const testhost::LogZeile& zeile : log().zeilen) {
            zeilen.push_back(std::to_string(zeile.level) + " " + zeile.text);
        }
        return zeilen;
    };
    const std::vector<std::string> direkt = zeilenVon(block);
    // The wrapper reads the same block and is no QOVErklDaten itself, which sends the check down
    // the path over the iterator.
    QOVErklDatenWrapper ansicht(block, meta());
    EXPECT_EQ(zeilenVon(ansicht), direkt);
    EXPECT_EQ(direkt.front(), "610301106");
    // Guards against two runs that agree but are both too short: the field occurs twice, so its
    // line has to appear twice.
    EXPECT_EQ(std::count(direkt.begin(), direkt.end(),
                         "4 Nutzdaten enthalten das Feld \"/ESt1A/Allgemeine_Angaben/0100070\" mit dem "
                         "Eingefuegt-Kennzeichen\"J\" oder \"P\""),
              2);
    EXPECT_EQ(std::count(direkt.begin(), direkt.end(),
                         "3 Unbekanntes Feld \"/USt2A/Unbekannt\" - Meta-Informationen nicht gefunden, evtl. "
                         "ist der XML-Datensatz nicht korrekt aufgebaut."),
              2);
}

// The reader's keys refer to the process-wide text of their path: such keys are answered as keys
// with a text of their own, in the same order, for plain and inserted fields and for a shared
// path that names no field of the metadata.
TEST_F(StepTest, KeysOnSharedPathsAreCheckedLikeKeysWithTheirOwnPath) {
    // A mixture of two ordinary fields, one unknown name and two inserted fields, alternating so
    // that a result kept from the previous name would show up at the next.
    const std::vector<std::string> pfade = {
        feld("3000901").getName(), "/USt2A/Unbekannt", feld("0100070").getName(),
        feld("Bundesfinanzamtsnummer").getName(), feld("3000013").getName()};
    CheckEingefuegtKennzeichen check(&meta());
    // The flag selects how the keys are built. Each call starts from a new block, so the values of
    // the first run are not in the second.
    const auto zeilenVon = [&](bool gemeinsam) {
        QOVErklDaten& block = einBlock();
        for (const std::string& pfad : pfade) {
            // Two lines per path, so that each name is met again with another line number.
            for (int zeile = 1; zeile <= 2; ++zeile) {
                block.addWert(
                    gemeinsam ? QOVIdentifier(QOVIdentifier::gemeinsamerPfad(pfad), 1, zeile,
                                              vindelrules_39_0::ReservierterIndex::KEIN_USB)
                              : QOVIdentifier(pfad, 1, zeile, vindelrules_39_0::ReservierterIndex::KEIN_USB),
                    "1");
            }
        }
        log().zeilen.clear();
        std::vector<std::string> zeilen{
            std::to_string(check.process(&steuerfall, &block, context, ergebnis))};
        for (const testhost::LogZeile& zeile : log().zeilen) {
            zeilen.push_back(std::to_string(zeile.level) + " " + zeile.text);
        }
        return zeilen;
    };
    // The run on keys with their own text sets the standard; the checks below on its code and size
    // make sure that it is not an empty match.
    const std::vector<std::string> eigen = zeilenVon(false);
    EXPECT_EQ(zeilenVon(true), eigen);
    EXPECT_EQ(eigen.front(), "610301106");
    // Two values each of the two inserted fields and of the unknown one.
    EXPECT_EQ(eigen.size(), 1u + 2u * 3u);
}

// An iterator that hands out every identifier in the same storage, as an iterator may.
class EinSpeicherIterator : public vindelrules_39_0::IDatenIterator {
public:
    // Loads the first identifier right away, since callers may ask for it before the first next().
    // The iterator points into werte, so the container must outlive it and stay unchanged.
    explicit EinSpeicherIterator(const QOVWerte& werte) : position_(werte.begin()), ende_(werte.end()) {
        lade();
    }
    bool hasNext() const override { return position_ != ende_; }
    // May be called only while hasNext() is true, as it steps the position without a test of its
    // own.
    void next() override {
        ++position_;
        lade();
    }
    // The reference stays the same for the whole walk while its content changes with next();
    // whoever needs the previous name has to copy it.
    const vindelrules_39_0::IIdentifier& getIdentifier() const override { return aktuell_; }
    std::string getWert() const override { return position_->second; }

private:
    void lade() {
        // The end position must not be dereferenced. After the last value aktuell_ therefore keeps
        // the last identifier.
        if (position_ != ende_) {
            aktuell_ = position_->first;
        }
    }
    QOVWerte::const_iterator position_;
    QOVWerte::const_iterator ende_;
    // The one storage for all names, overwritten by assignment. A check that recognises a name by
    // its address would take each field for the one before.
    QOVIdentifier aktuell_;
};

// Behaves as the ordinary view of a block except for createIterator(), so the test differs from
// the one on views in the iterator alone.
class EinSpeicherAnsicht : public QOVErklDatenWrapper {
public:
    explicit EinSpeicherAnsicht(const QOVErklDaten& block, const vindelrules_39_0::IMetaDatenartVZApp& meta)
        : QOVErklDatenWrapper(block, meta), block_(block) {}
    vindelrules_39_0::IDatenIterator* createIterator() const override {
        // A new object for each call, of which the view keeps no pointer; the caller has to delete
        // it.
        return new EinSpeicherIterator(block_.getWerte());
    }

private:
    // A reference, not a copy: the block has to live as long as the view and the iterators made
    // from it.
    const QOVErklDaten& block_;
};

// Each field is looked up anew when the name changes, also where the iterator hands out every
// name in the same storage: an inserted field behind a plain one is found.
TEST_F(StepTest, AnIteratorReusingItsStorageStillLooksUpEachField) {
    QOVErklDaten& block = einBlock();
    block.addWert(feld("Bundesfinanzamtsnummer"), "9198");
    block.addWert(feld("0100070"), "ABC");
    block.addWert(QOVIdentifier("/USt2A/Unbekannt", false), "1");
    CheckEingefuegtKennzeichen check(&meta());
    EinSpeicherAnsicht ansicht(block, meta());
    // Leaves only the lines of the run on the view for the comparisons below.
    log().zeilen.clear();
    EXPECT_EQ(check.process(&steuerfall, &ansicht, context, ergebnis), 610301106);
    std::vector<std::string> zeilen;
    for (const testhost::LogZeile& zeile : log().zeilen) {
        zeilen.push_back(std::to_string(zeile.level) + " " + zeile.text);
    }
    // Contains asks for the line anywhere in the list, so the place of the fields in the walk does
    // not matter here.
    EXPECT_THAT(zeilen,
                ::testing::Contains("4 Nutzdaten enthalten das Feld \"/ESt1A/Allgemeine_Angaben/0100070\" "
                                    "mit dem Eingefuegt-Kennzeichen\"J\" oder \"P\""));
    EXPECT_THAT(zeilen,
                ::testing::Contains("3 Unbekanntes Feld \"/USt2A/Unbekannt\" - Meta-Informationen nicht "
                                    "gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut."));
}

} // namespace
} // namespace tarq::qov2::test
