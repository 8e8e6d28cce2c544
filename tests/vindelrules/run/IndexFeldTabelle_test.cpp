/*
 * Feeds occurrences of fields into a table and checks how it finds a row by its key, judges
 * whether an index field occurrence is unique and names the keys to be filled with a standard
 * value. The fixture describes the groups in meta; each test builds its own table on that
 * metadata, hands in occurrences and then asks. Number keys are brought to one spelling so that
 * equal numbers meet, while text keys are compared as they are. Tests that need other metadata
 * change it before they build the table concerned.
 */
#include "vindelrules/run/IndexFeldTabelle.h"

#include "DatenbestandMeta.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace vindelrules_39_0 {
namespace {

using datenbestand_test::DatenbestandMeta;
using datenbestand_test::TestFormat;

// The answer for an unknown key, for a form occurrence without keys and for an unknown group
// alike; a caller cannot tell these apart by it.
constexpr int KEINE_ZEILE = ReservierterIndex::UNBESTIMMT;

// Group /F/G of form /F with the index field Idx and a further field Betrag; the group /F/T
// keys its rows by the text field Kenn; the group /F/Z has the two index fields A and B.
class IndexFeldTabelleTest : public ::testing::Test {
protected:
    // Takes the addresses of zahl and text although they are declared further down: all members
    // are built before the constructor body runs.
    IndexFeldTabelleTest() {
        meta.container["/F"] = {};
        meta.container["/F/G"] = {};
        meta.container["/F/T"] = {};
        meta.container["/F/Z"] = {};
        feld("Idx", "/F/G/Idx", true, &zahl);
        feld("Betrag", "/F/G/Betrag", false, &zahl);
        feld("Kenn", "/F/T/Kenn", true, &text);
        feld("A", "/F/Z/A", true, &zahl);
        feld("B", "/F/Z/B", true, &zahl);
        meta.container["/F/G"].indexFelder = {meta.neuesFeldObjekt("Idx")};
        meta.container["/F/T"].indexFelder = {meta.neuesFeldObjekt("Kenn")};
        meta.container["/F/Z"].indexFelder = {meta.neuesFeldObjekt("A"), meta.neuesFeldObjekt("B")};
    }

    // Replaces an entry of the same name. Members not set here keep their defaults, and format may
    // be null, as for the field Text below.
    void feld(const std::string& name, const std::string& pfad, bool indexFeld,
              const IFormatDefinition* format) {
        DatenbestandMeta::Feld eintrag;
        eintrag.pfad = pfad;
        eintrag.indexFeld = indexFeld;
        eintrag.format = format;
        meta.felder[name] = eintrag;
    }

    // The second index is the row that the table answers with: {1,3,1} is row 3 in form occurrence
    // 1.
    static RtInternalIdentifier vorkommen(const std::string& name, std::vector<int> indizes) {
        return RtInternalIdentifier(name, std::move(indizes), ReservierterIndex::KEIN_USB);
    }

