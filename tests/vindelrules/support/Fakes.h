#pragma once

// Stand-ins for the runtime's interfaces that many test folders need: an occurrence, data that
// only names paths, a logger and a result sink that record what they are told, and a metadata
// provider with neutral answers. Only the interfaces are used, so every test folder can include
// this; a test that needs other answers sets the public members or overrides the few methods
// whose behaviour differs.

#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0::test {

// An occurrence with a fixed name, indices and USB.
class EinfachesFeld : public IIdentifier {
public:
    explicit EinfachesFeld(std::string name = "3002201", std::vector<int> indices = {1, 1},
                           int usb = ReservierterIndex::KEIN_USB)
        : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    IIdentifier* clone() const override { return new EinfachesFeld(*this); }

private:
    std::string name_;
    std::vector<int> indices_;
    int usb_;
};

// Data without values that names an occurrence's path as vorsatz + name + nachsatz.
class PfadDaten : public IDaten {
public:
    explicit PfadDaten(std::string vorsatz = "", std::string nachsatz = "")
        : vorsatz_(std::move(vorsatz)), nachsatz_(std::move(nachsatz)) {}
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getPfadName(const IIdentifier& feld) const override {
        return vorsatz_ + feld.getName() + nachsatz_;
    }
    IDatenIterator* createIterator() const override { return nullptr; }

private:
    std::string vorsatz_;
    std::string nachsatz_;
};

// Which levels a recording logger reports as enabled.
struct LogStufen {
    bool debug = false;
    bool info = true;
    bool trace = false;
    bool warn = true;
    bool error = true;
    bool fatal = true;
};

// Records every line with its level; which levels are enabled is set by the test.
class AufzeichnenderLogger : public ILogger {
public:
    bool debugAn;
    bool infoAn;
    bool traceAn;
    bool warnAn;
    bool errorAn;
    bool fatalAn;
    std::vector<std::pair<std::string, std::string>> zeilen; // (level, text)

    explicit AufzeichnenderLogger(LogStufen an = {})
        : debugAn(an.debug), infoAn(an.info), traceAn(an.trace), warnAn(an.warn), errorAn(an.error),
          fatalAn(an.fatal) {}

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return warnAn; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return fatalAn; }

    bool hat(const std::string& level, const std::string& text) const {
        return std::find(zeilen.begin(), zeilen.end(), std::make_pair(level, text)) != zeilen.end();
    }
    std::size_t anzahl(const std::string& level) const {
        return static_cast<std::size_t>(
            std::count_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.first == level; }));
    }
};

struct Befund {
    std::string regel;
    std::string id;
    std::string feld; // the occurrence's name
    std::string text;
    int kategorie;
};

// Keeps every error, counts the notes and lists the ids of both in the order they came;
// getAnzahl counts the errors of the asked category.
class AufzeichnendesErgebnis : public IErgebnis {
public:
    std::vector<Befund> fehler;
    int hinweise = 0;
    std::vector<std::string> ids;

    void addHinweis(const std::string&, const std::string& id, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {
        ids.push_back(id);
        ++hinweise;
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        ids.push_back(id);
        fehler.push_back({regel, id, feld.getName(), text, kategorie});
    }
    int getAnzahl(int kategorie) const override {
        return static_cast<int>(std::count_if(fehler.begin(), fehler.end(),
                                              [&](const Befund& b) { return b.kategorie == kategorie; }));
    }
};

// Metadata that knows nothing: every question gets a neutral answer. The answers that fakes
// differ in only by value are public members; a fake that knows fields overrides the lookups.
class NeutraleMetaDaten : public IMetaDataValidierung {
public:
    ErlaubteZeichenMenge erlaubteZeichen;
    std::vector<std::string> usbIndexFelder;
    boost::posix_time::ptime vzFuerDatumsErgaenzung;
    std::string anwendung;
    std::string datenart;
    bool vzBasiert = true;
    std::string vz;
    std::string appVersion;
    std::string version;
    int vzJahr = 2020;
    std::vector<long> maxIndices; // of every field, container and entity
    bool quelldatenart = false;
    bool feldnamenEindeutig = true;
    SortInfo sortInfo;

    // Ignored; a fake that keeps the set overrides this.
    void setErlaubteZeichen(const ErlaubteZeichenMenge&) override {}
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return erlaubteZeichen; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return usbIndexFelder; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override {
        return vzFuerDatumsErgaenzung;
    }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool istVZbasiert() const override { return vzBasiert; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return appVersion; }
    const std::string& getVersion() const override { return version; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return vzJahr; }
    const std::string& getPfadName(const std::string&) const override { return leer_; }
    std::string getUniqueName(const std::string& name) const override { return name; }
    bool istFeld(const std::string&) const override { return false; }
    bool istContainer(const std::string&) const override { return false; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return maxIndices; }
    const std::vector<long>& getFeldMaxIndices(const std::string&) const override { return maxIndices; }
    const std::vector<long>& getContainerMaxIndices(const std::string&) const override { return maxIndices; }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return quelldatenart; }
    bool istFeldEindeutig(const std::string&) const override { return false; }
    bool sindFeldnamenEindeutig() const override { return feldnamenEindeutig; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override { return nullptr; }
    bool istIndexFeld(const std::string&) const override { return false; }
    bool hatIndexFelder() const override { return false; }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFeldIdentifier(const std::string&) const override {
        return keineReferenzen_;
    }
    bool istExplizitPflicht(const std::string&) const override { return false; }
    const IMetaFeld* getFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getEntitaetsNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerNamen(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    int getMaxUSB(const std::string&) const override { return ReservierterIndex::KEIN_USB; }
    const IFormatDefinition* getFormatDefinition(const std::string&) const override { return nullptr; }
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sortInfo; }

protected:
    std::string leer_;
    RtInternalIdentifierZeigerMenge keineReferenzen_;
};

// Neutral metadata plus fields by unique name, each with its own record type (which must have
// a member pfad). A field is found by its unique name or its path.
template <typename FeldDaten> class FelderMetaDaten : public NeutraleMetaDaten {
public:
    std::map<std::string, FeldDaten> felder; // by unique name

    // The unique name of the field called or placed at name; nullptr for none.
    const std::string* findeUnique(const std::string& name) const {
        for (const auto& [unique, feld] : felder)
            if (unique == name || feld.pfad == name)
                return &unique;
        return nullptr;
    }
    // The record of the field with this unique name; nullptr for none.
    const FeldDaten* findeFeld(const std::string& unique) const {
        const auto it = felder.find(unique);
        return it == felder.end() ? nullptr : &it->second;
    }
    std::string getUniqueName(const std::string& name) const override {
        if (const std::string* unique = findeUnique(name))
            return *unique;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
};

// Fields by unique name as above plus containers by path (each with its own record type); a
// container's path is its unique name.
template <typename FeldDaten, typename ContainerDaten>
class FelderUndContainerMetaDaten : public FelderMetaDaten<FeldDaten> {
public:
    std::map<std::string, ContainerDaten> container; // by path

    const std::string& getPfadName(const std::string& name) const override {
        if (const FeldDaten* feld = this->findeFeld(name))
            return feld->pfad;
        const auto c = container.find(name);
        if (c != container.end())
            return c->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    std::string getUniqueName(const std::string& name) const override {
        if (const std::string* unique = this->findeUnique(name))
            return *unique;
        if (container.count(name) != 0)
            return name;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
};

} // namespace vindelrules_39_0::test
