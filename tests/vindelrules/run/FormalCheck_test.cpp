/*
 * Runs the formal check on a few delivered values and compares the findings, the log lines and
 * what the store holds afterwards. A test fills lauf.daten, sets metadata, mode or logger switches
 * if it needs others, starts the check and then reads lauf.ergebnis, lauf.logger and the store of
 * lauf.command. Setup has to come before the start, because the check works on what it finds then.
 * Findings name a field by its external identifier while the store is asked with internal ones;
 * the two differ in the USB number once delivered numbers have been renumbered.
 */
#include "ValidationCommandTestbasis.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// One delivered value with the key of the single finding it must cause. A usb of -2 stands for a
// value delivered without a USB number, the same as leaving the argument out of mit().
struct FormalFall {
    const char* name;
    std::vector<int> indices;
    int usb;
    std::string wert;
    const char* key;
    // Reported without the info log line.
    bool still;
};

// The case as its test name: field, finding, and the value (short printable ones as they are,
// others by their length, so that two cases of one finding stay apart).
void PrintTo(const FormalFall& fall, std::ostream* out) {
    *out << fall.name << " " << fall.key << " ";
    // The blank is left out of the printable range, so " a" is named "2 Bytes" and its blank does
    // not get lost in the test name. The value with the euro sign becomes "4 Bytes": its high
    // bytes fail one of the two comparisons whether char is signed or not. An empty value counts
    // as printable and shows as ''.
    const bool druckbar = fall.wert.size() <= 12 && std::all_of(fall.wert.begin(), fall.wert.end(),
                                                                [](char c) { return c > ' ' && c < 0x7F; });
    if (druckbar)
        *out << "'" << fall.wert << "'";
    else
        *out << fall.wert.size() << " Bytes";
}

class FormalCheckFaelle : public ::testing::TestWithParam<FormalFall> {};

TEST_P(FormalCheckFaelle, ReportsTheFindingOnceAndRefusesTheValue) {
    const FormalFall& fall = GetParam();
    Lauf lauf;
    lauf.daten.mit(fall.name, fall.indices, fall.wert, fall.usb);
    lauf.formal();

    // Stops the test if the count is wrong, since the next line reads element 0.
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    const Befund& befund = lauf.ergebnis.befunde[0];
    EXPECT_EQ(befund.id, fall.key);
    EXPECT_EQ(befund.regel, "formalePruefung");
    EXPECT_EQ(befund.kategorie, 1);
    EXPECT_TRUE(befund.istFehler);
    // The placeholder must have been replaced by the field in the text of the finding.
    EXPECT_EQ(befund.text.find("<fieldName>"), std::string::npos);
    EXPECT_EQ(lauf.logger.anzahl("info"), fall.still ? 0u : 1u);
    // Nothing of the field is stored.
    const RunDataStore& store = lauf.command->getDaten();
    // The store is asked just for names the metadata knows; 8888888 is not one of them.
    if (lauf.modul.meta.istFeld(fall.name)) {
        EXPECT_FALSE(store.hatWert(RtInternalIdentifier(fall.name, fall.indices, fall.usb)));
    }
}

