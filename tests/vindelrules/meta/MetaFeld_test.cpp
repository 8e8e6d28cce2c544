/*
 * Checks the answers a field gives about itself: its properties by key, its index limits, and the
 * lookup of its Sachbereich and Kennzahl. getWert returns a boost::any, so each check fixes the
 * type of an answer together with its value. A defined key without a value gives an empty any,
 * while an undefined key throws. The records behind the expected values are in TestModul.h, and
 * some answers are derived from the containers or from another field.
 */
#include "TestModul.h"

#include "vindelrules/common/VindelRulesExceptions.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

class MetaFeldTest : public ::testing::Test {
protected:
    std::unique_ptr<MetaDatenartVZApp> modul = testmodul::baue();
    const MetaFeld& feld(const std::string& unique) { return *modul->getFeldZuUniqueName(unique); }
    // The cast needs the exact type: reading MaxZeile as int instead of long would throw. Changing
    // the type of an answer therefore breaks these tests even if the number stays the same.
    template <typename T> T wert(const std::string& unique, const std::string& schluessel) {
        return boost::any_cast<T>(feld(unique).getWert(schluessel));
    }
};

TEST_F(MetaFeldTest, EigenschaftenAusDemDatensatzMitIhrenTypen) {
    EXPECT_EQ(feld("1001").getName(), "1001");
    EXPECT_EQ(wert<std::string>("1001", "PfadName"), "/F1/Allg/1001");
    EXPECT_EQ(wert<std::string>("1001", "UniqueName"), "1001");
    EXPECT_EQ(wert<long>("Art", "MaxZeile"), 99L);
    EXPECT_EQ(wert<int>("Art", "InterneNr"), 2);
    EXPECT_EQ(wert<std::string>("1001", "FormatKennzeichen"), "Z");
    EXPECT_EQ(wert<std::string>("1001", "VordruckZeilennummer"), "12");
    EXPECT_TRUE(wert<bool>("1001", "ErsteSeiteFeld"));
    EXPECT_FALSE(wert<bool>("1001", "GlobalesFeld"));
    EXPECT_TRUE(wert<bool>("Name", "ExplicitlyMandatory"));
    EXPECT_TRUE(wert<bool>("Art", "IndexField"));
    // Counts the keys a field names, so adding or removing a key means adapting this number.
    EXPECT_EQ(feld("1001").getSchluessel().size(), 47u);
}

// The key constants are answered from the field directly; the answer is that of the same key as text,
// also for a value set after the field was built (MaxIndices) and for one that stays empty.
TEST_F(MetaFeldTest, SchluesselkonstanteUndSchluesseltextGebenDenselbenWert) {
    for (const char* unique : {"1001", "Art", "Name"}) {
        for (const std::string* schluessel :
             {&MetaFeld::KEY_UniqueName, &MetaFeld::KEY_PfadName, &MetaFeld::KEY_MaxIndices,
              &MetaFeld::KEY_InterneNr, &MetaFeld::KEY_IndexField, &MetaFeld::KEY_EingefuegtKennzeichen,
              &MetaFeld::KEY_FormatKennzeichen, &MetaFeld::KEY_MaxZeile, &MetaFeld::KEY_GlobalesFeld,
              &MetaFeld::KEY_TransientField, &MetaFeld::KEY_SbKzRepetition1}) {
            const boost::any& konstante = feld(unique).getWert(*schluessel);
            // The copied text has another address than the constant, so this call cannot be
            // recognised as the constant by address.
            const boost::any& text = feld(unique).getWert(std::string(*schluessel));
            // Comparing addresses asks for more than equal values: both ways must return a
            // reference to the same stored object.
            EXPECT_EQ(&konstante, &text) << unique << " " << *schluessel;
        }
    }
    EXPECT_EQ(boost::any_cast<const std::vector<long>&>(feld("Art").getWert(MetaFeld::KEY_MaxIndices)),
              boost::any_cast<const std::vector<long>&>(feld("Art").getWert("MaxIndices")));
    EXPECT_FALSE(feld("Art").getWert(MetaFeld::KEY_MaxIndices).empty());
}

TEST_F(MetaFeldTest, DefinierteSchluesselOhneWert) {
    EXPECT_TRUE(feld("1001").getWert("Validierung").empty());
    EXPECT_TRUE(feld("1001").getWert("WertZuordnung").empty());
    EXPECT_TRUE(feld("1001").getWert("EnumerationFreitextBezeichnung").empty());
    EXPECT_TRUE(feld("1001").getWert("SbKzRepetition1").empty());
    EXPECT_THROW(feld("1001").getWert("Vordruck"), SchluesselNichtDefiniertException);
}

TEST_F(MetaFeldTest, PflichtfeldAntwortetBoolUndRohlisteGetrennt) {
    EXPECT_TRUE(wert<bool>("1001", "Pflichtfeld"));
    EXPECT_FALSE(wert<bool>("Name", "Pflichtfeld"));
    // The list of Name holds 0, which makes the answer true. Art has a list as well, but without
    // 0.
    EXPECT_TRUE(wert<bool>("Name", "VordruckPflichtfeld"));
    EXPECT_FALSE(wert<bool>("Art", "VordruckPflichtfeld")); // [1, 2] holds no 0
    EXPECT_EQ(*feld("Art").getVordruckPflichtfeldListe(), (std::vector<unsigned long>{1, 2}));
    // A field without entries returns a pointer to an empty list, not a null pointer.
    EXPECT_TRUE(feld("Name").getPflichtfeldListe()->empty());
}

