/*
 * Builds module metadata from a descriptor and tables of fields, rules and containers, then reads
 * it back and compares. Fixed properties come out of getWert, lookups and computations out of
 * getWertParams; both answer with a boost::any, so the stored type is checked together with the
 * value. Bad tables and years fail in the constructor, while bad calls mostly throw with a message
 * that meldung() captures. The mandatory-field tests differ: there a bad call gives an empty
 * answer and an entry in the logger, which the fixture installs before each test. That fixture
 * also deletes the identifiers returned.
 */
#include "TestModul.h"

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/meta/DatenImpl.h"
#include "vindelrules/meta/Datenuebernahme.h"
#include "vindelrules/meta/IXMLReader.h"
#include "vindelrules/meta/IXMLWriter.h"

#include "tests/vindelrules/verifiers/FakeDefdatenSteuernummer.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <gtest/gtest.h>

namespace vindelrules_39_0 {
namespace {

using testmodul::baue;
using testmodul::deskriptor;

// any_cast throws unless the stored type is exactly T, so each call checks the type as well as the
// value: "VZ" must be held as std::string, not as a number.
template <typename T> T wert(const IMetaEntity& entitaet, const std::string& schluessel) {
    return boost::any_cast<T>(entitaet.getWert(schluessel));
}

std::string meldung(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "keine Ausnahme";
}

TEST(MetaDatenartVZApp, EigenschaftenDesDeskriptorsMitIhrenTypen) {
    const auto modul = baue();
    EXPECT_EQ(modul->getName(), "Produkt_50_2020_39.0.0");
    EXPECT_EQ(wert<std::string>(*modul, "Datenart"), "50");
    EXPECT_EQ(wert<std::string>(*modul, "VZ"), "2020");
    EXPECT_EQ(wert<char>(*modul, "Dezimaltrenner"), ',');
    EXPECT_TRUE(wert<bool>(*modul, "VZbasiert"));
    EXPECT_TRUE(wert<bool>(*modul, "Feldnamen_Eindeutig"));
    EXPECT_TRUE(wert<bool>(*modul, "IndexFields"));
    // The year alone becomes a full point in time: 1 January, midnight.
    EXPECT_EQ(wert<boost::posix_time::ptime>(*modul, "VZFuerDatumsErgaenzung"),
              boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1)));
    EXPECT_EQ(wert<std::set<std::string>>(*modul, "ApplikationsBedingungen"),
              (std::set<std::string>{"B1", "B2"}));
    const auto formulare = wert<std::vector<const IMetaContainer*>>(*modul, "ContainerListe");
    ASSERT_EQ(formulare.size(), 2u);
    EXPECT_EQ(formulare[1]->getName(), "F2");
    const auto sortInfo = wert<SortInfo>(*modul, "SortInfo");
    ASSERT_EQ(sortInfo.at("/F1/Tab").size(), 2u);
    EXPECT_EQ(sortInfo.at("/F1/Tab")[0].first, "Art");
    EXPECT_EQ(sortInfo.at("/F1/Tab")[0].second.wert(), 1);
    // A typed null pointer: the any is not empty, otherwise the cast would throw. "AppVersion" and
    // "MaxAnzahlUSB" below answer with an empty any instead.
    EXPECT_EQ(wert<IXMLReader*>(*modul, "XMLReader"), nullptr);
    EXPECT_EQ(wert<std::string>(*modul, "AnhaengeVersion"), "1");
    EXPECT_TRUE(modul->getWert("AppVersion").empty());
    EXPECT_TRUE(modul->getWert("MaxAnzahlUSB").empty());
    EXPECT_FALSE(modul->istZusammengesetzt());
}

TEST(MetaDatenartVZApp, SchluesselmengeOhneQuelldatenartschluessel) {
    const auto modul = baue();
    // A plain module lists 38 keys and leaves out the five named below. Further down, the flag for
    // a second data kind raises the count by three to 41, the source flag by five to 43.
    EXPECT_EQ(modul->getSchluessel().size(), 38u);
    for (const char* schluessel : {"ZuordnungReferenzierteQuellfelder", "ZuordnungBenoetigteZielFelder",
                                   "QuellDatenarten", "ZielDatenart", "ZuordnungEinfuelldaten"})
        EXPECT_EQ(modul->getSchluessel().count(schluessel), 0u) << schluessel;
    // Still defined keys: they answer empty.
    EXPECT_TRUE(modul->getWert("QuellDatenarten").empty());

    auto zweite = deskriptor();
    zweite.zweiteDatenartKennung = 1;
    EXPECT_EQ(baue(zweite)->getSchluessel().size(), 41u);
    auto quelle = deskriptor();
    quelle.quelldatenart = 1;
    EXPECT_EQ(baue(quelle)->getSchluessel().size(), 43u);
}