// Many cases sit right beside an accepted value: sequence number 0 or 2 where 1 is accepted, or
// 100000 characters where 99999 still pass in a later test. The four findings about a number that
// is too small are the ones expected without an info line. The euro sign and the four-byte
// character are well-formed UTF-8, so they are refused for not being in the character set, not for
// broken bytes.
INSTANTIATE_TEST_SUITE_P(
    Ids66bis82, FormalCheckFaelle,
    ::testing::Values(FormalFall{"3001401", {0, 1}, -2, "a", "zuKleineLfdNummer", true},
                      FormalFall{"3001401", {2, 1}, -2, "a", "zuGrosseLfdNummer", false},
                      FormalFall{"3001401", {1, 0}, -2, "a", "zuKleineZeile", true},
                      FormalFall{"3001401", {1, 100}, -2, "a", "zuGrosseZeile", false},
                      FormalFall{"9000001", {1, 1}, 0, "a", "zuKleinerUsb", true},
                      FormalFall{"9000001", {1, 1}, 10, "a", "zuGrosserUsb", false},
                      FormalFall{"9000001", {1, 1}, -2, "a", "keinUsbAngegeben", false},
                      FormalFall{"3001401", {1, 1}, 1, "a", "usbAngegebenBeiMaxUsbNull", false},
                      FormalFall{"3001401", {1, 1}, -2, "", "feldLeer", false},
                      FormalFall{"3001401", {1, 1}, -2, std::string(100000, 'a'), "wertZuLang", false},
                      FormalFall{"3001401", {1, 1}, -2, " a", "fuehrendesBlank", false},
                      FormalFall{"3001401", {1, 1}, -2, "a ", "nachfolgendesBlank", false},
                      FormalFall{"8888888", {1, 1}, -2, "a", "feldUnbekannt", false},
                      FormalFall{"3001401", {1, 1}, -2, "a\xE2\x82\xAC", "ZeichenNichtImZeichensatz", false},
                      FormalFall{
                          "3001401", {1, 1}, -2, "a\xF0\x9F\x98\x80", "ZeichenNichtImZeichensatz", false},
                      FormalFall{"3001401", {1}, -2, "a", "falscheAnzahlIndices", false},
                      FormalFall{"7000001", {1, 0, 1}, -2, "a", "zuKleineKontextnummer", true},
                      FormalFall{"7000001", {1, 4, 1}, -2, "a", "zuGrosseKontextnummer", false}));

// Four faulty deliveries give four findings in the order of delivery, so each can be checked by
// its position. The second field is delivered by its full path instead of its short name.
TEST(FormalCheck, MessageTextsCarryTheirPlaceholdersFilledIn) {
    Lauf lauf;
    lauf.daten.mit("3001401", {1}, "a")
        .mit("/K/Gruppe/7000001", {1, 4, 1}, "a")
        .mit("3001501", {1, 1}, "")
        .mit("8888888", {4, 5, 6}, "x", 3);
    lauf.formal();
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 4u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].text,
              "Für das Feld '3001401' wurden 1 Indices spezifiziert, aber 2 Indices erwartet.");
    EXPECT_EQ(lauf.ergebnis.befunde[1].text,
              "Die Instanznummer für Kontext '/K/Gruppe' wurde mit 4 spezifiziert, "
              "es sind aber maximal 3 erlaubt.");
    EXPECT_EQ(lauf.ergebnis.befunde[2].text,
              "Der Wert des Feldes '$3001501[1,1]$' darf kein Leerstring sein.");
    // The log line keeps the raw '$<fieldName>$' in the message and names the field in front of
    // it, whereas the finding above has the placeholder filled in.
    EXPECT_TRUE(lauf.logger.hat("info",
                                "Feld <3001501[1,1]> hat formalen Fehler feldLeer: Der Wert des Feldes "
                                "'$<fieldName>$' darf kein Leerstring sein."));
    // An unknown name is reported with zeros for its indices and USB 0 for a delivered USB.
    EXPECT_EQ(lauf.ergebnis.befunde[3].id, "feldUnbekannt");
    // The number of indices is kept, so {4,5,6} becomes {0,0,0}, and the delivered USB 3 becomes
    // 0.
    EXPECT_EQ(lauf.ergebnis.befunde[3].feld, RtExternalIdentifier("8888888", {0, 0, 0}, 0));
    EXPECT_EQ(lauf.ergebnis.befunde[3].referenzen,
              std::vector<RtExternalIdentifier>{lauf.ergebnis.befunde[3].feld});
}

// With the indices replaced by zeros, {1,1}, {1,2} and {2,1} all turn into {0,0}. The three
// deliveries then have the same identifier and leave one finding. No USB was delivered, so -2
// stays and does not become 0.
TEST(FormalCheck, AnUnknownNameDeliveredSeveralTimesIsReportedOnce) {
    Lauf lauf;
    lauf.daten.mit("8888888", {1, 1}, "a").mit("8888888", {1, 2}, "b").mit("8888888", {2, 1}, "c");
    lauf.formal();
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].feld, RtExternalIdentifier("8888888", {0, 0}, -2));
}

