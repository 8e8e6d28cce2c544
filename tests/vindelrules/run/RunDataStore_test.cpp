/*
 * Exercises RunDataStore, which keeps accepted values by occurrence and answers questions about
 * them: extent of the data, internal and delivered USB numbers, evaluability, relevance in a
 * partial check and rows named by an index value. The fixture supplies only metadata; each test
 * builds its own store on it, and tests that need further fields add them before the store is
 * constructed. Where USBs matter the order of calls counts: index values are remembered first,
 * then the internal number is fetched, then the value is stored.
 */
#include "DatenbestandMeta.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/identifiers/TemplateIndexSpace.h"
#include "vindelrules/run/RunDataStore.h"

#include <gtest/gtest.h>

using namespace vindelrules_39_0;
using datenbestand_test::DatenbestandMeta;
using datenbestand_test::TestFormat;

namespace {

RtInternalIdentifier feld(const std::string& name, std::vector<int> indizes, int usb = -2) {
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

// Names a group row by the value of its index field instead of by number; callers put -4 at the
// position that the store has to work out.
RtInternalIdentifier semantisch(const std::string& name, std::vector<int> indizes, const std::string& wert) {
    return RtInternalIdentifier(name, std::move(indizes), -2, std::string(), SemanticIndexSpec(wert));
}

// A form USt2A with a plain field, a USB field, and a group G whose rows are
// named by the number index field Key.
class RunDataStoreTest : public ::testing::Test {
protected:
    RunDataStoreTest() {
        meta.felder["F"] = {"/USt2A/F", true, -2, {1, 99}};
        meta.felder["U"] = {"/USt2A/U", true, 10, {1, 99}};
        meta.felder["N"] = {"/UN/N", true, 10, {1, 99}};
        meta.felder["Key"] = {"/USt2A/G/Key", true, -2, {1, 9, 1}, true, &zahl};
        meta.felder["Betrag"] = {"/USt2A/G/Betrag", true, -2, {1, 9, 1}};
        meta.container["/USt2A"] = {{1}, {}};
        meta.container["/UN"] = {{1}, {}};
        meta.container["/USt2A/G"] = {{1, 9}, {}};
        // Ties the group to Key, so a row of G can be found by the value Key holds in it.
        meta.container["/USt2A/G"].indexFelder.push_back(meta.neuesFeldObjekt("Key"));
    }

    // What the formal check does with an accepted value: index values first, then
    // the internal number, then the store.
    void nimmAuf(RunDataStore& store, RtInternalIdentifier vorkommen, const std::string& wert) {
        // The delivered number is needed here and is replaced on the next line, so the two cannot
        // be swapped. The occurrence is passed by value, which leaves the caller's copy unchanged.
        store.merkeUsbIndexWert(vorkommen, wert);
        vorkommen.setUsb(store.interneNummer(vorkommen));
        store.speichereWert(vorkommen, wert, wert);
    }

    // Declared before meta, which keeps a pointer to it in the field Key.
    TestFormat zahl{FormatTyp::ZAHL, "0"};
    DatenbestandMeta meta;
};

} // namespace

TEST_F(RunDataStoreTest, KeepsDisplayAndInternalValueAndTheFirstPair) {
    RunDataStore store(&meta, nullptr, nullptr);
    store.speichereWert(feld("F", {1, 2}), "1.234,50", "1234.50");
    // The second pair for the same occurrence is dropped whole, so both the display and the
    // internal text below are those of the first.
    store.speichereWert(feld("F", {1, 2}), "9", "9");
    EXPECT_TRUE(store.hatWert(feld("F", {1, 2})));
    EXPECT_EQ(store.getWert(feld("F", {1, 2})), "1234.50");
    EXPECT_EQ(store.getAnzeigeWert(feld("F", {1, 2})), "1.234,50");
    EXPECT_FALSE(store.hatWert(feld("F", {1, 3})));
    EXPECT_EQ(store.getWert(feld("F", {1, 3})), "");
    // An attribut without a look-up answers the empty text.
    const RtInternalIdentifier mitAttribut("F", {1, 2}, -2, "kurz", SemanticIndexSpec());
    EXPECT_EQ(store.getWert(mitAttribut), "");
}

TEST_F(RunDataStoreTest, ExtentOfTheData) {
    RunDataStore store(&meta, nullptr, nullptr);
    // An empty store answers 1, not 0, at any position asked here.
    EXPECT_EQ(store.getMaxIndex(0), 1);
    EXPECT_EQ(store.getMaxIndex(5), 1);
    store.speichereWert(feld("F", {2, 7}), "1", "1");
    store.speichereWert(feld("F", {1, 3}), "1", "1");
    // The last index is the row and is reported apart: from {2, 7} and {1, 3} come row 7 and 2 for
    // index 0, while index 1 stays at 1. getMaxWert counts one place further left, so its position
    // 1 gives the same 2.
    EXPECT_EQ(store.getMaxZeile(), 7);
    EXPECT_EQ(store.getMaxIndex(0), 2);
    EXPECT_EQ(store.getMaxIndex(1), 1);
    EXPECT_EQ(store.getMaxWert(0), 0);
    EXPECT_EQ(store.getMaxWert(1), 2);
    EXPECT_TRUE(store.hatContainer("USt2A"));
    EXPECT_FALSE(store.hatContainer("UN"));
    EXPECT_EQ(store.getAnzahlInstanzen("USt2A", -2), 2);
    EXPECT_EQ(store.getAnzahlInstanzen("USt2A", 1), 0);
    EXPECT_EQ(store.getAnzahlUsb(), 0);
}

TEST_F(RunDataStoreTest, UsbNumbersBecomeDenseAndFindingsNameTheDeliveredOnes) {
    RunDataStore store(&meta, nullptr, nullptr);
    nimmAuf(store, feld("U", {1, 1}, 3), "a");
    nimmAuf(store, feld("U", {1, 1}, 7), "b");
    nimmAuf(store, feld("N", {1, 1}, 7), "c");
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 1)), "a");
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 2)), "b");
    EXPECT_EQ(store.getMaxUsb(), 2);
    EXPECT_EQ(store.getAnzahlUsb(), 2);
    // This is the highest internal number, not a count: UN occurs only in the USB delivered as 7,
    // yet the answer is 2. A form without data gives 0.
    EXPECT_EQ(store.getMaxUsbVon({"UN"}), 2);
    EXPECT_EQ(store.getMaxUsbVon({"XY"}), 0);
    EXPECT_EQ(store.nummernText(2), "7");
    // Unknown internal numbers do not throw: the text is 0 here, and externeNummer below answers 1
    // for USB 9.
    EXPECT_EQ(store.nummernText(5), "0");
    EXPECT_EQ(store.externerIdentifier(feld("U", {1, 1}, 2)), RtExternalIdentifier("/USt2A/U", {1, 1}, 7));
    EXPECT_EQ(store.externeNummer(feld("U", {1, 1}, 9)), 1);
    EXPECT_FALSE(store.fehltUsbIndexWert());
    // Occurrences outside any USB keep their number.
    EXPECT_EQ(store.interneNummer(feld("F", {1, 1}, 5)), 5);
    EXPECT_EQ(store.interneNummer(feld("U", {1, 1}, -2)), -2);
}

