#pragma once

// Hand-made metadata, data, result sink, logger and rule set for the tests of the
// validation run, the controller and the test-case record.

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace testhilfe {

class FakeMeta : public IMetaDataValidierung {
public:
    struct Feld {
        std::string pfad;
        std::vector<long> maxIndices{1, 1};
        int maxUsb = ReservierterIndex::KEIN_USB;
        const IFormatDefinition* format = nullptr;
        int maxZeile = 1;
    };
    struct Container {
        std::vector<long> maxIndices{1};
        std::set<std::string> felder;
        std::set<std::string> unter;
    };
    std::map<std::string, Feld> felder; // by unique name
    std::map<std::string, Container> container;
    std::map<std::string, std::vector<RtInternalIdentifier>> referenzen; // by rule path
    std::vector<std::string> usbIndexFelder;
    bool eindeutig = true;
    bool quelldatenart = false;

    FakeMeta() {
        for (std::uint16_t c = 0x20; c < 0x7F; ++c)
            zeichen_.insert(c);
        for (const std::uint16_t c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC, 0x0A})
            zeichen_.insert(c);
    }

    void feld(const std::string& name, const std::string& pfad, std::vector<long> maxIndices = {1, 1},
              int maxUsb = ReservierterIndex::KEIN_USB, const IFormatDefinition* format = nullptr) {
        Feld f;
        f.pfad = pfad;
        f.maxZeile = maxIndices.empty() ? 0 : static_cast<int>(maxIndices.back());
        f.maxIndices = std::move(maxIndices);
        f.maxUsb = maxUsb;
        f.format = format;
        felder[name] = f;
    }

    void setErlaubteZeichen(const ErlaubteZeichenMenge& z) override { zeichen_ = z; }
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return zeichen_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return usbIndexFelder; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return zeit_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    bool istVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return appVersion_; }
    const std::string& getVersion() const override { return version_; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2020; }
    const std::string& getPfadName(const std::string& name) const override {
        const auto f = felder.find(name);
        if (f != felder.end())
            return f->second.pfad;
        const auto c = container.find(name);
        if (c != container.end())
            return c->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    std::string getUniqueName(const std::string& name) const override {
        for (const auto& [unique, f] : felder)
            if (unique == name || f.pfad == name)
                return unique;
        if (container.count(name) != 0)
            return name;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& name) const override {
        return std::any_of(felder.begin(), felder.end(),
                           [&](const auto& f) { return f.first == name || f.second.pfad == name; });
    }
    bool istContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return leer_; }
    const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const override {
        return felder.at(uniqueName).maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c != container.end() ? c->second.maxIndices : leer_;
    }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return quelldatenart; }
    bool istFeldEindeutig(const std::string& name) const override { return felder.count(name) != 0; }
    bool sindFeldnamenEindeutig() const override { return eindeutig; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override { return nullptr; }
    bool istIndexFeld(const std::string&) const override { return false; }
    bool hatIndexFelder() const override { return false; }
    const RtInternalIdentifierZeigerMenge&
    getReferenzierteFeldIdentifier(const std::string& regel) const override {
        zeiger_.clear();
        const auto it = referenzen.find(regel);
        if (it != referenzen.end())
            for (const RtInternalIdentifier& r : it->second)
                zeiger_.insert(&r);
        return zeiger_;
    }
    bool istExplizitPflicht(const std::string&) const override { return false; }
    const IMetaFeld* getFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getEntitaetsNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        if (c == container.end())
            return {};
        std::set<std::string> namen = c->second.felder;
        namen.insert(c->second.unter.begin(), c->second.unter.end());
        return namen;
    }
    std::set<std::string> getContainerNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c != container.end() ? c->second.unter : std::set<std::string>{};
    }
    std::set<std::string> getFeldNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c != container.end() ? c->second.felder : std::set<std::string>{};
    }
    int getMaxUSB(const std::string& name) const override {
        for (const auto& [unique, f] : felder)
            if (unique == name || f.pfad == name)
                return f.maxUsb;
        return ReservierterIndex::KEIN_USB;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override {
        const auto f = felder.find(uniqueName);
        return f != felder.end() ? f->second.format : nullptr;
    }
    int getMaxZeile(const std::string& uniqueName) const override {
        const auto f = felder.find(uniqueName);
        return f != felder.end() ? f->second.maxZeile : 0;
    }
    const SortInfo& getSortInfo() const override { return sort_; }

private:
    ErlaubteZeichenMenge zeichen_;
    boost::posix_time::ptime zeit_;
    std::string anwendung_ = "VindelErklaerung";
    std::string datenart_ = "USt";
    std::string vz_ = "2020";
    std::string appVersion_ = "1";
    std::string version_ = "2.2";
    std::vector<long> leer_;
    mutable RtInternalIdentifierZeigerMenge zeiger_;
    SortInfo sort_;
};