// Covers the accepting side: 99999 characters are one below the refused length, "\r\n" is stored
// as "\n", and an empty value causes no feldLeer finding for a field without value validation.
TEST(FormalCheck, AcceptedValuesAreStoredNormalisedAndConverted) {
    Lauf lauf;
    lauf.daten.mit("3001401", {1, 1}, std::string(99999, 'a'))
        .mit("3001401", {1, 2}, "Zeile\r\nzwei")
        .mit("3002201", {1, 1}, "")
        .mit("3011101", {1, 1}, "12");
    lauf.formal();
    EXPECT_TRUE(lauf.ergebnis.befunde.empty());
    const RunDataStore& store = lauf.command->getDaten();
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("3001401", {1, 1}, -2)));
    EXPECT_EQ(store.getAnzeigeWert(RtInternalIdentifier("3001401", {1, 2}, -2)), "Zeile\nzwei");
    // A field without value validation holds "X" whatever was delivered.
    EXPECT_EQ(store.getWert(RtInternalIdentifier("3002201", {1, 1}, -2)), "X");
    EXPECT_EQ(store.getAnzeigeWert(RtInternalIdentifier("3011101", {1, 1}, -2)), "12");
}

// "12a" breaks the field's own format, not one of the general checks, yet the finding is filed
// under the same rule name. The value is missing from the store and its field is marked as not
// evaluable.
TEST(FormalCheck, AFieldFormatFindingRefusesTheValue) {
    Lauf lauf;
    lauf.daten.mit("3011101", {1, 1}, "12a");
    lauf.formal();
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].regel, "formalePruefung");
    EXPECT_FALSE(lauf.command->getDaten().hatWert(RtInternalIdentifier("3011101", {1, 1}, -2)));
    EXPECT_FALSE(lauf.command->getDaten().istAuswertbar(RtInternalIdentifier("3011101", {1, 1}, -2), false));
}

// Delivered USB numbers 3 and 7 become 1 and 2 in the store, without a gap. nummernText leads back
// from the internal 2 to the delivered "7", which is needed wherever a number is shown outside.
TEST(FormalCheck, DeliveredUsbNumbersAreRenumberedDenselyForTheRules) {
    Lauf lauf;
    lauf.daten.mit("9000001", {1, 1}, "a", 3).mit("9000001", {1, 1}, "b", 7);
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    EXPECT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 1)), "a");
    EXPECT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 2)), "b");
    EXPECT_EQ(store.nummernText(2), "7");
    // The expected 9 is neither the highest delivered number, 7, nor the highest internal one, 2,
    // so this value cannot stand in for either.
    EXPECT_EQ(lauf.command->getMaxUsbGesehen(), 9);
}

// Without unique field names the formal check stores the enclosing groups of every accepted
// value; they must carry the same internal USB number as the field they came from.
TEST(FormalCheck, GroupsOfRenumberedUsbFieldsCarryTheInternalUsbNumber) {
    Lauf lauf;
    lauf.modul.meta.feldnamenEindeutig = false;
    // The groups around 9000001 need their own index limits here because they are stored as
    // occurrences with the single index {1}.
    lauf.modul.meta.container["/USB"].maxIndices = {1};
    lauf.modul.meta.container["/USB/Feld"].maxIndices = {1};
    lauf.daten.mit("9000001", {1, 1}, "a", 3).mit("9000001", {1, 1}, "b", 7);
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    ASSERT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 2)), "b");
    EXPECT_EQ(store.getMaxUsb(), 2);
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 1)));
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 2)));
    // Nothing may be stored under the delivered 7. A group kept under that number would not belong
    // to the field value stored under 2, and the highest USB number would no longer be 2.
    EXPECT_FALSE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 7)));
    EXPECT_EQ(store.getMaxUsbVon({"USB"}), 2);
    EXPECT_EQ(store.externeNummer(RtInternalIdentifier("/USB/Feld", {1}, 2)), 7);
}