TEST_F(RunDataStoreTest, ValuesLaidDownAreUnseenUntilStoredUnderTheirInternalUsbNumber) {
    RunDataStore store(&meta, nullptr, nullptr);
    const RunDataStore::WertNummer spaet = store.legeWertAn("U", {1, 1}, 7, "b", "b");
    const RunDataStore::WertNummer frueh = store.legeWertAn(feld("U", {1, 1}, 3), "a", "a");
    const RunDataStore::WertNummer doppelt = store.legeWertAn("U", {1, 1}, 3, "z", "z");
    // Numbers are given in the order of these calls, not in the order of storing: 7 is remembered
    // first and becomes 1, then 3 becomes 2. The duplicate needs no call, as its USB is already
    // known.
    store.merkeUsbIndexWert(store.angelegtesVorkommen(spaet), store.angelegterInternerWert(spaet));
    store.merkeUsbIndexWert(store.angelegtesVorkommen(frueh), store.angelegterInternerWert(frueh));
    EXPECT_EQ(store.angelegtesVorkommen(spaet), feld("U", {1, 1}, 7));
    EXPECT_FALSE(store.hatWert(feld("U", {1, 1}, 3)));
    EXPECT_FALSE(store.hatWert(feld("U", {1, 1}, 1)));
    // In key order, the first of equal occurrences winning; the numbers follow the index values.
    store.speichereAngelegtenWert(frueh, nullptr);
    // Equal to the occurrence just stored, so z is dropped and a remains.
    store.speichereAngelegtenWert(doppelt, nullptr);
    store.speichereAngelegtenWert(spaet, nullptr);
    EXPECT_EQ(store.angelegtesVorkommen(spaet), feld("U", {1, 1}, 1));
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 1)), "b");
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 2)), "a");
    EXPECT_FALSE(store.hatWert(feld("U", {1, 1}, 3)));
    EXPECT_EQ(store.getMaxUsb(), 2);
    EXPECT_EQ(store.getAnzahlInstanzen("USt2A", 2), 1);
    EXPECT_EQ(store.externerIdentifier(feld("U", {1, 1}, 2)), RtExternalIdentifier("/USt2A/U", {1, 1}, 3));
}