// The module's descriptor reaches the record through deskriptorDatenVon: the two data-kind
// flags in their order, a non-zero "VZbasiert" as true, the lists as passed.
TEST(MetaDatenartVZApp, DeskriptorDatenAusDemModulDeskriptor) {
    auto modulDeskriptor = tarq_50_2020::modulDeskriptor;
    modulDeskriptor.datenartFlags[0] = 1;
    modulDeskriptor.vzBasiert = 2;
    const auto zweite = tarq_50_2020::deskriptorDatenVon(modulDeskriptor, testmodul::BEDINGUNGEN, nullptr);
    EXPECT_EQ(zweite.zweiteDatenartKennung, 1);
    EXPECT_EQ(zweite.quelldatenart, 0);
    EXPECT_EQ(zweite.vzBasiert, 1);
    EXPECT_EQ(zweite.applikationsBedingungen, testmodul::BEDINGUNGEN);
    EXPECT_EQ(zweite.sortInfo, nullptr);
    // 41 keys belong to the second data-kind flag and 43 to the source flag, so swapped flags
    // would show here and in the count below. One of the two lists is null in each case, and the
    // module can still be built.
    EXPECT_EQ(baue(zweite)->getSchluessel().size(), 41u);

    modulDeskriptor.datenartFlags[0] = 0;
    modulDeskriptor.datenartFlags[1] = 1;
    EXPECT_EQ(baue(tarq_50_2020::deskriptorDatenVon(modulDeskriptor, nullptr, testmodul::SORTINFO))
                  ->getSchluessel()
                  .size(),
              43u);
}

TEST(MetaDatenartVZApp, DeskriptorVarianten) {
    auto d = deskriptor();
    // Without a year, "VZ" answers empty and the name takes the application version in its place:
    // "Produkt_50_7_39.0.0" instead of "Produkt_50_2020_39.0.0".
    d.vz = 0;
    d.vzBasiert = 0;
    d.appVersion = "7";
    d.maxAnzahlUSB = 4;
    const auto modul = baue(d);
    EXPECT_TRUE(modul->getWert("VZ").empty());
    EXPECT_EQ(modul->getName(), "Produkt_50_7_39.0.0");
    EXPECT_EQ(wert<std::string>(*modul, "AppVersion"), "7");
    EXPECT_EQ(wert<long>(*modul, "MaxAnzahlUSB"), 4L);

    d.vzFuerDatumsErgaenzung = 12000;
    EXPECT_THROW(baue(d), std::out_of_range);
}

// The completion year is a 32-bit value: one the calendar cannot hold fails
// the construction instead of being folded onto another year.
TEST(MetaDatenartVZApp, JahrAusserhalbDesKalendersScheitert) {
    // Cut to 16 bits, 2020 + 65536 = 67556 and 2020 - 65536 = -63516 would both become 2020 and
    // pass unnoticed. Boost's calendar runs from 1400 to 9999, so 0 is too small and 10000 one too
    // many; its year error derives from std::out_of_range.
    for (const std::int32_t jahr : {2020 + 65536, -65536 + 2020, 0, 10000}) {
        auto d = deskriptor();
        d.vzFuerDatumsErgaenzung = jahr;
        EXPECT_THROW(baue(d), std::out_of_range) << jahr;
    }
    auto d = deskriptor();
    d.vzFuerDatumsErgaenzung = 9999;
    EXPECT_EQ(boost::any_cast<boost::posix_time::ptime>(baue(d)->getWert("VZFuerDatumsErgaenzung")),
              boost::posix_time::ptime(boost::gregorian::date(9999, 1, 1)));
}