// The delivered fields in the order of their delivery; the path text is name[indices] plus
// "@usb" when the occurrence lies in a USB.
class FakeDaten : public IDaten {
public:
    std::vector<std::pair<RtExternalIdentifier, std::string>> felder;

    FakeDaten& mit(const std::string& name, std::vector<int> indices, const std::string& wert,
                   int usb = ReservierterIndex::KEIN_USB) {
        felder.emplace_back(RtExternalIdentifier(name, std::move(indices), usb), wert);
        index_.emplace(felder.back().first, felder.size() - 1);
        return *this;
    }

    std::string getWert(const IIdentifier& id) const override {
        const auto it = index_.find(RtExternalIdentifier(id));
        return it != index_.end() ? felder[it->second].second : std::string();
    }
    std::string getPfadName(const IIdentifier& id) const override {
        std::string text = id.getName();
        text += '[';
        for (std::size_t i = 0; i < id.getIndices().size(); ++i) {
            if (i > 0)
                text += ',';
            text += std::to_string(id.getIndices()[i]);
        }
        text += ']';
        if (id.getUsb() != ReservierterIndex::KEIN_USB) {
            text += '@';
            text += std::to_string(id.getUsb());
        }
        return text;
    }
    IDatenIterator* createIterator() const override { return new Iterator(felder); }

private:
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const std::vector<std::pair<RtExternalIdentifier, std::string>>& f) : f_(f) {}
        bool hasNext() const override { return pos_ < f_.size(); }
        void next() override { ++pos_; }
        const IIdentifier& getIdentifier() const override { return f_.at(pos_).first; }
        std::string getWert() const override { return f_.at(pos_).second; }

    private:
        const std::vector<std::pair<RtExternalIdentifier, std::string>>& f_;
        std::size_t pos_ = 0;
    };
    // The first delivery of an occurrence by identifier.
    std::map<RtExternalIdentifier, std::size_t> index_;
};

struct Befund {
    bool istFehler;
    std::string regel;
    std::string id;
    RtExternalIdentifier feld;
    std::string text;
    int kategorie;
    std::vector<RtExternalIdentifier> referenzen;
    std::size_t unbestimmt;
};

class FakeErgebnis : public IErgebnis {
public:
    std::vector<Befund> befunde;

    void addHinweis(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t,
                    int k, const IdentifierMenge& r1, const IdentifierMenge&,
                    const IdentifierMenge& r3) override {
        merke(false, r, id, f, t, k, r1, r3);
    }
    void addFehler(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t,
                   int k, const IdentifierMenge& r1, const IdentifierMenge&,
                   const IdentifierMenge& r3) override {
        merke(true, r, id, f, t, k, r1, r3);
    }
    int getAnzahl(int k) const override {
        return static_cast<int>(std::count_if(befunde.begin(), befunde.end(), [&](const Befund& b) {
            return b.istFehler && b.kategorie == k;
        }));
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> aus;
        for (const Befund& b : befunde)
            aus.push_back(b.id);
        return aus;
    }

private:
    void merke(bool fehler, const std::string& r, const std::string& id, const IIdentifier& f,
               const std::string& t, int k, const IdentifierMenge& r1, const IdentifierMenge& r3) {
        std::vector<RtExternalIdentifier> refs;
        for (const IIdentifier* i : r1)
            refs.emplace_back(*i);
        befunde.push_back(Befund{fehler, r, id, RtExternalIdentifier(f), t, k, refs, r3.size()});
    }
};

class FakeLogger : public ILogger {
public:
    bool debugAn = false;
    bool infoAn = true;
    bool traceAn = false;
    std::vector<std::pair<std::string, std::string>> zeilen;

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    bool hat(const std::string& level, const std::string& text) const {
        return std::find(zeilen.begin(), zeilen.end(), std::make_pair(level, text)) != zeilen.end();
    }
    std::size_t anzahl(const std::string& level) const {
        return static_cast<std::size_t>(
            std::count_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.first == level; }));
    }
};

// A rule set whose full check runs the given bodies with form index {1}, and whose partial
// check records its trigger map and then runs the bodies as well.
class FakeRegeln : public IValidatorIntern {
public:
    using Rumpf = std::function<void(MainValidatorController&)>;
    std::vector<Rumpf> rumpfe;
    bool vorbereitet = false;
    int laeufe = 0;
    TeilvalidierungsAusloeser ausloeser;

    void vorbereiten(MainValidatorController&) override { vorbereitet = true; }
    void pruefeAlleRegeln(MainValidatorController& c, const ValidierungsModus&) override {
        ++laeufe;
        for (const Rumpf& r : rumpfe)
            r(c);
    }
    void pruefeTeilvalidierung(MainValidatorController& c, const ValidierungsModus&,
                               const TeilvalidierungsAusloeser& a) override {
        ++laeufe;
        ausloeser = a;
        for (const Rumpf& r : rumpfe)
            r(c);
    }
};

} // namespace testhilfe
} // namespace vindelrules_39_0