TEST_F(RunDataStoreTest, BelegterWertAnswersAsHatWertAndGetWert) {
    RunDataStore store(&meta, nullptr, nullptr);
    store.speichereWert(feld("F", {1, 2}), "1.234,50", "1234.50");
    store.speichereWert(feld("Key", {1, 2, 1}), "01,50", "01,50");
    store.speichereWert(feld("Betrag", {1, 2, 1}), "100", "100");
    const RtInternalIdentifier mitAttribut("F", {1, 2}, -2, "kurz", SemanticIndexSpec());
    // One case for each way to an answer: a stored value, none, an attribut, and a semantic index
    // that finds a row or does not. They run before and after the look-up is set, because it
    // changes what the attribut case answers.
    const RtInternalIdentifier faelle[] = {feld("F", {1, 2}), feld("F", {1, 3}), mitAttribut,
                                           semantisch("Betrag", {1, -4, 1}, "1,5"),
                                           semantisch("Betrag", {1, -4, 1}, "7")};
    const auto pruefe = [&] {
        for (const RtInternalIdentifier& vorkommen : faelle) {
            const std::string* wert = store.belegterWert(vorkommen);
            EXPECT_EQ(wert != nullptr, store.hatWert(vorkommen)) << vorkommen.getName();
            if (wert != nullptr) {
                // Compares addresses, so belegterWert has to return the stored text and not a
                // copy.
                EXPECT_EQ(wert, &store.getWert(vorkommen)) << vorkommen.getName();
            }
        }
    };
    pruefe();
    store.setAttributNachschlag([](const std::string&, const std::string& wert, const std::string& attribut,
                                   const IMetaDataValidierung&) -> const std::string& {
        // Static because the look-up returns a reference; a local string would be gone when the
        // store reads it.
        static const std::string kurz = "k";
        return attribut == "kurz" && wert == "1234.50" ? kurz : wert;
    });
    pruefe();
    EXPECT_EQ(*store.belegterWert(mitAttribut), "k");
}

TEST_F(RunDataStoreTest, UsbIndexFieldsNameTheUsb) {
    meta.felder["UIdx"] = {"/USt2A/UIdx", true, 10, {1, 1}};
    meta.usbIndexFelder = {"UIdx"};
    RunDataStore store(&meta, nullptr, nullptr);
    // The value 2 identifies the USB but is not its internal number: as the first one it gets 1,
    // and externeNummer leads back to the delivered 5.
    nimmAuf(store, feld("UIdx", {1, 1}, 5), "2");
    nimmAuf(store, feld("U", {1, 1}, 5), "a");
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 1)), "a");
    EXPECT_EQ(store.externeNummer(feld("U", {1, 1}, 1)), 5);
    EXPECT_FALSE(store.fehltUsbIndexWert());
    // USB 3 of the same form instance has no index value.
    nimmAuf(store, feld("U", {1, 1}, 3), "b");
    EXPECT_TRUE(store.fehltUsbIndexWert());
    EXPECT_EQ(store.getWert(feld("U", {1, 1}, 2)), "b");
    // Only USBs with an index value are counted, so the answer is 1 although the value without one
    // was stored under number 2.
    EXPECT_EQ(store.getAnzahlUsb(), 1);
}

