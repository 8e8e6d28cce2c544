/*
 * Checks an entity that accepts a fixed, null-terminated list of keys and answers each with a
 * boost::any. A listed key is empty until setWert fills it; a key outside the list is refused on
 * reading and on writing, and upper and lower case count. The last test works on the key constants
 * instead: how many each class has and how many texts repeat.
 */
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <gtest/gtest.h>

#include <set>

namespace vindelrules_39_0 {
namespace {

// The repeated "VZ" counts once: getSchluessel() returns two keys.
const char* const SCHLUESSEL[] = {"Dezimaltrenner", "VZ", "VZ", nullptr};

TEST(MetaEntity, DefinierteSchluesselOhneWertAntwortenLeer) {
    const MetaEntity entitaet(SCHLUESSEL);
    EXPECT_EQ(entitaet.getSchluessel(), (std::set<std::string>{"Dezimaltrenner", "VZ"}));
    EXPECT_TRUE(entitaet.getWert("VZ").empty());
    EXPECT_EQ(entitaet.getName(), "MetaEntity");
}

TEST(MetaEntity, UnbekannterSchluesselNenntDenSchluesselWieGefragt) {
    MetaEntity entitaet(SCHLUESSEL);
    try {
        // Differs from the listed "Dezimaltrenner" only in the capital T and is refused; the
        // message repeats the spelling asked for.
        entitaet.getWert("DezimalTrenner");
        FAIL();
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ(e.what(),
                     "Unbekannter Schluessel 'DezimalTrenner' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(e.getSchluessel(), "DezimalTrenner");
        EXPECT_EQ(e.getEntitaet(), &entitaet);
    }
    EXPECT_THROW(entitaet.setWert("vz", 1), SchluesselNichtDefiniertException);
}

TEST(MetaEntity, OhneSchluesselWirdJederAbgelehnt) {
    const char* const keine[] = {nullptr};
    MetaEntity entitaet(keine);
    EXPECT_THROW(entitaet.getWert("VZ"), SchluesselNichtDefiniertException);
    EXPECT_THROW(entitaet.setWert("VZ", std::string("2020")), SchluesselNichtDefiniertException);
}

TEST(MetaEntity, ZweitesSetzenErsetztUndReferenzBleibtGueltig) {
    MetaEntity entitaet(SCHLUESSEL);
    entitaet.setWert("VZ", std::string("2019"));
    entitaet.setWert("VZ", std::string("2020"));
    // A reference, not a copy: filling another key afterwards must not move or change the stored
    // value.
    const boost::any& vz = entitaet.getWert("VZ");
    entitaet.setWert("Dezimaltrenner", ',');
    EXPECT_EQ(boost::any_cast<std::string>(vz), "2020");
    EXPECT_EQ(boost::any_cast<char>(entitaet.getWert("Dezimaltrenner")), ',');
}

TEST(MetaSchluessel, AnzahlUndTexteDerKonstanten) {
    EXPECT_EQ(MetaDatenartVZAppSchluessel::konstanten().size(), 44u);
    EXPECT_EQ(MetaFeldSchluessel::konstanten().size(), 49u);
    // 9 keys every rule has, and "Container", "RefVordrucke", "RefIdentifier".
    EXPECT_EQ(MetaRegelSchluessel::konstanten().size(), 12u);
    EXPECT_EQ(MetaContainerSchluessel::konstanten().size(), 10u);
    EXPECT_EQ(MetaZuordnungSchluessel::konstanten().size(), 4u);

    std::set<std::string> texte;
    for (const auto* liste : {&MetaDatenartVZAppSchluessel::konstanten(), &MetaFeldSchluessel::konstanten(),
                              &MetaRegelSchluessel::konstanten(), &MetaContainerSchluessel::konstanten(),
                              &MetaZuordnungSchluessel::konstanten()})
        texte.insert(liste->begin(), liste->end());
    // The five lists hold 44 + 49 + 12 + 10 + 4 = 119 entries, of which 110 differ, so nine repeat
    // a text already present.
    EXPECT_EQ(texte.size(), 110u);
    // Each erase must find its text for the count to fall by exactly three, from 110 to 107.
    for (const char* regelSchluessel : {"Container", "RefVordrucke", "RefIdentifier"})
        texte.erase(regelSchluessel);
    EXPECT_EQ(texte.size(), 107u);

    EXPECT_EQ(MetaDatenartVZAppSchluessel::KEY_MetaFeldUnique, "MetaFeldEindeutig");
    EXPECT_EQ(MetaDatenartVZAppSchluessel::KEY_Dezimaltrenner, "Dezimaltrenner");
    // A different key from the one above: the capital T keeps both texts apart in the set.
    EXPECT_EQ(MetaFeldSchluessel::KEY_DezimalTrenner, "DezimalTrenner");
    EXPECT_EQ(MetaFeldSchluessel::KEY_IndexFieldRequired4SbKzQuery, "IndexFieldRequired4SbKzQuery");
    EXPECT_EQ(MetaZuordnungSchluessel::KEY_GruppenIDFuerNaechsteFreie, "GruppenIDFuerNaechsteFreie");
    EXPECT_TRUE(MetaFeldSchluessel::LEERER_TEXT.empty());
}

} // namespace
} // namespace vindelrules_39_0
