/*
 * Checks the module's metadata object against the rows of its table files, its property function
 * and values written out here. The fixture's tests share the one instance that getInstanz returns
 * and read it by text keys; the answers arrive in a boost::any and must be unpacked with the exact
 * type held. Fields are reached by unique name, path or number, and the tests compare pointers to
 * show that these ways lead to the same object. A last test, outside the fixture, asks for the
 * instance from several threads at once.
 */
#include "tarq_50_2020/Meta_tarq_50_2020.h"

#include "TabellenZeilen.h"
#include "tarq_50_2020/ErlaubteZeichen.h"
#include "tarq_50_2020/ModulEigenschaften.h"

#include "vindelrules/identifiers/MetaLokalePflichtInfo.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tabellen_zeilen;
using tarq_50_2020::Meta_tarq_50_2020;
using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaFeld;
using vindelrules_39_0::MetaParameter;

// The cast by value throws bad_any_cast unless the any holds exactly T, with no conversion between
// number types, so a check through this helper pins the stored type as well as the value.
template <typename T> T wert(const vindelrules_39_0::IMetaEntity& entitaet, const std::string& schluessel) {
    return boost::any_cast<T>(entitaet.getWert(schluessel));
}

class MetaTarq50_2020 : public ::testing::Test {
protected:
    // Runs before each fixture test. The pointer owns nothing and refers to the same object every
    // time, so a test that changed the metadata would affect those after it.
    void SetUp() override { meta = &Meta_tarq_50_2020::getInstanz(); }

    // Takes a unique name or a full path. A name without a field must still come back as an any
    // holding a null const IMetaFeld*; an empty any would make this cast throw.
    const IMetaFeld* feld(const std::string& name) const {
        return boost::any_cast<const IMetaFeld*>(meta->getWertParams("MetaFeld", MetaParameter{name}));
    }

    Meta_tarq_50_2020* meta = nullptr;
};

TEST_F(MetaTarq50_2020, FindetFeld3011301NachNameUndPfad) {
    const IMetaFeld* nachName = feld("3011301");
    const IMetaFeld* nachPfad = feld("/USt2A/Berech_USt/Verbl_USt/3011301");
    ASSERT_NE(nachName, nullptr);
    // Equal pointers, not just equal contents: both keys must lead to one field object.
    EXPECT_EQ(nachName, nachPfad);
    EXPECT_EQ(wert<int>(*nachName, "InterneNr"), 173);
    EXPECT_EQ(meta->getMetaDataValidierung().getInterneNummer("3011301"), 173);
    // The lookup takes no near matches: this name is one digit off, and the path below leaves out
    // the level Verbl_USt.
    EXPECT_EQ(feld("3011302"), nullptr);
    EXPECT_EQ(feld("/USt2A/Berech_USt/3011301"), nullptr);
}

// Goes through the table by field number, so a field that is missing or stored under another
// number fails on its own row. Each key of the field is then compared with the column it comes
// from.
TEST_F(MetaTarq50_2020, JedesFeldTraegtSeineZeile) {
    std::map<std::string, int> formatTyp;
    const std::map<std::string, int> typCode = {
        {"Zahl", 0}, {"String", 1}, {"Datum", 2},        {"DatumBereich", 3},
        {"Ja", 4},   {"JaNein", 5}, {"Vordefiniert", 6}, {"Enumeration", 1}, // enumerations are text formats
    };
    // at() throws for a type name without a code; operator[] on a non-const map would quietly add
    // 0, the code of Zahl.
    for (const auto& f : formate)
        formatTyp[f.name] = typCode.at(f.typ);

    const auto& modul = meta->getMetaDatenartVZApp();
    for (const auto& z : felder) {
        SCOPED_TRACE("field " + std::to_string(z.nr));
        const auto* f = modul.getFeldZuNummer(z.nr);
        // Ends the test here, because the checks below dereference the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(feld(z.uniqueName), f);
        EXPECT_EQ(wert<std::string>(*f, "PfadName"), z.pfad);
        EXPECT_EQ(wert<std::string>(*f, "UniqueName"), z.uniqueName);
        // The key holds a long although the row struct has an int; wert<int> would throw.
        EXPECT_EQ(wert<long>(*f, "MaxZeile"), z.maxZeile);
        // The row has 1 for a filled list and 0 for an empty one, while the key answers a bool.
        EXPECT_EQ(wert<bool>(*f, "Pflichtfeld"), z.pflichtfeld == 1);
        EXPECT_EQ(wert<bool>(*f, "VordruckPflichtfeld"), z.vordruckPflichtfeld == 1);
        EXPECT_EQ(wert<std::string>(*f, "FormatKennzeichen"), z.formatKennzeichen);
        EXPECT_EQ(wert<std::string>(*f, "EingefuegtKennzeichen"), z.eingefuegtKennzeichen);
        EXPECT_EQ(wert<std::string>(*f, "VordruckZeilennummer"), z.zeile);
        EXPECT_EQ(wert<bool>(*f, "TransientField"), z.transient == 1);
        // The field number serves directly as the index into the texts, which works because both
        // tables are numbered from 0 without gaps.
        EXPECT_EQ(wert<std::string>(*f, "DruckText"), feldTexte[static_cast<std::size_t>(z.nr)].druckText);
        EXPECT_EQ(wert<std::string>(*f, "OberflaechenText"),
                  feldTexte[static_cast<std::size_t>(z.nr)].oberflaechenText);
        ASSERT_NE(f->getFormatDefinition(), nullptr);
        EXPECT_EQ(f->getFormatDefinition()->getTyp(), formatTyp.at(z.format));
    }
}