TEST(MetaDatenartVZApp, LeereTabellenWerdenUebersprungen) {
    // The three null pointers are the tables of fields, rules and containers, in this order.
    const MetaDatenartVZApp modul(deskriptor(), nullptr, nullptr, nullptr);
    EXPECT_FALSE(wert<bool>(modul, "IndexFields"));
    EXPECT_TRUE(wert<std::vector<const IMetaContainer*>>(modul, "ContainerListe").empty());
    // The lookup still answers with a typed null pointer, so the cast works and the caller only
    // has to compare with nullptr.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(modul.getWertParams("MetaFeld", {std::string("1001")})),
              nullptr);
}

TEST(MetaDatenartVZApp, UnstimmigeTabellenScheiternDeutlich) {
    // "/A/B" needs a container "/A", which no row defines. The row with a null path ends the
    // table.
    const MetaContainerDaten ohneEltern[] = {{"/A/B", 0, "", -1, ""}, {nullptr, -1, nullptr, -1, nullptr}};
    EXPECT_THROW(MetaDatenartVZApp(deskriptor(), nullptr, nullptr, ohneEltern), std::runtime_error);
    // Here the field does not fit: its path asks for a container "/G" that the table passed with
    // it does not give.
    const MetaFeldDaten felder[] = {testmodul::feld(0, "X", "/G/X", 1, 1, &testmodul::TEXT), MetaFeldDaten{}};
    // Fields come as a list of tables: a null pointer ends the list, a default MetaFeldDaten ends
    // the table in it.
    const MetaFeldDaten* const tabellen[] = {felder, nullptr};
    EXPECT_THROW(MetaDatenartVZApp(deskriptor(), tabellen, nullptr, testmodul::CONTAINER),
                 std::runtime_error);
}

