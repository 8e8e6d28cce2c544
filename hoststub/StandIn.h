#pragma once

// The stand-in host library: the objects a real host hands to the module, built so that a
// program (the command-line host ust2020) or a test can play the host.

#include "hostiface/HostContext.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IFehlertextLookup.h"
#include "hostiface/IPluginRegistry.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/PdfErstellungImpl.h"
#include "hoststub/SteuerfallDaten.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

namespace tarq::hoststub {

namespace iface = plugin2::iface;

// The context the stand-in gives each service; it carries nothing, the factories answer from
// the process-wide settings and logger below.
class StubHostContext : public iface::HostContext {};

// --- Registry ---------------------------------------------------------------------------------

// Records every call, in order.
class PluginRegistry : public iface::IPluginRegistry {
public:
    struct Registrierung {
        int serviceType;
        std::string exportName;
        std::string pluginName;
        iface::PluginInfo info;
    };
    bool setPluginVersions(const std::string& productVersion, const std::string& fileVersion,
                           const std::string& libraryVersion) override;
    bool registerService(int serviceType, const std::string& exportName, const std::string& pluginName,
                         const iface::PluginInfo& info) override;

    std::vector<std::string> versionen;
    std::vector<Registrierung> registrierungen;
};

// --- Tax case and request ---------------------------------------------------------------------

class Steuerfall : public iface::ISteuerfall {
public:
    explicit Steuerfall(SteuerfallDaten daten = {}) : d(std::move(daten)) {}
    const std::string& getDatenart() const override { return d.datenart; }
    const std::string& getUebermittlungszeitpunkt() const override { return d.uebermittlungszeitpunkt; }
    const std::string& getHerstellerId() const override { return d.herstellerId; }
    const std::string& getTestmerker() const override { return d.testmerker; }
    const std::string& getHashcode() const override { return d.hashcode; }
    const std::string& getVorgang() const override { return d.vorgang; }
    bool istAuthentifiziert() const override { return d.authentifiziert; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }
    bool liefereFehler() const override { return d.fehlerGewuenscht; }
    bool istDruckGewuenscht() const override { return d.druckGewuenscht; }
    bool liefereErfolgsangabenA() const override { return d.erfolgsangabenA; }
    bool istOhneDokumenttyp() const override { return d.ohneDokumenttyp; }
    bool liefereErfolgsangabenB() const override { return d.erfolgsangabenB; }
    bool liefereHinweise() const override { return d.hinweiseGewuenscht; }
    bool istVorschau() const override { return d.vorschau; }
    bool istErsteSeiteDruck() const override { return d.ersteSeiteDruck; }
    const std::string& getPdfDateiname() const override { return d.pdfDateiname; }
    const std::string& getFusstext() const override { return d.fusstext; }
    bool istTestfall() const override { return d.testfall; }

    SteuerfallDaten d;
    // What the module set.
    std::string empfaengerId;
    std::string empfaenger;
};

// A request over one declaration text.
class ProcessingRequest : public iface::IProcessingRequest {
public:
    ProcessingRequest(std::string xml, SteuerfallDaten steuerfall = {});
    // The content of a regular file; std::runtime_error naming the file when it cannot be read.
    static std::string leseDatei(const std::string& pfad);
    // The request over the content of a file.
    static std::unique_ptr<ProcessingRequest> ausDatei(const std::string& pfad,
                                                       SteuerfallDaten steuerfall = {});

    const std::string& getXml() const override { return xml; }
    iface::ISteuerfall* getSteuerfall() const override { return &steuerfall; }
    iface::INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> liste) override { nutzdaten = std::move(liste); }
    void setNutzdatenBereich(const iface::NutzdatenBereich& b) override { bereich = b; }
    void setNdsXml(const std::string& text) override { ndsXml = text; }

    const std::string xml;
    mutable Steuerfall steuerfall;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    iface::NutzdatenBereich bereich;
    std::string ndsXml;
};

// --- Settings and logger (factories 1 and 8) --------------------------------------------------

// Settings by key, as texts; ints and bools are read from the text when asked for. A text that
// is not an int (or not "true"/"false"/"1"/"0") counts as not found for getInt (getBool).
class Einstellungen : public iface::IEinstellungen {
public:
    int getString(const std::string& key, std::string& value) const override;
    int getInt(const std::string& key, int& value) const override;
    int getBool(const std::string& key, bool& value) const override;

    void setze(const std::string& key, const std::string& value);
    void leere();
    // Adds the settings of a key=value file (EinstellungsFehler when it cannot be read).
    void ladeDatei(const std::string& pfad);

private:
    // Read by every job on every thread, written only while a host or a test sets up.
    mutable std::shared_mutex mutex;
    std::map<std::string, std::string> werte;
};

// Writes every line from its level on to stderr or to a file, as "[level] text".
class StandardLogger : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override;
    // Lines below the level are dropped; 5 drops all.
    void setLevel(int level);
    // Appends to the file from now on; false when it cannot be opened (stderr stays).
    bool setDatei(const std::string& pfad);
    ~StandardLogger() override;

private:
    // Guards the file and the writing; the level is read without it.
    std::mutex mutex;
    std::atomic<int> minLevel{3};
    std::FILE* datei = nullptr;
};

// The process-wide objects behind the factories.
Einstellungen& einstellungen();
StandardLogger& standardLogger();

// --- Factories --------------------------------------------------------------------------------

// The table getFactoryFuncById answers from. Tests replace single entries (null removes one)
// and put the standard table back with setzeStandardFactories.
void setzeFactory(unsigned id, iface::FactoryFunc factory);
void setzeStandardFactories();
// Whether the progress factory's objects write their line to stderr (on by default).
void setzeFortschrittAusgabe(bool an);

// --- PDF creator ------------------------------------------------------------------------------

// The host's PDF creator, handed to the print operation: the print framework's, which prints each
// block into the file that the block's print data names. getLastMessage tells why a print failed.
std::unique_ptr<print2::PdfErstellungImpl> erzeugePdfErstellung();

// --- Reference data and message lookup --------------------------------------------------------

// The sixteen Länder with their tax-office prefixes, tax-number layouts and check-digit
// procedures; every four-digit office number whose prefix belongs to a Land is known.
class Defdaten : public iface::IDefdaten {
public:
    int formatiereSteuernummer(const std::string& steuernummer, std::string& formatiert) const override;
    int getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                            std::string& strasse, std::string& plz, std::string& ort,
                            int modus) const override;
    bool istFinanzamtGueltig(int finanzamt) const override;
    std::string getLandFuerPraefix(int praefix) const override;
    std::unique_ptr<iface::Formatierung> getFormatierung(int praefix) const override;
    std::unique_ptr<iface::Pruefziffernverfahren> getPruefziffernverfahren(int praefix, int finanzamt,
                                                                           int bezirk) const override;
    void getListe(iface::Textpaarliste& liste, int praefix) const override;
    bool istBundeslandGueltig(const std::string& kuerzel) const override;
    const std::set<std::string>& getTelenummerSperrliste() const override;

private:
    std::set<std::string> sperrliste{"0000", "6666", "9999"};
};

// Texts of the rule codes of the header checks (hostiface/Regelcodes.def) and of some result codes
// (hoststub/Fehlertexte.def); a code without a text gets a general text with the number.
class FehlertextLookup : public iface::IFehlertextLookup {
public:
    std::string getFehlertext(int code) const override;
};

} // namespace tarq::hoststub
