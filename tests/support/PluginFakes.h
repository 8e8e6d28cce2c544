#pragma once

// Small fakes of the host objects for the tests of the plug-in's processing: request, tax case,
// reference data, message lookup, settings, file system, progress, key check, manufacturer and
// logger. The factories are served by one process-wide fake host (FakeHost.cpp, built into every
// test program that includes this header), which each test resets through FakeHostTest.

#include "hostiface/HostContext.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IEinstellungen.h"
#include "hostiface/IFehlertextLookup.h"
#include "hostiface/IFileSystemObject.h"
#include "hostiface/IHersteller.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/INutzdaten.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/IProgress.h"
#include "hostiface/ISchluesselPruefer.h"
#include "hostiface/ISteuerfall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarq::testhost {

namespace iface = tarq::plugin2::iface;

struct LogZeile {
    int level;
    std::string text;
};

class FakeLogger : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen.push_back({level, text}); }
    bool hat(int level, const std::string& text) const {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const LogZeile& z) { return z.level == level && z.text == text; });
    }
    std::size_t anzahl(const std::string& text) const {
        return static_cast<std::size_t>(
            std::count_if(zeilen.begin(), zeilen.end(), [&](const LogZeile& z) { return z.text == text; }));
    }
    std::vector<LogZeile> zeilen;
};

class FakeEinstellungen : public iface::IEinstellungen {
public:
    int getString(const std::string& key, std::string& value) const override {
        const auto it = texte.find(key);
        if (it == texte.end()) {
            return 1;
        }
        value = it->second;
        return iface::EINSTELLUNG_GEFUNDEN;
    }
    int getInt(const std::string& key, int& value) const override {
        const auto it = zahlen.find(key);
        if (it == zahlen.end()) {
            return 1;
        }
        value = it->second;
        return iface::EINSTELLUNG_GEFUNDEN;
    }
    int getBool(const std::string& key, bool& value) const override {
        const auto it = schalter.find(key);
        if (it == schalter.end()) {
            return 1;
        }
        value = it->second;
        return iface::EINSTELLUNG_GEFUNDEN;
    }
    std::map<std::string, std::string> texte;
    std::map<std::string, int> zahlen;
    std::map<std::string, bool> schalter;
};

// One file of the real file system: the path as given (the module's "\" turned into "/").
class FakeFileSystemObject : public iface::IFileSystemObject {
public:
    const std::string& getPath() const override { return pfad; }
    void setPath(const std::string& path) override;
    bool create() override;
    bool remove(int flags) override;
    bool readAll(std::string& content) const override;
    bool access(int mode) const override;
    std::string pfad;
};

// What the fake host offers and what it saw. reset() puts back a host with logger, settings and
// file system but without progress, key check and manufacturer.
struct FakeHost {
    void reset();

    FakeLogger logger;
    bool mitLogger = true;
    FakeEinstellungen einstellungen;
    bool mitEinstellungen = true;
    bool mitFileSystemFactory = true;
    bool mitFileSystemObjekt = true;
    // Test hook: the file system answers "missing" to the existence test even for existing
    // files, as when a file appears between the test and the creation.
    bool dateienScheinenFehlend = false;
    std::vector<std::string> entfernteDateien;
    bool mitProgress = false;
    std::vector<std::array<int, 3>> fortschritt;
    int offeneProgress = 0;
    // Without a value factory 6 is missing; with one every key gets that answer.
    std::optional<int> schluesselAntwort;
    std::vector<std::string> gepruefteSchluessel;
    // Without a value factory 7 is missing; with one these ids have property 4.
    std::optional<std::set<std::string>> herstellerMitSchluessel;
    std::vector<std::string> herstellerIds;
};

FakeHost& fakeHost();

// Resets the fake host before each test.
class FakeHostTest : public ::testing::Test {
protected:
    void SetUp() override { fakeHost().reset(); }
    FakeLogger& log() { return fakeHost().logger; }
};

