#pragma once

#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <map>
#include <memory>
#include <stdexcept>

// Hand-made metadata for the data store tests.
namespace datenbestand_test {

using namespace vindelrules_39_0;

// A format that answers its type and its standard value "SValue".
class TestFormat : public IFormatDefinition {
public:
    TestFormat(int typ, std::string standardWert) : typ_(typ), standardWert_(std::move(standardWert)) {}
    int pruefe(const FormatPruefKontext&, const IMetaDataValidierung*) const override { return 0; }
    const boost::any& getWert(const std::string& schluessel) const override {
        return schluessel == "SValue" ? standardWert_ : keinWert;
    }
    std::string nullWert(const IMetaDataValidierung*, const Darstellungseinstellungen&) const override {
        return "0";
    }
    int getTyp() const override { return typ_; }
    int vergleiche(const std::string& a, const std::string& b) const override { return a.compare(b); }

private:
    int typ_;
    boost::any standardWert_;
};

// A field entity that answers "UniqueName" and "PfadName".
class TestFeld : public IMetaFeld {
public:
    TestFeld(const std::string& unique, const std::string& pfad) : unique_(unique), pfad_(pfad) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return unique_; }
    const boost::any& getWert(const std::string& schluessel) const override {
        return schluessel == "PfadName" ? pfadWert_ : uniqueWert_;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return unique_;
    }
    boost::any getWertParams(const std::string&, const MetaParameter&) const override { return {}; }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return unique_;
    }
    std::string transformiereWert(const std::string& wert, const Darstellungseinstellungen*, bool,
                                  const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string unique_;
    std::string pfad_;
    boost::any uniqueWert_{unique_};
    boost::any pfadWert_{pfad_};
    std::set<std::string> schluessel_{"UniqueName", "PfadName"};
};

class DatenbestandMeta : public IMetaDataValidierung {
public:
    struct Feld {
        std::string pfad;
        bool mitZeile = true;
        int maxUsb = ReservierterIndex::KEIN_USB;
        std::vector<long> maxIndices;
        bool indexFeld = false;
        const IFormatDefinition* format = nullptr;
        bool explizitPflicht = false;
    };
    struct Container {
        std::vector<long> maxIndices;
        std::vector<const IMetaFeld*> indexFelder;
    };

    std::map<std::string, Feld> felder;         // by unique name
    std::map<std::string, Container> container; // by path
    std::vector<std::string> usbIndexFelder;

    // A field and its metadata entity for index-field lookups.
    const IMetaFeld* neuesFeldObjekt(const std::string& unique) {
        objekte_.push_back(std::make_unique<TestFeld>(unique, felder.at(unique).pfad));
        return objekte_.back().get();
    }

    void setErlaubteZeichen(const ErlaubteZeichenMenge&) override {}
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return zeichen_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return usbIndexFelder; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return zeit_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    bool istVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return leer_; }
    const std::string& getAppVersion() const override { return leer_; }
    const std::string& getVersion() const override { return version_; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2020; }
    const std::string& getPfadName(const std::string& name) const override {
        const auto it = felder.find(name);
        if (it != felder.end())
            return it->second.pfad;
        const auto c = container.find(name);
        if (c != container.end())
            return c->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    std::string getUniqueName(const std::string& name) const override {
        for (const auto& [unique, feld] : felder)
            if (unique == name || feld.pfad == name)
                return unique;
        if (container.count(name) != 0)
            return name;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool istContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return leereIndices_; }
    const std::vector<long>& getFeldMaxIndices(const std::string& name) const override {
        return felder.at(name).maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        if (c == container.end())
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        return c->second.maxIndices;
    }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return false; }
    bool istFeldEindeutig(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() && it->second.mitZeile;
    }
    bool sindFeldnamenEindeutig() const override { return true; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c == container.end() ? nullptr : &c->second.indexFelder;
    }
    bool istIndexFeld(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() && it->second.indexFeld;
    }
    bool hatIndexFelder() const override {
        for (const auto& eintrag : felder)
            if (eintrag.second.indexFeld)
                return true;
        return false;
    }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFeldIdentifier(const std::string&) const override {
        return refs_;
    }
    bool istExplizitPflicht(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() && it->second.explizitPflicht;
    }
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
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sort_; }

private:
    ErlaubteZeichenMenge zeichen_;
    boost::posix_time::ptime zeit_;
    std::string leer_;
    std::string anwendung_ = "Testanwendung";
    std::string datenart_ = "50";
    std::string version_ = "1.0";
    std::vector<long> leereIndices_;
    RtInternalIdentifierZeigerMenge refs_;
    SortInfo sort_;
    std::vector<std::unique_ptr<TestFeld>> objekte_;
};

} // namespace datenbestand_test