TEST(FormalCheck, GroupsOfAUsbWithItsIndexValueFindTheIndexNumberWithoutAMissingMark) {
    Lauf lauf;
    lauf.modul.meta.feldnamenEindeutig = false;
    lauf.modul.meta.usbIndexFelder = {"9000001"};
    lauf.modul.meta.container["/USB"].maxIndices = {1};
    lauf.modul.meta.container["/USB/Feld"].maxIndices = {1};
    // Three different numbers are in play so that a mix-up shows: the delivered USB is 3, the
    // index value is "5" and the internal number is 1. The group must be found under 1 and lead
    // back to 3.
    lauf.daten.mit("9000001", {1, 1}, "5", 3);
    lauf.formal();
    const RunDataStore& store = lauf.command->getDaten();
    ASSERT_EQ(store.getWert(RtInternalIdentifier("9000001", {1, 1}, 1)), "5");
    EXPECT_TRUE(store.hatWert(RtInternalIdentifier("/USB/Feld", {1}, 1)));
    EXPECT_FALSE(store.fehltUsbIndexWert());
    EXPECT_EQ(store.getMaxUsb(), 1);
    EXPECT_EQ(store.externeNummer(RtInternalIdentifier("/USB/Feld", {1}, 1)), 3);
}

// In a normal run these three deliveries would cause fuehrendesBlank, zuKleineLfdNummer and
// feldUnbekannt. Here the list of findings stays empty, but a rule must still not evaluate the
// refused field.
TEST(FormalCheck, InAHintsOnlyRunNothingIsReportedButRefusedValuesAreMarked) {
    Lauf lauf;
    lauf.modus.regelart = Regelart::HINWEIS;
    lauf.daten.mit("3001401", {1, 1}, " a").mit("3001401", {0, 1}, "b").mit("8888888", {1, 1}, "c");
    lauf.formal();
    EXPECT_TRUE(lauf.ergebnis.befunde.empty());
    EXPECT_FALSE(lauf.command->getDaten().istAuswertbar(RtInternalIdentifier("3001401", {1, 1}, -2), false));
}

} // namespace
} // namespace vindelrules_39_0

namespace vindelrules_39_0 {
namespace {

// Accepts every value but cannot convert any.
class NichtKonvertierbar : public FormatDefinitionString {
public:
    NichtKonvertierbar() : FormatDefinitionString(testhilfe::TEXT) {}
    // Replaces the conversion alone; checking a value is left to the base class, so "abc" gets
    // past the format check and fails in this step.
    std::string konvertiere(const std::string&, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        throw std::runtime_error("kaputt");
    }
};

TEST(FormalCheck, AValueTheFormatCannotConvertEndsTheRunAsValidatorExceptionNamingFieldAndValue) {
    testhilfe::Lauf lauf;
    NichtKonvertierbar format;
    lauf.modul.meta.feld("4000001", "/UHq6F/Unsb/6979064", {1, 1}, ReservierterIndex::KEIN_USB, &format);
    lauf.daten.mit("4000001", {1, 1}, "abc");
    try {
        // Starts the whole run and not just formal(), since the expectation is about the exception
        // that leaves the run. The "kaputt" of the original exception must survive at the end of
        // the new message.
        lauf.checkAll();
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(),
                     "Der Wert 'abc' des Feldes <4000001[1,1]> kann nicht in die interne Darstellung "
                     "umgewandelt werden: kaputt");
    }
}

} // namespace
} // namespace vindelrules_39_0

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;

