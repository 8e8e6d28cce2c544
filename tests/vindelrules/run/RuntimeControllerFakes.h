#pragma once

// Stand-ins for the run around a controller: a metadata provider that knows a
// few fields, a logger that records what it is told and a controller that
// records the rules it was told not to evaluate. Used by the controller's
// tests and benchmark.

#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RuntimeController.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0::controllertest {

// Fields by unique name; each lies in a form (its path's first segment).
class ControllerMeta : public IMetaDataValidierung {
public:
    struct Feld {
        std::string pfad;
        const IFormatDefinition* format = nullptr;
        std::vector<long> maxIndices{1, 99};
        int maxZeile = 99;
        int maxUsb = ReservierterIndex::KEIN_USB;
    };
    std::map<std::string, Feld> felder;
    bool feldnamenEindeutig = true;
    std::vector<std::string> usbIndexFelder;

    void setErlaubteZeichen(const ErlaubteZeichenMenge&) override {}
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return zeichen_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return usbIndexFelder; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return bezug_; }
    const std::string& getAnwendung() const override { return leer_; }
    const std::string& getDatenart() const override { return leer_; }
    bool istVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return leer_; }
    const std::string& getVersion() const override { return leer_; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2020; }
    const std::string& getPfadName(const std::string& name) const override {
        const auto it = felder.find(name);
        if (it != felder.end())
            return it->second.pfad;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    std::string getUniqueName(const std::string& name) const override {
        for (const auto& [unique, feld] : felder)
            if (unique == name || feld.pfad == name)
                return unique;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool istContainer(const std::string&) const override { return false; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return keine_; }
    const std::vector<long>& getFeldMaxIndices(const std::string& name) const override {
        return felder.at(name).maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string&) const override { return keine_; }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return false; }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
    bool sindFeldnamenEindeutig() const override { return feldnamenEindeutig; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override { return nullptr; }
    bool istIndexFeld(const std::string&) const override { return false; }
    bool hatIndexFelder() const override { return false; }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFeldIdentifier(const std::string&) const override {
        return refs_;
    }
    bool istExplizitPflicht(const std::string&) const override { return false; }
    const IMetaFeld* getFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getEntitaetsNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerNamen(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    int getMaxUSB(const std::string& name) const override {
        const auto it = felder.find(name);
        return it == felder.end() ? ReservierterIndex::KEIN_USB : it->second.maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto it = felder.find(name);
        return it == felder.end() ? nullptr : it->second.format;
    }
    int getMaxZeile(const std::string& name) const override {
        const auto it = felder.find(name);
        return it == felder.end() ? 0 : it->second.maxZeile;
    }
    const SortInfo& getSortInfo() const override { return sort_; }

private:
    ErlaubteZeichenMenge zeichen_;
    boost::posix_time::ptime bezug_{boost::gregorian::date(2020, 1, 1)};
    std::string leer_;
    std::string vz_ = "2020";
    std::vector<long> keine_;
    RtInternalIdentifierZeigerMenge refs_;
    SortInfo sort_;
};

// Records what it is told; every level is switched by the test.
class ControllerLogger : public ILogger {
public:
    bool debugAn = false;
    bool traceAn = false;
    std::vector<std::string> zeilen;

    void debug(const std::string& text) override { zeilen.push_back("DEBUG " + text); }
    void info(const std::string& text) override { zeilen.push_back("INFO " + text); }
    void trace(const std::string& text) override { zeilen.push_back("TRACE " + text); }
    void warn(const std::string& text) override { zeilen.push_back("WARN " + text); }
    void error(const std::string& text) override { zeilen.push_back("ERROR " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("FATAL " + text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return traceAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

class TestController : public RuntimeController {
public:
    using RuntimeController::RuntimeController;
    std::vector<std::string> nichtAusgewertet;
    void regelNichtAusgewertet(const std::string& grund) override { nichtAusgewertet.push_back(grund); }
};

} // namespace vindelrules_39_0::controllertest