// A path that the generated tables name twice is refused with a clear error;
// keeping the second object would delete the first while the indexes and the
// container tree still point to it.
TEST(MetaDatenartVZApp, DoppelterPfadWirdAbgelehnt) {
    const MetaContainerDaten container[] = {
        {"/F1", 1, "", -1, ""}, {"/F1/Allg", 0, "", -1, ""}, {nullptr, -1, nullptr, -1, nullptr}};
    const MetaContainerDaten doppelteContainer[] = {{"/F1", 1, "", -1, ""},
                                                    {"/F1/Allg", 0, "", -1, ""},
                                                    {"/F1", 1, "", -1, ""},
                                                    {nullptr, -1, nullptr, -1, nullptr}};
    const MetaFeldDaten felder[] = {testmodul::feld(0, "A", "/F1/Allg/A", 1, 1, &testmodul::TEXT),
                                    testmodul::feld(1, "B", "/F1/Allg/A", 1, 1, &testmodul::TEXT),
                                    MetaFeldDaten{}};
    const MetaFeldDaten* const feldTabellen[] = {felder, nullptr};
    // Starts at the second row, so the table holds just "B" and its end row, and the path occurs
    // once. ersteRegel below leaves only "R2" in the same way.
    const MetaFeldDaten* const ersteFelder[] = {felder + 1, nullptr};
    const MetaRegelDaten regeln[] = {{"R1", "/F1/R1", "E1", "", "0", 0, nullptr, ""},
                                     {"R2", "/F1/R1", "E2", "", "0", 0, nullptr, ""},
                                     {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
    const MetaRegelDaten* const regelTabellen[] = {regeln, nullptr};
    const MetaRegelDaten* const ersteRegel[] = {regeln + 1, nullptr};
    const auto d = deskriptor();

    // Each call passes one table with a double path and leaves the others valid or null, so a
    // throw can be traced to that table.
    EXPECT_THROW(MetaDatenartVZApp(d, nullptr, nullptr, doppelteContainer), std::runtime_error);
    EXPECT_THROW(MetaDatenartVZApp(d, feldTabellen, nullptr, container), std::runtime_error);
    EXPECT_THROW(MetaDatenartVZApp(d, nullptr, regelTabellen, container), std::runtime_error);

    // Counter-check: the same container table with single rows builds a module, so the duplicates
    // alone caused the exceptions above. Field number 1 and rule "R2" come from the second rows.
    const MetaDatenartVZApp einfach(d, ersteFelder, ersteRegel, container);
    EXPECT_EQ(einfach.getFeldZuNummer(1)->getPfadName(), "/F1/Allg/A");
    EXPECT_NE(einfach.getRegel("R2"), nullptr);
}

TEST(MetaDatenartVZApp, SuchschluesselFindenFelderContainerUndRegeln) {
    const auto modul = baue();
    const auto feld = [&](const std::string& schluessel, const std::string& name) {
        return boost::any_cast<const IMetaFeld*>(modul->getWertParams(schluessel, {name}));
    };
    const IMetaFeld* art = modul->getFeldZuUniqueName("Art");
    // "MetaFeld" accepts a path as well as a unique name. An unknown name and the path of a
    // container both give a null field pointer rather than an exception.
    EXPECT_EQ(feld("MetaFeld", "/F1/Tab/Art"), art);
    EXPECT_EQ(feld("MetaFeld", "Art"), art);
    EXPECT_EQ(feld("MetaFeld", "Keins"), nullptr);
    EXPECT_EQ(feld("MetaFeld", "/F1/Tab"), nullptr);
    // This key knows unique names only, so the path of the same field finds nothing.
    EXPECT_EQ(feld("MetaFeldEindeutig", "Art"), art);
    EXPECT_EQ(feld("MetaFeldEindeutig", "/F1/Tab/Art"), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(
                  modul->getWertParams("MetaContainer", {std::string("/F1/Tab")})),
              modul->getContainer("/F1/Tab"));
    EXPECT_EQ(boost::any_cast<const IMetaRegel*>(modul->getWertParams("MetaRegel", {std::string("R1")})),
              modul->getRegel("/F1/R1"));
    EXPECT_EQ(boost::any_cast<const IMetaRegel*>(modul->getWertParams("MetaRegel", {std::string("R2")})),
              nullptr);
    // "Datenart" needs no parameters; the two given are ignored and the plain value comes back.
    EXPECT_EQ(boost::any_cast<std::string>(modul->getWertParams("Datenart", {boost::any(1), boost::any(2)})),
              "50");
}

TEST(MetaDatenartVZApp, FalscheAufrufeDerSuchschluessel) {
    const auto modul = baue();
    const std::pair<const char*, const char*> faelle[] = {
        {"MetaFeld", "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {"MetaRegel", "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."},
        {"MetaContainer", "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        {"MetaFeldEindeutig", "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."}};
    for (const auto& fall : faelle) {
        const char* const schluessel = fall.first;
        const char* const falscherTyp = fall.second;
        // The count is checked before the content: no parameter and two strings give the same
        // message, whichever of the four keys is asked.
        EXPECT_EQ(meldung([&] { modul->getWertParams(schluessel, {}); }), "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(meldung([&] {
                      modul->getWertParams(schluessel, {std::string("a"), std::string("b")});
                  }),
                  "Anzahl der Parameter muss 1 sein");
        // A C string is not a std::string.
        EXPECT_EQ(meldung([&] { modul->getWertParams(schluessel, {boost::any("Art")}); }), falscherTyp);
    }
    // The message names the constant, not the key text. For four of them that is "KEY_" plus the
    // key, but "MetaFeldEindeutig" belongs to KEY_MetaFeldUnique.
    const std::pair<const char*, const char*> ohneParameter[] = {{"MetaContainer", "KEY_MetaContainer"},
                                                                 {"MetaRegel", "KEY_MetaRegel"},
                                                                 {"MetaFeld", "KEY_MetaFeld"},
                                                                 {"MetaFeldEindeutig", "KEY_MetaFeldUnique"},
                                                                 {"SortedData", "KEY_SortedData"}};
    for (const auto& [schluessel, konstante] : ohneParameter) {
        // C++17 does not let a lambda capture a structured binding, so the key is copied into an
        // ordinary variable first.
        const std::string key = schluessel;
        EXPECT_EQ(meldung([&] { modul->getWert(key); }),
                  std::string("Fuer den Schluessel '") + konstante +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    EXPECT_THROW(modul->getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZApp, QuelldatenartschluesselScheiternAnDerQuellpruefung) {
    const auto modul = baue();
    // The fill-in key needs two parameters and gets none here, yet the source message comes back:
    // the source check runs before the count check.
    for (const char* schluessel : {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"})
        EXPECT_EQ(
            meldung([&] { modul->getWertParams(schluessel, {}); }),
            std::string("Der Schluessel '") + schluessel +
                "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
    EXPECT_EQ(
        meldung([&] { modul->getWert("ZuordnungReferenzierteQuellfelder"); }),
        "Der Schluessel 'ZuordnungReferenzierteQuellfelder' darf nur fuer Quelldatenarten und nur auf den "
        "Quelldatenartmetadaten aufgerufen werden.");
}

TEST(MetaDatenartVZApp, DatenuebernahmeUeberDieSchluessel) {
    const auto modul = baue();
    EXPECT_EQ(meldung([&] {
                  modul->getWertParams("DatenuebernahmeInnerhalbVonVZ", {boost::any(1), boost::any(2)});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    EXPECT_EQ(meldung([&] { modul->getWertParams("EinfuelldatenAusVorjahr", {}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");

    // The module's own fields and checks decide what is taken over.
    DatenImpl daten;
    // "12,50" uses the module's decimal comma and is taken over, while "12x" is refused: two
    // values go in, one reaches the answer and field 2002 ends up in abgelehnt.
    daten.addWert(RtExternalIdentifier("1001", {1, 1}, -2), "12,50");
    daten.addWert(RtExternalIdentifier("2002", {1, 1}, -2), "12x");
    IdentifierWerte abgelehnt;
    // The any must hold the exact pointer types the key expects, so the addresses are first
    // converted to interface pointers; &daten would be stored as a DatenImpl*.
    IDaten* datenZeiger = &daten;
    const test::FakeDefdatenSteuernummer fake;
    const IDefdatenSteuernummer* defdaten = &fake;
    auto antwort = boost::any_cast<UebernahmeAntwort>(
        modul->getWertParams("DatenuebernahmeInnerhalbVonVZ", {datenZeiger, defdaten, &abgelehnt}));
    EXPECT_EQ(antwort.size(), 1u);
    ASSERT_EQ(abgelehnt.size(), 1u);
    EXPECT_EQ(abgelehnt.begin()->first->getName(), "2002");
    loescheUebernahmeAntwort(antwort);
}

// Counts its deletions in an int of the test. The int must outlive the object, because the
// destructor writes to it.
struct ZaehlenderReader : IXMLReader {
    explicit ZaehlenderReader(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderReader() override { ++geloescht_; }
    int& geloescht_;
};

struct ZaehlenderWriter : IXMLWriter {
    explicit ZaehlenderWriter(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderWriter() override { ++geloescht_; }
    int& geloescht_;
};

// Handing the owned reader or writer over a second time keeps it alive; it is
// deleted once, with the module. A new one replaces (and deletes) the old one.
TEST(MetaDatenartVZApp, ErneutGesetzterReaderUndWriterBleibenAmLeben) {
    int readerGeloescht = 0;
    int writerGeloescht = 0;
    {
        // The counters stand outside this block, so they are still there when the module is
        // destroyed at its end and deletes what it owns.
        auto modul = baue();
        auto* reader = new ZaehlenderReader(readerGeloescht);
        auto* writer = new ZaehlenderWriter(writerGeloescht);
        modul->setXMLReader(reader);
        modul->setXMLReader(reader);
        modul->setXMLWriter(writer);
        modul->setXMLWriter(writer);
        EXPECT_EQ(readerGeloescht, 0);
        EXPECT_EQ(writerGeloescht, 0);
        EXPECT_EQ(boost::any_cast<IXMLReader*>(modul->getWert("XMLReader")), reader);
        EXPECT_EQ(boost::any_cast<IXMLWriter*>(modul->getWert("XMLWriter")), writer);

        modul->setXMLReader(new ZaehlenderReader(readerGeloescht));
        EXPECT_EQ(readerGeloescht, 1);
    }
    // The replaced reader was the first deletion, the current one, deleted with the module, the
    // second. The writer was never replaced, so its count is 1.
    EXPECT_EQ(readerGeloescht, 2);
    EXPECT_EQ(writerGeloescht, 1);
}

// Data without content for the sorting test: the sorter there returns the pointer without reading
// it, so a null iterator is enough.
class LeereDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return {}; }
    std::string getPfadName(const IIdentifier&) const override { return {}; }
    IDatenIterator* createIterator() const override { return nullptr; }
};

TEST(MetaDatenartVZApp, SortedDataPrueftSeineParameter) {
    auto modul = baue();
    LeereDaten daten;
    IDaten* datenZeiger = &daten;
    // A null result pointer passes the check, because the type held in the any is tested and not
    // the pointer's value. The last case below gets past it to the logger message.
    IErgebnis* ergebnis = nullptr;
    const std::pair<MetaParameter, const char*> faelle[] = {
        {{boost::any(datenZeiger)},
         "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
         "optional Logger can be specified."},
        {{std::string("x"), ergebnis}, "The first parameter for sorting must be the data to sort (IDaten*)."},
        {{datenZeiger, std::string("x")},
         "The second parameter for sorting must be an IErgebnis* taking possible errors."},
        {{datenZeiger, ergebnis, 3}, "The third parameter for sorting must be a logger (ILogger*)."}};
    for (const auto& fall : faelle)
        EXPECT_EQ(meldung([&] { modul->getWertParams("SortedData", fall.first); }), fall.second);

    const IMetaDataValidierung* gesehen = nullptr;
    // The module hands the work to this sorter once the parameters fit. It passes its own
    // validation metadata and, as no third parameter is given, a null logger.
    modul->setDatenSortierer([&](const IMetaDataValidierung& meta, IDaten* d, IErgebnis*, ILogger* logger) {
        gesehen = &meta;
        EXPECT_EQ(logger, nullptr);
        return d;
    });
    EXPECT_EQ(boost::any_cast<IDaten*>(modul->getWertParams("SortedData", {datenZeiger, ergebnis})), &daten);
    EXPECT_EQ(gesehen, &modul->getMetaDataValidierung());
}

// Keeps error texts only, since a failed mandatory-field query is reported on that level.
class ProtokollLogger : public ILogger {
public:
    std::vector<std::string> fehler;
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string& text) override { fehler.push_back(text); }
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

class PflichtFelderTest : public ::testing::Test {
protected:
    void SetUp() override { modul->setLogger(&logger); }
    // Deletes what pflicht() collected: the identifiers in an answer belong to the caller.
    void TearDown() override {
        for (const IIdentifier* id : besitz)
            delete id;
    }

    // The answer as (name, indices, USB) triples; empty optional for an empty value.
    std::optional<std::set<std::tuple<std::string, std::vector<int>, int>>>
    pflicht(const std::vector<RtExternalIdentifier>& vorhanden) {
        IdentifierMenge menge;
        for (const auto& id : vorhanden)
            menge.insert(&id);
        const boost::any antwort = modul->getWertParams("PflichtFelder", {menge});
        if (antwort.empty())
            return std::nullopt;
        std::set<std::tuple<std::string, std::vector<int>, int>> ergebnis;
        for (const IIdentifier* id : boost::any_cast<IdentifierMenge>(antwort)) {
            // The pointer is kept for TearDown() and its values are copied into a triple, so tests
            // compare by content and regardless of order.
            besitz.push_back(id);
            ergebnis.emplace(id->getName(), id->getIndices(), id->getUsb());
        }
        return ergebnis;
    }

    std::unique_ptr<MetaDatenartVZApp> modul = baue();
    ProtokollLogger logger;
    std::vector<const IIdentifier*> besitz;
};

TEST_F(PflichtFelderTest, EinVordruckMitGemeinsamemErstenIndex) {
    // Fields of form F1 at first index 1: Name ([0]) once at [1, 0]; Art ([1, 2]) holds 1.
    const auto antwort =
        pflicht({RtExternalIdentifier("/F1/Allg/1001", {1, 1}, -2), RtExternalIdentifier("Art", {1, 4}, -2)});
    ASSERT_TRUE(antwort);
    // Both inputs have first index 1, so only that index counts: of Art's [1, 2] only 1 remains.
    // The second index of each answer is 0, and the USB stays -2.
    EXPECT_EQ(*antwort, (std::set<std::tuple<std::string, std::vector<int>, int>>{{"Name", {1, 0}, -2},
                                                                                  {"Art", {1, 0}, -2}}));
}

// The first indices 1 and 2 differ, so nothing is narrowed: Name yields [0, 0] and Art one entry
// each for 1 and 2. One identifier carries USB 3 and the other -2; the 3 wins and applies to the
// whole answer.
TEST_F(PflichtFelderTest, EinVordruckOhneGemeinsamenIndexNimmtJedenEintrag) {
    const auto antwort =
        pflicht({RtExternalIdentifier("1001", {1, 1}, 3), RtExternalIdentifier("Art", {2, 1}, -2)});
    ASSERT_TRUE(antwort);
    EXPECT_EQ(*antwort, (std::set<std::tuple<std::string, std::vector<int>, int>>{
                            {"Name", {0, 0}, 3}, {"Art", {1, 0}, 3}, {"Art", {2, 0}, 3}}));
}

// 1001 and 2002 belong to different forms, so the lists per form are not used: Name and Art are
// missing from the answer. The module-wide list gives 1001 once and 2003 for first indices 1 and
// 2.
TEST_F(PflichtFelderTest, MehrereVordruckeNehmenDieGlobalenPflichtfelder) {
    const auto antwort =
        pflicht({RtExternalIdentifier("1001", {1, 1}, -2), RtExternalIdentifier("2002", {1, 1}, -2)});
    ASSERT_TRUE(antwort);
    EXPECT_EQ(*antwort, (std::set<std::tuple<std::string, std::vector<int>, int>>{
                            {"1001", {0, 0}, -2}, {"2003", {1, 0}, -2}, {"2003", {2, 0}, -2}}));
    EXPECT_TRUE(logger.fehler.empty());
}

TEST_F(PflichtFelderTest, LokalePflichtfelderKommenHinzu) {
    const IMetaDataValidierung& meta = modul->getMetaDataValidierung();
    // The first list is the trigger, the second what it requires. The -1 takes the index found in
    // the input: Art [1, 4] matches Art[1,-1], so 2003[1,-1] becomes 2003 [1, 4]. Name and Art
    // still come from the form's own list.
    modul->setAdditivPflichtfeld({MetaLokalePflichtInfo(&meta, {parseFeldReferenz("Art[1,-1]")},
                                                        {parseFeldReferenz("2003[1,-1]")}, "", "1-99")});
    const auto antwort = pflicht({RtExternalIdentifier("Art", {1, 4}, -2)});
    ASSERT_TRUE(antwort);
    EXPECT_EQ(*antwort, (std::set<std::tuple<std::string, std::vector<int>, int>>{
                            {"2003", {1, 4}, -2}, {"Name", {1, 0}, -2}, {"Art", {1, 0}, -2}}));
}

TEST_F(PflichtFelderTest, LeereAntwortenOhneFehler) {
    EXPECT_FALSE(pflicht({}));
    // USB 1 and 2 contradict each other, unlike 3 and -2 above, so there is no common USB and the
    // answer is empty without a log entry.
    EXPECT_FALSE(pflicht({RtExternalIdentifier("1001", {1, 1}, 1), RtExternalIdentifier("Art", {1, 1}, 2)}));
    EXPECT_TRUE(logger.fehler.empty());
}

// A null pointer among the present fields is bad input like an unknown field:
// the answer is the empty value, not a crash.
TEST_F(PflichtFelderTest, NullIdentifierGibtLeereAntwort) {
    const RtExternalIdentifier vorhanden("1001", {1, 1}, -2);
    // Built by hand because pflicht() takes objects and could not pass a null pointer.
    IdentifierMenge menge{&vorhanden, nullptr};
    EXPECT_TRUE(modul->getWertParams("PflichtFelder", {menge}).empty());
}

TEST_F(PflichtFelderTest, FehlschlagWirdProtokolliertStattVerschwiegen) {
    EXPECT_FALSE(pflicht({RtExternalIdentifier("Unbekannt", {1, 1}, -2)}));
    ASSERT_EQ(logger.fehler.size(), 1u);
    EXPECT_NE(logger.fehler[0].find("Feld <Unbekannt> in Regelmenge nicht definiert"), std::string::npos);

    // No parameter and a parameter of the wrong type are logged too, one entry each: 1 + 2 = 3.
    // Keys such as "MetaFeld" throw in these cases; this one answers empty.
    EXPECT_TRUE(modul->getWertParams("PflichtFelder", {}).empty());
    EXPECT_TRUE(modul->getWertParams("PflichtFelder", {std::string("1001")}).empty());
    EXPECT_EQ(logger.fehler.size(), 3u);
}

TEST_F(PflichtFelderTest, OhneLoggerSchreibtDerFehlschlagNichtsAufStderr) {
    // SetUp() has installed the logger, so it must be taken out again before the queries.
    modul->setLogger(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pflicht({RtExternalIdentifier("Unbekannt", {1, 1}, -2)}));
    EXPECT_TRUE(modul->getWertParams("PflichtFelder", {}).empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace vindelrules_39_0
