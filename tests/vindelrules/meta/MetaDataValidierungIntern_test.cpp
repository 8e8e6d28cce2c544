/*
 * Checks the metadata view that validation works with, against the module from testmodul::baue().
 * Names come in two forms, the full path and the unique name, and the tests pin which lookup
 * accepts which form and how an unknown name is answered: by an exception, a default such as -2 or
 * 0, a null pointer or an empty set. The records kept per field are compared with the single
 * lookups, so both ways to the same fact must agree. The free helper functions at the end build on
 * the same view.
 */
#include "TestModul.h"

#include "tests/vindelrules/support/FeldFaktenVergleich.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

class MetaDataValidierungTest : public ::testing::Test {
protected:
    // Each test gets a module of its own, so changing the allowed characters in one does not reach
    // another. The reference below points into the module, which is why the module is declared
    // first.
    std::unique_ptr<MetaDatenartVZApp> modul = testmodul::baue();
    const IMetaDataValidierung& meta = modul->getMetaDataValidierung();

    // Catches only std::invalid_argument. Other exception types pass through and fail the test, so
    // the helper checks the kind of the exception along with its text.
    static std::string invalidArgument(const std::function<void()>& aufruf) {
        try {
            aufruf();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "keine Ausnahme";
    }
};

TEST_F(MetaDataValidierungTest, ModulwerteUndKopierteWerte) {
    EXPECT_EQ(meta.getAnwendung(), "Produkt");
    EXPECT_EQ(meta.getDatenart(), "50");
    EXPECT_EQ(meta.getVZ(), "2020");
    EXPECT_EQ(meta.getVersion(), "2.2");
    EXPECT_EQ(meta.getDezimaltrenner(), ',');
    EXPECT_TRUE(meta.istVZbasiert());
    EXPECT_EQ(meta.getVZJahr(), 2020);
    EXPECT_FALSE(meta.istQuelldatenart());
    EXPECT_TRUE(meta.sindFeldnamenEindeutig());
    EXPECT_TRUE(meta.hatIndexFelder());
    EXPECT_EQ(meta.getVZFuerDatumsErgaenzung(), boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1)));
    EXPECT_EQ(meta.getUSBIndexFeldNamen(), (std::vector<std::string>{"USBNr"}));
    EXPECT_EQ(meta.getSortInfo().size(), 1u);
    // "AppVersion" is left unset for an empty text.
    EXPECT_THROW(meta.getAppVersion(), boost::bad_any_cast);
    // With no application version set, the text falls back to the assessment period "2020", not to
    // the "2.2" of getVersion().
    EXPECT_EQ(versionsText(meta), "2020");
}

// With the period basis switched off, the year is 2000 although the module's period is unchanged,
// and a given application version takes precedence in the version text.
TEST_F(MetaDataValidierungTest, VZJahrOhneVZBasis) {
    auto d = testmodul::deskriptor();
    d.vzBasiert = 0;
    d.appVersion = "3";
    const auto anderes = testmodul::baue(d);
    EXPECT_EQ(anderes->getMetaDataValidierung().getVZJahr(), 2000);
    EXPECT_EQ(versionsText(anderes->getMetaDataValidierung()), "3");
}

TEST_F(MetaDataValidierungTest, PfadUndEindeutigerName) {
    EXPECT_EQ(meta.getPfadName("Art"), "/F1/Tab/Art");
    EXPECT_EQ(meta.getPfadName("/F1/Tab"), "/F1/Tab");
    // An unknown name is reported as a container here, whereas getUniqueName below reports it as a
    // field.
    EXPECT_EQ(invalidArgument([&] { meta.getPfadName("Keins"); }),
              "Container <Keins> in Regelmenge nicht definiert");
    EXPECT_EQ(meta.getUniqueName("/F1/Tab/Art"), "Art");
    EXPECT_EQ(meta.getUniqueName("Art"), "Art");
    // A container has no separate unique name, so its path comes back unchanged.
    EXPECT_EQ(meta.getUniqueName("/F1/Tab"), "/F1/Tab");
    EXPECT_EQ(invalidArgument([&] { meta.getUniqueName("Keins"); }),
              "Feld <Keins> in Regelmenge nicht definiert");
    EXPECT_TRUE(meta.istFeld("/F2/2002"));
    EXPECT_FALSE(meta.istFeld("/F2"));
    EXPECT_TRUE(meta.istContainer("/F2"));
    EXPECT_TRUE(meta.istFeldEindeutig("2002"));
    // Only the unique name itself counts as unique; the path of the same field does not.
    EXPECT_FALSE(meta.istFeldEindeutig("/F2/2002"));
}