    // Whole numbers with sign, a separator ','.
    const FormatDefinitionZahl zahl{FormatDatenZahl{true, true, true, -1, -1, 2, -1, 0, -1, 0, 0, "", ""}};
    // A text format whose standard value is "1".
    const TestFormat text{FormatTyp::STRING, "1"};
    DatenbestandMeta meta;
};

TEST_F(IndexFeldTabelleTest, EqualNumbersFindTheSameRow) {
    IndexFeldTabelle tabelle(&meta);
    // "1,50" is kept as "1,5" and "-0" as "0", as the map checked below shows. The spellings asked
    // for are normalised likewise, so "01,5" also leads to row 1.
    tabelle.wertGesetzt(vorkommen("Idx", {1, 1, 1}), "1,50");
    tabelle.wertGesetzt(vorkommen("Idx", {1, 2, 1}), "-0");
    for (const char* wert : {"1,50", "01,5", "1,5"})
        EXPECT_EQ(tabelle.zeileZuSchluessel("/F/G", {1}, wert), 1) << wert;
    for (const char* wert : {"0", "0,0", "-0", "000"})
        EXPECT_EQ(tabelle.zeileZuSchluessel("/F/G", {1}, wert), 2) << wert;
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/G", {1}, "7"), KEINE_ZEILE);
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/G", {2}, "1,5"), KEINE_ZEILE);
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/X", {1}, "1,5"), KEINE_ZEILE);
    const IndexFeldTabelle::SchluesselZeilen* zeilen = tabelle.schluesselZuordnung("/F/G", {1});
    ASSERT_NE(zeilen, nullptr);
    EXPECT_EQ(*zeilen, (IndexFeldTabelle::SchluesselZeilen{{"0", 2}, {"1,5", 1}}));
    // A form occurrence without keys gives a null pointer and not an empty map, so the result must
    // be tested before use.
    EXPECT_EQ(tabelle.schluesselZuordnung("/F/G", {2}), nullptr);
}

TEST_F(IndexFeldTabelleTest, NormalisesOnlyNumberKeys) {
    const IndexFeldTabelle tabelle(&meta);
    // Leading zeros go, even the one before the separator ("0,5" becomes ",5"), and so do trailing
    // zeros after it, with the separator itself if nothing is left behind it. Zero in any of these
    // spellings becomes "0" without a sign. "100" keeps its zeros because it has no separator, and
    // an empty value stays empty instead of turning into "0".
    const std::pair<const char*, const char*> faelle[] = {
        {"-001,50", "-1,5"}, {"12,00", "12"}, {"0,5", ",5"},  {"0,00", "0"},
        {"000", "0"},        {"-0", "0"},     {"100", "100"}, {"", ""},
    };
    for (const auto& [wert, schluessel] : faelle)
        EXPECT_EQ(tabelle.normalisiereSchluessel("Idx", wert), schluessel) << wert;
    EXPECT_EQ(tabelle.normalisiereSchluessel("Kenn", "007,0"), "007,0");
}

TEST_F(IndexFeldTabelleTest, TextKeysAndGroupsWithTwoIndexFieldsKeepTheValue) {
    IndexFeldTabelle tabelle(&meta);
    tabelle.wertGesetzt(vorkommen("Kenn", {1, 3, 1}), "007");
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/T", {1}, "007"), 3);
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/T", {1}, "7"), KEINE_ZEILE);

    // A is a number field, so its value is filed under "1,5". With two index fields the group does
    // not say which format a requested key follows, and the key is compared as given: "01,50"
    // misses.
    tabelle.wertGesetzt(vorkommen("A", {1, 4, 1}), "01,50");
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/Z", {1}, "1,5"), 4);
    EXPECT_EQ(tabelle.zeileZuSchluessel("/F/Z", {1}, "01,50"), KEINE_ZEILE);
}

// Unique means registered exactly once within the form occurrence: false for none, true for one,
// false for two.
TEST_F(IndexFeldTabelleTest, UniquenessOfIndexFieldOccurrences) {
    IndexFeldTabelle tabelle(&meta);
    EXPECT_FALSE(tabelle.istEindeutig(vorkommen("Kenn", {1, 1, 1})));
    tabelle.registriereIndexFeld(vorkommen("Kenn", {1, 1, 1}));
    EXPECT_TRUE(tabelle.istEindeutig(vorkommen("Kenn", {1, 1, 1})));
    tabelle.registriereIndexFeld(vorkommen("Kenn", {1, 2, 1}));
    EXPECT_FALSE(tabelle.istEindeutig(vorkommen("Kenn", {1, 1, 1})));
    EXPECT_FALSE(tabelle.istEindeutig(vorkommen("Kenn", {2, 1, 1})));
    // Row 5 was not registered, yet the answer is true: the form occurrence counts here, not the
    // row.
    EXPECT_TRUE(tabelle.kenntVorkommen(vorkommen("Kenn", {1, 5, 1})));
    EXPECT_FALSE(tabelle.kenntVorkommen(vorkommen("Kenn", {2, 1, 1})));
}

TEST_F(IndexFeldTabelleTest, RowWithDataButNoKeyGetsTheStandardValueOnce) {
    // Kenn of group /F/T has a standard value; a value in the group's own field makes the row count.
    feld("Text", "/F/T/Text", false, nullptr);
    IndexFeldTabelle tabelle(&meta);
    // Form 1 has one row without a key and gets it filled. Form 2 has two, rows 1 and 3, and gets
    // none; the same "1" in both would not tell them apart.
    tabelle.wertGesetzt(vorkommen("Text", {1, 2, 1}), "x");
    tabelle.wertGesetzt(vorkommen("Text", {2, 1, 1}), "y");
    tabelle.wertGesetzt(vorkommen("Text", {2, 3, 1}), "z");
    EXPECT_EQ(tabelle.zuFuellendeIndexFelder(),
              (std::set<RtInternalIdentifier>{vorkommen("Kenn", {1, 2, 1})}));
    // Asking hands the entries out once, so the caller has to keep the first result.
    EXPECT_TRUE(tabelle.zuFuellendeIndexFelder().empty());
}

TEST_F(IndexFeldTabelleTest, NoStandardValueWhenKeyedMandatoryOrWithoutStandardValue) {
    feld("Text", "/F/T/Text", false, nullptr);
    IndexFeldTabelle mitSchluessel(&meta);
    mitSchluessel.wertGesetzt(vorkommen("Kenn", {1, 2, 1}), "007");
    mitSchluessel.wertGesetzt(vorkommen("Text", {1, 2, 1}), "x");
    EXPECT_TRUE(mitSchluessel.zuFuellendeIndexFelder().empty());

    // A number index field has no standard value.
    IndexFeldTabelle zahlen(&meta);
    zahlen.wertGesetzt(vorkommen("Betrag", {1, 1, 1}), "5");
    EXPECT_TRUE(zahlen.zuFuellendeIndexFelder().empty());

    // The same value led to a filled key in the test above; the mandatory mark alone makes the
    // difference.
    meta.felder["Kenn"].explizitPflicht = true;
    IndexFeldTabelle pflicht(&meta);
    pflicht.wertGesetzt(vorkommen("Text", {1, 2, 1}), "x");
    EXPECT_TRUE(pflicht.zuFuellendeIndexFelder().empty());
}

} // namespace
} // namespace vindelrules_39_0