class FakeHostContext : public iface::HostContext {};

class FakeSteuerfall : public iface::ISteuerfall {
public:
    const std::string& getDatenart() const override { return datenart; }
    const std::string& getUebermittlungszeitpunkt() const override { return leer; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return leer; }
    const std::string& getHashcode() const override { return leer; }
    const std::string& getVorgang() const override { return vorgang; }
    bool istAuthentifiziert() const override { return authentifiziert; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }
    bool liefereFehler() const override { return fehler; }
    bool istDruckGewuenscht() const override { return druck; }
    bool liefereErfolgsangabenA() const override { return erfolgA; }
    bool istOhneDokumenttyp() const override { return false; }
    bool liefereErfolgsangabenB() const override { return erfolgB; }
    bool liefereHinweise() const override { return hinweise; }
    bool istVorschau() const override { return false; }
    bool istErsteSeiteDruck() const override { return ersteSeite; }
    const std::string& getPdfDateiname() const override { return pdfDateiname; }
    const std::string& getFusstext() const override { return leer; }
    bool istTestfall() const override { return testfall; }

    std::string datenart = "USt";
    std::string herstellerId = "100";
    std::string vorgang = "send-Auth";
    bool authentifiziert = false;
    bool fehler = true;
    bool hinweise = true;
    bool erfolgA = false;
    bool erfolgB = false;
    bool druck = false;
    bool ersteSeite = false;
    bool testfall = false;
    std::string pdfDateiname;
    // What the module told the tax case; unset while it told nothing.
    std::optional<std::string> empfaengerId;
    std::optional<std::string> empfaenger;

private:
    std::string leer;
};

class FakeRequest : public iface::IProcessingRequest {
public:
    const std::string& getXml() const override { return xml; }
    iface::ISteuerfall* getSteuerfall() const override { return &steuerfall; }
    iface::INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> liste) override { nutzdaten = std::move(liste); }
    void setNutzdatenBereich(const iface::NutzdatenBereich&) override {}
    void setNdsXml(const std::string& text) override { ndsXml = text; }

    std::string xml;
    std::string ndsXml;
    mutable FakeSteuerfall steuerfall;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
};

// A block list of another kind than the module's.
class FremdeNutzdaten : public iface::INutzdaten {
public:
    void dump() const override {}
};

class FakeDefdaten : public iface::IDefdaten {
public:
    int formatiereSteuernummer(const std::string& stnr, std::string& formatiert) const override {
        formatiert = stnr;
        return 0;
    }
    int getFinanzamtAdresse(const std::string&, std::string&, std::string&, std::string&, std::string&,
                            std::string&, int) const override {
        return 1;
    }
    bool istFinanzamtGueltig(int finanzamt) const override { return finanzaemter.count(finanzamt) != 0; }
    std::string getLandFuerPraefix(int praefix) const override {
        const auto it = laender.find(praefix);
        return it != laender.end() ? it->second : std::string();
    }
    std::unique_ptr<iface::Formatierung> getFormatierung(int) const override {
        return std::make_unique<iface::Formatierung>();
    }
    std::unique_ptr<iface::Pruefziffernverfahren> getPruefziffernverfahren(int, int, int) const override {
        return std::make_unique<iface::Pruefziffernverfahren>();
    }
    void getListe(iface::Textpaarliste& liste, int) const override { liste.clear(); }
    bool istBundeslandGueltig(const std::string&) const override { return true; }
    const std::set<std::string>& getTelenummerSperrliste() const override { return sperrliste; }

    std::set<int> finanzaemter{9198, 2801};
    std::map<int, std::string> laender{{91, "BY"}, {28, "BW"}};
    std::set<std::string> sperrliste;
};

// The host's text of a code: "Text " and the code.
class FakeFehlertextLookup : public iface::IFehlertextLookup {
public:
    std::string getFehlertext(int code) const override { return "Text " + std::to_string(code); }
};

} // namespace tarq::testhost