TEST_F(MetaDataValidierungTest, IndexMaximaUndTabellen) {
    EXPECT_EQ(meta.getFeldMaxIndices("Art"), (std::vector<long>{1, 99}));
    EXPECT_EQ(meta.getContainerMaxIndices("/F1/Tab"), (std::vector<long>{1, 0}));
    // This lookup takes unique names only, so even the valid path of a field is refused.
    EXPECT_EQ(invalidArgument([&] { meta.getFeldMaxIndices("/F1/Tab/Art"); }),
              "Feld </F1/Tab/Art> in Regelmenge nicht definiert");
    EXPECT_EQ(invalidArgument([&] { meta.getContainerMaxIndices("/F9"); }),
              "Container </F9> in Regelmenge nicht definiert");
    EXPECT_EQ(anzahlMaxIndices("Art", meta), 2u);
    // Positions start at 0. "Art" has {1, 99}, so position 1 gives 99 and position 2 is past the
    // end.
    EXPECT_EQ(maxIndexAn("Art", 1, meta), 99L);
    EXPECT_THROW(maxIndexAn("Art", 2, meta), std::out_of_range);
    EXPECT_EQ(meta.getInterneNummer("Art"), 2);
    EXPECT_EQ(meta.getMaxZeile("Art"), 99);
    EXPECT_EQ(meta.getMaxZeile("Keins"), 0);
    EXPECT_EQ(meta.getMaxUSB("2002"), 3);
    EXPECT_EQ(meta.getMaxUSB("/F2"), 3);
    // A field without USB and an unknown name both give -2, so the result does not tell whether
    // the name exists.
    EXPECT_EQ(meta.getMaxUSB("Art"), -2);
    EXPECT_EQ(meta.getMaxUSB("Keins"), -2);
    // Accepts the path where getMaxUSB is asked with the unique name, and gives -2 for the empty
    // text.
    EXPECT_EQ(maxUSBFuerName("/F2/2002", meta), 3);
    EXPECT_EQ(maxUSBFuerName("", meta), -2);
}

TEST_F(MetaDataValidierungTest, FelderUndIndexfelder) {
    EXPECT_EQ(meta.getFeld("/F1/Tab/Art"), modul->getFeldZuUniqueName("Art"));
    EXPECT_EQ(invalidArgument([&] { meta.getFeld("Keins"); }), "The set of fields does not contain <Keins>.");
    EXPECT_TRUE(meta.istExplizitPflicht("Name"));
    EXPECT_FALSE(meta.istExplizitPflicht("Art"));
    EXPECT_TRUE(meta.istIndexFeld("Art"));
    EXPECT_FALSE(meta.istIndexFeld("Name"));
    EXPECT_FALSE(meta.istIndexFeld("Keins"));
    ASSERT_EQ(meta.getIndexFelder("/F1/Tab")->size(), 1u);
    // A known container without index fields gives an empty list, while an unknown one throws.
    EXPECT_TRUE(meta.getIndexFelder("/F1/Allg")->empty());
    EXPECT_THROW(meta.getIndexFelder("/F9"), std::invalid_argument);
    EXPECT_EQ(meta.getFormatDefinition("Art"), modul->getFeldZuUniqueName("Art")->getFormatDefinition());
    EXPECT_EQ(meta.getFormatDefinition("Keins"), nullptr);
}

// The record built once per field name answers what the keyed lookups answer: index field,
// enumeration, USB and a field without format included.
TEST_F(MetaDataValidierungTest, FaktenJedesFeldesWieDieSchluessel) {
    // Pins the size first, so the loop cannot pass by running over an empty or shortened list.
    ASSERT_EQ(modul->getAlleFelder().size(), 10u);
    for (const MetaFeld* feld : modul->getAlleFelder()) {
        test::erwarteFaktenWieDieSchluessel(meta, feld->getPfadName());
        test::erwarteFaktenWieDieSchluessel(meta, feld->getUniqueName());
    }
    EXPECT_TRUE(meta.getFeldFakten("/F1/Tab/Art")->indexFeld);
    EXPECT_TRUE(meta.getFeldFakten("Art")->enumeration);
    EXPECT_EQ(meta.getFeldFakten("2002")->maxUsb, 3);
    EXPECT_EQ(meta.getFeldFakten("2002")->topContainer, "F2");
    EXPECT_EQ(meta.getFeldFakten("OhneFormat")->format, nullptr);
    EXPECT_EQ(meta.getFeldFakten("/F2"), nullptr);
    EXPECT_EQ(meta.getFeldFakten("Keins"), nullptr);
    EXPECT_EQ(meta.getFeldFakten(""), nullptr);
}

// Both records kept per name, the module's field record and the provider's facts, answer what the
// keyed lookups answer for every field name and for near misses of them: prefixes, one byte more
// or changed, bytes above 127, container paths and the empty text.
TEST_F(MetaDataValidierungTest, EintraegeJedesNamensUndBeinaheNamensWieDieSchluessel) {
    std::vector<std::string> namen = {"", "/", "/F1", "/F1/Tab", "/F2", std::string(1, '\0'), "\xFF"};
    for (const MetaFeld* feld : modul->getAlleFelder())
        for (const std::string* name : {&feld->getPfadName(), &feld->getUniqueName()}) {
            // The bound is inclusive: for "Art" this adds the empty text, "A", "Ar" and the full
            // name, so hits and near misses are mixed.
            for (std::size_t laenge = 0; laenge <= name->size(); ++laenge)
                namen.push_back(name->substr(0, laenge));
            namen.push_back(*name + "0");
            namen.push_back(*name + "\xE4");
            std::string anders = *name;
            // Sets the top bit of the last byte, for example 0x74 ('t') becomes 0xF4. The length
            // stays the same and only this byte differs.
            anders.back() = static_cast<char>(0x80 | anders.back());
            namen.push_back(anders);
        }
    for (const std::string& name : namen) {
        // Adds the current name to any failure message, which would otherwise not show which of
        // the many names was wrong.
        SCOPED_TRACE(name);
        const MetaFeld* feld = modul->getFeldZuName(name);
        // Compares addresses: the lookup must give the record held by the field, not an equal
        // copy.
        EXPECT_EQ(modul->getMetaFeldEintrag(name), feld != nullptr ? &feld->getEintrag() : nullptr);
        if (meta.istFeld(name))
            test::erwarteFaktenWieDieSchluessel(meta, name);
        else
            EXPECT_EQ(meta.getFeldFakten(name), nullptr);
    }
}