// The walk over the delivered values takes two shapes: one step at a time while every step is
// traced, the occurrences gathered first otherwise. Both must report the same findings in the same
// order, log the same lines besides the trace, and store the same values.
TEST(FormalCheck, TracingTheWalkChangesNeitherFindingsNorTheirOrderNorTheStoredValues) {
    // Seven deliveries, of which five are refused: row 100, the unknown name, the empty value,
    // "12a" and the single index. 3001401 comes back at positions 1, 2, 4 and 7 with other fields
    // between, so findings gathered field by field but not put back in order of delivery would
    // show up in the comparison.
    const auto lauf = [](bool spur) {
        auto ergebnis = std::make_unique<Lauf>();
        ergebnis->logger.traceAn = spur;
        ergebnis->daten.mit("3001401", {1, 1}, "a")
            .mit("3001401", {1, 100}, "a")
            .mit("8888888", {1, 1}, "x")
            .mit("3001401", {1, 2}, "")
            .mit("3011101", {1, 1}, "12a")
            .mit("3002201", {1, 1}, "")
            .mit("3001401", {1}, "b");
        ergebnis->formal();
        return ergebnis;
    };
    const std::unique_ptr<Lauf> still = lauf(false);
    const std::unique_ptr<Lauf> verfolgt = lauf(true);

    // Both sizes are settled before the loop, which indexes the two lists with the same i.
    ASSERT_EQ(still->ergebnis.befunde.size(), 5u);
    ASSERT_EQ(verfolgt->ergebnis.befunde.size(), still->ergebnis.befunde.size());
    for (std::size_t i = 0; i < still->ergebnis.befunde.size(); ++i) {
        EXPECT_EQ(verfolgt->ergebnis.befunde[i].id, still->ergebnis.befunde[i].id) << i;
        EXPECT_EQ(verfolgt->ergebnis.befunde[i].feld, still->ergebnis.befunde[i].feld) << i;
        EXPECT_EQ(verfolgt->ergebnis.befunde[i].text, still->ergebnis.befunde[i].text) << i;
    }
    // Trace lines are dropped because they are the one permitted difference; the other lines must
    // match in level, text and order.
    const auto ohneSpur = [](const test::AufzeichnenderLogger& logger) {
        std::vector<std::pair<std::string, std::string>> zeilen;
        for (const auto& zeile : logger.zeilen)
            if (zeile.first != "trace")
                zeilen.push_back(zeile);
        return zeilen;
    };
    EXPECT_EQ(ohneSpur(verfolgt->logger), ohneSpur(still->logger));
    // Proves that the second run really traced. Otherwise the test might compare two walks of the
    // same shape and show nothing.
    EXPECT_GT(verfolgt->logger.anzahl("trace"), 0u);
    for (const Lauf* einer : {still.get(), verfolgt.get()}) {
        const RunDataStore& store = einer->command->getDaten();
        EXPECT_EQ(store.getAnzeigeWert(RtInternalIdentifier("3001401", {1, 1}, -2)), "a");
        EXPECT_EQ(store.getWert(RtInternalIdentifier("3002201", {1, 1}, -2)), "X");
        EXPECT_FALSE(store.hatWert(RtInternalIdentifier("3011101", {1, 1}, -2)));
        EXPECT_FALSE(store.hatWert(RtInternalIdentifier("3001401", {1, 2}, -2)));
    }
}

// A data walk that fails part-way ends the check with its exception, after the values delivered
// before the failure have been checked and their findings reported.
TEST(FormalCheck, AWalkThatFailsPartWayReportsTheValuesBeforeIt) {
    Lauf lauf;
    lauf.daten.mit("3011101", {1, 1}, "12a").mit("8888888", {1, 1}, "x").mit("3011101", {1, 2}, "7b");
    // With 1 the walk breaks off after the first delivery: "12a" is reported, while the unknown
    // name and "7b" no longer are. The finding can be read afterwards because it was added to the
    // result before the exception left formal().
    lauf.daten.scheitertBei = 1;
    EXPECT_THROW(lauf.formal(), std::runtime_error);
    ASSERT_EQ(lauf.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].feld,
              RtExternalIdentifier("3011101", {1, 1}, ReservierterIndex::KEIN_USB));
}

} // namespace
} // namespace vindelrules_39_0