TEST_F(RunDataStoreTest, UsbIndexValueThatIsNoWholeNumberIsAValidatorError) {
    meta.felder["UIdx"] = {"/USt2A/UIdx", true, 10, {1, 1}};
    meta.usbIndexFelder = {"UIdx"};
    // A fraction, a word, an empty text and a number beyond the range of a 32-bit int are refused
    // alike. Each gets a new store, and ADD_FAILURE does not end the test, so the remaining values
    // are still tried.
    for (const std::string wert : {"2,5", "abc", "", "99999999999"}) {
        RunDataStore store(&meta, nullptr, nullptr);
        try {
            store.merkeUsbIndexWert(feld("UIdx", {1, 1}, 5), wert);
            ADD_FAILURE() << wert;
        } catch (const ValidatorException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Der Wert '" + wert +
                          "' des USB-Indexfeldes '/USt2A/UIdx' ist keine ganze Zahl im "
                          "zulaessigen Bereich.");
            EXPECT_EQ(e.getDatenart(), "50");
        }
    }
}

TEST_F(RunDataStoreTest, EvaluabilityOutsideAPartialCheck) {
    RunDataStore store(&meta, nullptr, nullptr);
    EXPECT_TRUE(store.istAuswertbar(feld("F", {1, 1}), true));
    // Marking one occurrence also touches what encloses it: Betrag {1, 2, 1} makes group row {1,
    // 2} and form instance {1} wrong, but these two only when the second argument asks for the
    // strict test.
    store.markiereFalsch(feld("Betrag", {1, 2, 1}));
    EXPECT_FALSE(store.istAuswertbar(feld("Betrag", {1, 2, 1}), false));
    EXPECT_FALSE(store.istAuswertbarSemantisch(feld("Betrag", {1, 2, 1}), false));
    // The enclosing group row and form instance are wrong only for the strict test.
    EXPECT_TRUE(store.istAuswertbar(feld("/USt2A/G", {1, 2}), false));
    EXPECT_FALSE(store.istAuswertbar(feld("/USt2A/G", {1, 2}), true));
    EXPECT_FALSE(store.istFalschMarkiert(feld("/USt2A", {1}), false));
    EXPECT_TRUE(store.istFalschMarkiert(feld("/USt2A", {1}), true));
}

TEST_F(RunDataStoreTest, RefusedDeliveredValuesAreMarkedUnderTheirInternalOccurrence) {
    RunDataStore store(&meta, nullptr, nullptr);
    // Stored first so that the delivered USB 7 has the internal number 1 when
    // uebernehmeFormalFalsche translates the refused occurrences. getFormalFalsche still gives
    // back 7.
    nimmAuf(store, feld("U", {1, 1}, 7), "a");
    store.merkeFormalFalsch(RtExternalIdentifier("/USt2A/U", {1, 2}, 7));
    store.merkeUnbekanntesFeld(RtExternalIdentifier("/XY", {1}, -2));
    // Same path as the line before, so the first occurrence, with index 1, is the one kept.
    store.merkeUnbekanntesFeld(RtExternalIdentifier("/XY", {2}, -2));
    store.uebernehmeFormalFalsche();
    EXPECT_TRUE(store.istFalschMarkiert(feld("U", {1, 2}, 1), false));
    IdentifierMenge falsche;
    store.getFormalFalsche(falsche);
    ASSERT_EQ(falsche.size(), 1u);
    EXPECT_EQ((*falsche.begin())->getUsb(), 7);
    ASSERT_EQ(store.getUnbekannteFelder().size(), 1u);
    EXPECT_EQ(store.getUnbekannteFelder().at("/XY").getIndices(), (std::vector<int>{1}));

    // Does both at once: the occurrence can no longer be evaluated, and it joins the formally
    // wrong ones under its path.
    store.markiereOhneWert(feld("F", {1, 4}));
    EXPECT_FALSE(store.istAuswertbar(feld("F", {1, 4}), false));
    EXPECT_EQ(store.getFormalFalscheMenge().count(RtExternalIdentifier("/USt2A/F", {1, 4}, -2)), 1u);
}