TEST_F(MetaDataValidierungTest, NamenEinesContainers) {
    // Fields are listed by unique name and containers by full path.
    EXPECT_EQ(meta.getFeldNamen("/F1/Allg"), (std::set<std::string>{"1001", "Bemerkung", "Name"}));
    EXPECT_EQ(meta.getContainerNamen("/F1"), (std::set<std::string>{"/F1/Allg", "/F1/Tab"}));
    EXPECT_EQ(meta.getEntitaetsNamen("/F2"),
              (std::set<std::string>{"2002", "2003", "OhneFormat", "StNr", "USBNr", "Zustimmung"}));
    EXPECT_TRUE(meta.getFeldNamen("/F9").empty());
    EXPECT_TRUE(meta.getEntitaetsNamen("/F9").empty());
}

TEST_F(MetaDataValidierungTest, ReferenzierteFelderEinerRegel) {
    EXPECT_EQ(meta.getReferenzierteFeldIdentifier("R1").size(), 2u);
    const auto& keine = meta.getReferenzierteFeldIdentifier("R9");
    EXPECT_TRUE(keine.empty());
    // Both unknown rules give the same object, so the returned reference stays usable without a
    // set of its own per name.
    EXPECT_EQ(&keine, &meta.getReferenzierteFeldIdentifier("R8"));
}

TEST_F(MetaDataValidierungTest, ErlaubteZeichen) {
    IMetaDataValidierung& veraenderbar = modul->getMetaDataValidierung();
    EXPECT_TRUE(veraenderbar.getErlaubteZeichen().empty());
    veraenderbar.setErlaubteZeichen(ErlaubteZeichenMenge{'a', 0xE4});
    // Hands the current set back in. Both characters must survive, which would fail if the setter
    // emptied its set before reading the argument.
    veraenderbar.setErlaubteZeichen(veraenderbar.getErlaubteZeichen());
    EXPECT_EQ(veraenderbar.getErlaubteZeichen().size(), 2u);
    EXPECT_EQ(veraenderbar.getErlaubteZeichen().count(0xE4), 1u);
    // The ASCII table follows the set: 'a' only.
    ASSERT_NE(meta.getErlaubteAsciiZeichen(), nullptr);
    EXPECT_EQ(meta.getErlaubteAsciiZeichen()->count(), 1u);
    EXPECT_TRUE(meta.getErlaubteAsciiZeichen()->test('a'));
    // Setting replaces the earlier characters and does not add to them, so 'a' must be gone from
    // the table.
    veraenderbar.setErlaubteZeichen(ErlaubteZeichenMenge{'b'});
    EXPECT_FALSE(meta.getErlaubteAsciiZeichen()->test('a'));
    EXPECT_TRUE(meta.getErlaubteAsciiZeichen()->test('b'));
}

TEST_F(MetaDataValidierungTest, FreieHilfen) {
    EXPECT_TRUE(istZahlFormat("2002", meta));
    EXPECT_FALSE(istZahlFormat("Art", meta));
    // A field without a format is answered with false and needs no check by the caller.
    EXPECT_FALSE(istZahlFormat("OhneFormat", meta));
    EXPECT_TRUE(hatUSBIndexFelder(meta));
    EXPECT_TRUE(istFeldName("Art", meta));
    EXPECT_EQ(uniqueNameVon("/F1/Tab/Art", meta), "Art");
    EXPECT_EQ(wertText("Art", "A", "kurz", meta), "");
    EXPECT_EQ(wertText("2002", "A", "kurz", meta), "");
    try {
        wirfValidatorException("kaputt", meta);
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "kaputt");
        EXPECT_EQ(e.getAnwendung(), "Produkt");
        // The exception carries the text from versionsText, so it says "2020" and not the module
        // version "2.2".
        EXPECT_EQ(e.getVersion(), "2020");
        EXPECT_EQ(e.getDatenart(), "50");
    }
    EXPECT_EQ(anhaengeNamespace(*modul), "urn:anhang");
    EXPECT_FALSE(vXMLRootGroupLevelAsRoot(*modul));
    EXPECT_FALSE(istTransientField(*modul->getFeldZuUniqueName("Art")));
}

} // namespace
} // namespace vindelrules_39_0