// Feldtyp is finer than the type code of the format: fields 39, 42 and 135 all have Zahl formats,
// yet answer GeldBetragOhneCent, GeldBetragMitCent and Zahl.
TEST_F(MetaTarq50_2020, FeldtypFolgtDemFormat) {
    // One field of each format F1 to F38 with the type name its format answers.
    const std::pair<int, const char*> faelle[] = {
        {0, "String"},
        {6, "JaNein"},
        {7, "Ja"},
        {8, "Ja"},
        {13, "String"},
        {14, "String"},
        {15, "String"},
        {17, "String"},
        {18, "String"},
        {23, "DatumBereich"},
        {25, "Enumeration"},
        {29, "String"},
        {30, "String"},
        {39, "GeldBetragOhneCent"},
        {40, "GeldBetragOhneCent"},
        {42, "GeldBetragMitCent"},
        {64, "GeldBetragOhneCent"},
        {65, "GeldBetragMitCent"},
        {133, "Datum"},
        {135, "Zahl"},
        {175, "IBAN"},
        {176, "BIC"},
        {178, "String"},
        {200, "Datum"},
        {206, "String"},
        {209, "String"},
        {210, "String"},
        {211, "Enumeration"},
        {212, "String"},
        {213, "String"},
        {214, "Steuernummer"},
        {215, "IDNr"},
        {217, "String"},
        {218, "String"},
        {219, "String"},
        {220, "String"},
        {221, "String"},
        {222, "Bundesfinanzamtsnummer"},
    };
    const auto& modul = meta->getMetaDatenartVZApp();
    for (const auto& [nr, feldtyp] : faelle)
        EXPECT_EQ(wert<std::string>(*modul.getFeldZuNummer(nr), "Feldtyp"), feldtyp) << "field " << nr;
    // Hours 00 to 23, then two pairs from 00 to 59: 235959 matches the pattern, 240000 does not.
    EXPECT_EQ(wert<std::string>(*feld("Erstellzeit"), "Muster"), "(2[0-3]|[0-1][0-9])([0-5][0-9]){2}");
    EXPECT_EQ(wert<std::vector<std::string>>(*feld("3002203"), "EnumerationOberflaechenwerte"),
              (std::vector<std::string>{"vereinbarte Entgelte", "vereinnahmte Entgelte",
                                        "vereinbarte und vereinnahmte Entgelte"}));
}

// Walks all fields, not only those with a record in sbKz, so that a field without one is also
// shown to answer empty texts.
TEST_F(MetaTarq50_2020, SachbereichUndKennzahlDerErstenZeile) {
    std::map<int, std::string> kennzahl;
    for (const auto& s : sbKz)
        kennzahl[s.nr] = s.kennzahl;
    for (const auto& z : felder) {
        const IMetaFeld* f = feld(z.uniqueName);
        const std::vector<long> ersteZeile = {1, 1};
        // Asked before the map is read with operator[], which runs only when the record exists and
        // so adds no empty entries.
        const bool hat = kennzahl.count(z.nr) != 0;
        EXPECT_EQ(f->getKennzahl(ersteZeile, ""), hat ? kennzahl[z.nr] : "") << z.uniqueName;
        EXPECT_EQ(f->getSachbereich(ersteZeile, ""), hat ? "11" : "") << z.uniqueName;
    }
    // An occurrence the field cannot have answers nothing.
    EXPECT_EQ(feld("3000601")->getKennzahl({1, 2}, ""), "");
    // One index is too few as well; the loop above asks with two.
    EXPECT_EQ(feld("3000601")->getKennzahl({1}, ""), "");
}