TEST_F(RunDataStoreTest, PartialCheckAnswersOnlyForRelevantOccurrences) {
    RunDataStore store(&meta, nullptr, nullptr);
    // Index 0 stands for every row: F {1, 3} is relevant through it, F {2, 3} is not. The limit
    // applies only after setTeilpruefung; until then {2, 3} is evaluable too.
    store.merkeRelevant(feld("F", {1, 0}));
    store.merkeRelevantMitGruppen(feld("Betrag", {1, 2, 1}), false);
    EXPECT_EQ(store.getRelevanzKarte().at("/USt2A"), (RunDataStore::VorkommenMenge{feld("/USt2A", {1})}));
    EXPECT_EQ(store.getRelevanzKarte().at("/USt2A/G"),
              (RunDataStore::VorkommenMenge{feld("/USt2A/G", {1, 2})}));
    // With true the group is entered as {1}, without its row, instead of the {1, 3} that the rule
    // of the earlier call would give.
    store.merkeRelevantMitGruppen(feld("Betrag", {1, 3, 1}), true);
    EXPECT_EQ(store.getRelevanzKarte().at("/USt2A/G").count(feld("/USt2A/G", {1})), 1u);

    EXPECT_TRUE(store.istAuswertbar(feld("F", {2, 3}), false));
    store.setTeilpruefung();
    EXPECT_TRUE(store.istAuswertbar(feld("F", {1, 3}), false));
    EXPECT_FALSE(store.istAuswertbar(feld("F", {2, 3}), false));
    // Strict for a group: it must be completely covered.
    EXPECT_FALSE(store.istAuswertbar(feld("/USt2A/G", {1, 2}), true));
    // The relevant row alone does not satisfy the strict test for a group; the row also has to be
    // entered here.
    store.setGruppenHuelle({{"/USt2A/G", {feld("/USt2A/G", {1, 2})}}});
    EXPECT_TRUE(store.istAuswertbar(feld("/USt2A/G", {1, 2}), true));
    ASSERT_NE(store.relevanteVorkommen("F"), nullptr);
    EXPECT_EQ(store.relevanteVorkommen("Q"), nullptr);

    store.merkeZeilenMarke("F");
    // An empty list of flags is answered with true even for the unmarked Q; with {true} the mark
    // decides.
    EXPECT_TRUE(store.getZeilenMarke("Q", {}));
    EXPECT_TRUE(store.getZeilenMarke("F", {true}));
    EXPECT_FALSE(store.getZeilenMarke("Q", {true}));
}

TEST_F(RunDataStoreTest, SemanticOccurrencesResolveThroughTheIndexFieldValue) {
    RunDataStore store(&meta, nullptr, nullptr);
    // Key values are compared as numbers, not as text: 01,50 in row 2 is found by 1,5 and by 1,50,
    // so Betrag {1, -4, 1} resolves to {1, 2, 1}.
    store.speichereWert(feld("Key", {1, 2, 1}), "01,50", "01,50");
    store.speichereWert(feld("Betrag", {1, 2, 1}), "100", "100");
    EXPECT_EQ(store.semantischerIndex("/USt2A/G", {1}, "1,5"), 2);
    EXPECT_EQ(store.loeseSemantischAuf(semantisch("Betrag", {1, -4, 1}, "1,50")), feld("Betrag", {1, 2, 1}));
    EXPECT_EQ(store.getWert(semantisch("Betrag", {1, -4, 1}, "1,5")), "100");
    EXPECT_TRUE(store.istAuswertbarSemantisch(semantisch("Betrag", {1, -4, 1}, "1,5"), false));
    // A value that names no row looks up index -5 and finds nothing.
    EXPECT_EQ(store.loeseSemantischAuf(semantisch("Betrag", {1, -4, 1}, "7")), feld("Betrag", {1, -5, 1}));
    EXPECT_EQ(store.getWert(semantisch("Betrag", {1, -4, 1}, "7")), "");
    EXPECT_FALSE(store.istAuswertbarSemantisch(semantisch("Betrag", {1, -4, 1}, "7"), false));
    const RtInternalIdentifier indexFeld = store.gruppenIndexFeld(semantisch("Betrag", {1, -4, 1}, "1,5"));
    EXPECT_EQ(indexFeld.getName(), "Key");
    EXPECT_EQ(store.loeseSemantischAuf(indexFeld), feld("Key", {1, 2, 1}));
    // The key comes back in its shortened form, 1,5, not as the stored 01,50.
    EXPECT_EQ(store.semantischeWerte({"/USt2A/G"}, {-2, 1, -6}), (std::vector<std::string>{"1,5"}));
}