TEST_F(MetaFeldTest, DezimalTrennerKommtVomModul) {
    EXPECT_EQ(wert<char>("Art", "DezimalTrenner"), ',');
    // Keys are case-sensitive: the small t makes this an undefined key.
    EXPECT_THROW(feld("Art").getWert("Dezimaltrenner"), SchluesselNichtDefiniertException);
}

TEST_F(MetaFeldTest, MaxIndicesAusDenContainern) {
    // /F1 contributes its 1, /F1/Tab has 0 and contributes nothing, and the field's own 99 comes
    // last. For 2002 the same steps give 1 from /F2 and then 5.
    EXPECT_EQ(wert<std::vector<long>>("Art", "MaxIndices"), (std::vector<long>{1, 99}));
    EXPECT_EQ(wert<std::vector<long>>("2002", "MaxIndices"), (std::vector<long>{1, 5}));
}

TEST_F(MetaFeldTest, FormatSchluesselUndAbgeleiteteLaengen) {
    EXPECT_EQ(wert<std::string>("1001", "Feldtyp"), "Zahl");
    EXPECT_EQ(wert<std::string>("Art", "Feldtyp"), "Enumeration");
    // Lengths of an enumeration in characters: "A" and the three two-byte letters.
    EXPECT_EQ(wert<int>("Art", "MinLaenge"), 1);
    EXPECT_EQ(wert<int>("Art", "MaxLaenge"), 3);
    // A text field reports the format's metadata lengths, not the checked ones.
    EXPECT_EQ(wert<int>("Name", "MinLaenge"), 2);
    EXPECT_EQ(wert<int>("Name", "MaxLaenge"), 25);
    EXPECT_TRUE(feld("OhneFormat").getWert("Feldtyp").empty());
    EXPECT_EQ(feld("OhneFormat").getFormatDefinition(), nullptr);
    // For a number field the any holds an empty list, so the cast succeeds; the any itself is not
    // empty.
    EXPECT_TRUE(wert<EnumerationKategorien>("1001", "EnumerationCategoryValues").empty());
}

TEST_F(MetaFeldTest, IndexFeldDerSachbereichsabfrage) {
    // The record names the index field only by the text "Art"; the answer is the field object of
    // the same module.
    EXPECT_EQ(wert<const IMetaFeld*>("2002", "IndexFieldRequired4SbKzQuery"), &feld("Art"));
    // Without such a name the any still holds a pointer, which is null.
    EXPECT_EQ(wert<const IMetaFeld*>("2003", "IndexFieldRequired4SbKzQuery"), nullptr);
}

TEST_F(MetaFeldTest, SachbereichUndKennzahl) {
    const MetaFeld& mitIndexFeld = feld("2002");
    // "BB" is the second value of the index field, which sits at position 1.
    EXPECT_EQ(mitIndexFeld.getSachbereich({1, 3}, "BB"), "22");
    // "A" is the first value of Art, so the row with key 1 applies: 21 and 210. "BB" leads to key
    // 2, with 22 and 220.
    EXPECT_EQ(mitIndexFeld.getKennzahl({1, 3}, "A"), "210");
    EXPECT_EQ(mitIndexFeld.getKennzahl({1, 3}, "X"), "");
    EXPECT_EQ(mitIndexFeld.getKennzahl({1, 3}, ""), "");
    // Unusable indices give an empty text and no exception: here one index is absent, then 6
    // exceeds the limit of 5, and then 0 lies below 1.
    EXPECT_EQ(mitIndexFeld.getKennzahl({1}, "BB"), "");
    EXPECT_EQ(mitIndexFeld.getKennzahl({1, 6}, "BB"), "");
    EXPECT_EQ(mitIndexFeld.getKennzahl({0, 1}, "BB"), "");

    const MetaFeld& mitWiederholung = feld("2003");
    // This field has no index field. The first index, 1, selects the row 31/310; the second does
    // not select, or 3 would have led to 33.
    EXPECT_EQ(mitWiederholung.getSachbereich({1, 3}, ""), "31");
    EXPECT_EQ(mitWiederholung.getKennzahl({1, 4}, ""), "310");
    // A value for an index field that does not exist finds nothing, although the same indices
    // succeed without it.
    EXPECT_EQ(mitWiederholung.getKennzahl({1, 4}, "A"), "");
    EXPECT_EQ(feld("1001").getKennzahl({1, 1}, ""), "");
    EXPECT_EQ(wert<SbKzTabelle>("2003", "SbKz").size(), 2u);
}

TEST_F(MetaFeldTest, VordruckContainerUndVZJahr) {
    // The answer is the form at the top of the path, not the group /F1/Tab that holds the field.
    EXPECT_EQ(feld("Art").getVordruckContainer(), modul->getContainer("/F1"));
    EXPECT_EQ(feld("Art").getVZJahr(), 2020);
    auto ohneVZ = testmodul::deskriptor();
    ohneVZ.vz = 0;
    // The temporary module lives until the end of the full expression, so the field is still valid
    // when getVZJahr runs.
    EXPECT_EQ(testmodul::baue(ohneVZ)->getFeldZuUniqueName("Art")->getVZJahr(), 2000);
}

TEST_F(MetaFeldTest, ParameterSchluesselOhneFormatlauf) {
    // A parameter this key has no use for is ignored, whatever its type.
    EXPECT_EQ(boost::any_cast<std::string>(feld("1001").getWertParams("PfadName", {boost::any(1)})),
              "/F1/Allg/1001");
    // With a parameter the answer is an empty WertZuordnungen, whereas getWert gives an empty any
    // for the same key.
    EXPECT_TRUE(
        boost::any_cast<WertZuordnungen>(feld("1001").getWertParams("WertZuordnung", {std::string("1")}))
            .empty());
}

} // namespace
} // namespace vindelrules_39_0