TEST_F(MetaTarq50_2020, ContainerBaumUndFormulare) {
    const auto& modul = meta->getMetaDatenartVZApp();
    for (const auto& c : container)
        EXPECT_NE(modul.getContainer(c.pfad), nullptr) << c.pfad;

    // Only the five top containers belong in this list, and the vector comparison also fixes their
    // order.
    const auto formulare = wert<std::vector<const IMetaContainer*>>(*meta, "ContainerListe");
    std::vector<std::string> pfade;
    for (const IMetaContainer* c : formulare)
        pfade.push_back(wert<std::string>(*c, "PfadName"));
    EXPECT_EQ(pfade, (std::vector<std::string>{"/ESt1A", "/USt2A", "/UN", "/FV", "/Vorsatzdat"}));
}

// The same keys can be asked of the metadata object and of modulEigenschaft, and both must agree
// in type and value.
TEST_F(MetaTarq50_2020, MetadatenUndModuleigenschaftenStimmenUeberein) {
    EXPECT_EQ(meta->getName(), "tarq_50_2020_39.0.0");
    EXPECT_TRUE(
        wert<std::vector<vindelrules_39_0::MetaLokalePflichtInfo>>(*meta, "AdditivPflichtfeld").empty());
    EXPECT_EQ(wert<std::string>(*meta, "AnhaengeVersion"), "1");

    for (const char* schluessel :
         {"Datenart", "LangName", "AppVersion", "Version", "Anwendung", "BranchUrsprung", "VRVersion",
          "Dezimaltrenner", "VZbasiert", "MaxAnzahlUSB", "VRServletname", "VRHostname", "Feldnamen_Eindeutig",
          "MitOberflaeche", "Teilgenerierung", "Jahressteuer", "VZ"}) {
        SCOPED_TRACE(schluessel);
        const boost::any& ausMeta = meta->getWert(schluessel);
        const boost::any ausEigenschaft = tarq_50_2020::modulEigenschaft(schluessel);
        // The types have to match before the casts below, which would throw on a mismatch.
        // boost::any has no comparison of its own, hence one branch for each type.
        ASSERT_EQ(ausMeta.type(), ausEigenschaft.type());
        // A pair that is neither text, bool nor char must be empty on both sides, so a key that
        // starts to hold an int fails in the last branch until it gets one of its own.
        if (ausMeta.type() == typeid(std::string))
            EXPECT_EQ(boost::any_cast<std::string>(ausMeta), boost::any_cast<std::string>(ausEigenschaft));
        else if (ausMeta.type() == typeid(bool))
            EXPECT_EQ(boost::any_cast<bool>(ausMeta), boost::any_cast<bool>(ausEigenschaft));
        else if (ausMeta.type() == typeid(char))
            EXPECT_EQ(boost::any_cast<char>(ausMeta), boost::any_cast<char>(ausEigenschaft));
        else
            EXPECT_TRUE(ausMeta.empty());
    }
}

TEST_F(MetaTarq50_2020, ErlaubteZeichenUndEinzigeInstanz) {
    EXPECT_EQ(meta->getMetaDataValidierung().getErlaubteZeichen(), tarq_50_2020::erlaubteZeichen());
    // The cast to the interface comes first so that both sides are addresses of the same base
    // part, which need not equal the address of the whole object.
    EXPECT_EQ(&tarq_50_2020::getMeta_tarq_50_2020(),
              static_cast<vindelrules_39_0::IMetaDatenartVZApp*>(meta));
    EXPECT_FALSE(meta->istZusammengesetzt());
}

// The module's metadata is built once, on the first call, whichever thread makes it: threads that
// ask at the same moment get the one instance and read it while the others do (the ThreadSanitizer
// build of CI runs this test).
TEST(MetaTarq50_2020Nebenlaeufig, ErsteAufrufeAusMehrerenThreadsTeilenEineInstanz) {
    // Both vectors get their full size before any thread starts, and each thread writes only its
    // own slot, so no lock is needed and no reallocation can move the slots.
    constexpr std::size_t THREADS = 8;
    std::vector<const Meta_tarq_50_2020*> gesehen(THREADS, nullptr);
    std::vector<const IMetaFeld*> felder(THREADS, nullptr);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing t while the threads run.
    for (std::size_t t = 0; t < THREADS; ++t)
        threads.emplace_back([t, &gesehen, &felder] {
            const Meta_tarq_50_2020& meta = Meta_tarq_50_2020::getInstanz();
            gesehen[t] = &meta;
            felder[t] = boost::any_cast<const IMetaFeld*>(
                meta.getWertParams("MetaFeld", MetaParameter{std::string("3011301")}));
        });
    // The results may be read only after the joins, which also make the threads' writes visible
    // here.
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < THREADS; ++t) {
        EXPECT_EQ(gesehen[t], &Meta_tarq_50_2020::getInstanz());
        ASSERT_NE(felder[t], nullptr);
        EXPECT_EQ(felder[t], felder[0]);
    }
}

} // namespace