TEST_F(RunDataStoreTest, GroupRowsWithoutKeyGetTheStandardValue) {
    RunDataStore store(&meta, nullptr, nullptr);
    store.speichereWert(feld("Betrag", {1, 3, 1}), "5", "5");
    // Row 3 has a Betrag but no Key, so Key gets the standard value 0 of its format zahl. This
    // happens only while no row has a key: in the second store row 2 holds 4, and row 3 stays
    // without one.
    store.ergaenzeIndexFelder();
    EXPECT_EQ(store.getWert(feld("Key", {1, 3, 1})), "0");
    // Runs again with the added key in place and must not fail on it.
    store.ergaenzeIndexFelder();

    RunDataStore mitSchluessel(&meta, nullptr, nullptr);
    mitSchluessel.speichereWert(feld("Key", {1, 2, 1}), "4", "4");
    mitSchluessel.speichereWert(feld("Betrag", {1, 3, 1}), "5", "5");
    mitSchluessel.ergaenzeIndexFelder();
    EXPECT_FALSE(mitSchluessel.hatWert(feld("Key", {1, 3, 1})));
}

TEST_F(RunDataStoreTest, LargeIntervalsVisitOnlyTheStoredPrefixes) {
    RunDataStore store(&meta, nullptr, nullptr);
    for (const std::vector<int>& indizes : std::vector<std::vector<int>>{{1, 5}, {1, 40}, {3, 2}})
        store.speichereWert(feld("F", indizes), "1", "1");
    const RtIdentifierTemplate vorlage = RtIdentifierTemplateBuilder()
                                             .setName("F")
                                             .setKind(1)
                                             .setFirstIndex(-2)
                                             .addIndexRange(1, 99)
                                             .addIndexRange(1, 999)
                                             .build();
    TemplateIndexSpace raum(vorlage, IterationState({-2, 1, 1}));
    // The template spans 99 * 999 tuples. The data reaches instance 3 and row 40, which narrows it
    // to 3 * 40 = 120.
    EXPECT_TRUE(raum.restrictToData(store, {}, 0));
    // The table lets the iterator skip prefixes without data: instance 2 is left out, and 5 tuples
    // are visited while tupleCount stays at 120. As {1, 1} and {3, 1} hold nothing, a visited
    // tuple is no proof of a value.
    raum.attachDimensionTable(store);
    EXPECT_EQ(raum.tupleCount(), 120);
    std::vector<RtInternalIdentifier> besucht;
    for (TemplateIndexSpaceIterator it = raum.iterator(); it.hasNext();)
        besucht.push_back(it.next());
    // The first row of an entered form instance is taken unchecked.
    EXPECT_EQ(besucht,
              (std::vector<RtInternalIdentifier>{feld("F", {1, 1}), feld("F", {1, 5}), feld("F", {1, 40}),
                                                 feld("F", {3, 1}), feld("F", {3, 2})}));
}

// Level 0 keeps the first part of the path, and each further level one more. If no slash follows
// the level asked for, the whole path comes back.
TEST(PfadSchnitt, CutsBeforeTheSlashOfTheLevel) {
    EXPECT_EQ(pfadSchnitt("/A/B/C", 0), "/A");
    EXPECT_EQ(pfadSchnitt("/A/B/C", 1), "/A/B");
    EXPECT_EQ(pfadSchnitt("/A/B/C", 2), "/A/B/C");
    EXPECT_EQ(pfadSchnitt("/A", 0), "/A");
}
