#pragma once

// A small synthetic data kind for the data tree and the sorter: fields and
// containers by path, optional formats, a table of sort keys, and an ordered
// in-memory data set.

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0::testhilfen {

class TestMeta : public IMetaDataValidierung {
public:
    std::map<std::string, const IFormatDefinition*> felder; // path -> format (may be null)
    std::set<std::string> container;
    SortInfo sortInfo;

    void setErlaubteZeichen(const ErlaubteZeichenMenge&) override {}
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return zeichen; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return leer; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return zeit; }
    const std::string& getAnwendung() const override { return text; }
    const std::string& getDatenart() const override { return text; }
    bool istVZbasiert() const override { return false; }
    const std::string& getVZ() const override { return text; }
    const std::string& getAppVersion() const override { return text; }
    const std::string& getVersion() const override { return text; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2000; }
    const std::string& getPfadName(const std::string& name) const override { return name; }
    // Paths serve as unique names here.
    std::string getUniqueName(const std::string& name) const override {
        if (felder.count(name) == 0 && container.count(name) == 0)
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return name;
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool istContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return indices; }
    const std::vector<long>& getFeldMaxIndices(const std::string&) const override { return indices; }
    const std::vector<long>& getContainerMaxIndices(const std::string&) const override { return indices; }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return false; }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
    bool sindFeldnamenEindeutig() const override { return false; }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string&) const override { return nullptr; }
    bool istIndexFeld(const std::string&) const override { return false; }
    bool hatIndexFelder() const override { return false; }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFeldIdentifier(const std::string&) const override {
        return keine;
    }
    bool istExplizitPflicht(const std::string&) const override { return false; }
    const IMetaFeld* getFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getEntitaetsNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerNamen(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    int getMaxUSB(const std::string&) const override { return -2; }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto it = felder.find(name);
        return it == felder.end() ? nullptr : it->second;
    }
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sortInfo; }

private:
    ErlaubteZeichenMenge zeichen;
    std::vector<std::string> leer;
    boost::posix_time::ptime zeit;
    std::string text;
    std::vector<long> indices;
    RtInternalIdentifierZeigerMenge keine;
};

// Ordered by RtExternalIdentifier; a second value for the same occurrence is ignored.
class TestDaten : public IDaten {
public:
    std::map<RtExternalIdentifier, std::string> werte;

    void setze(const std::string& name, std::vector<int> indices, const std::string& wert, int usb = -2) {
        werte.emplace(RtExternalIdentifier(name, std::move(indices), usb), wert);
    }
    std::string getWert(const IIdentifier& id) const override {
        const auto it = werte.find(RtExternalIdentifier(id));
        return it == werte.end() ? std::string() : it->second;
    }
    std::string getPfadName(const IIdentifier& id) const override { return id.getName(); }
    IDatenIterator* createIterator() const override { return new Iterator(*this); }
    void addWert(const IIdentifier& id, std::string wert) override {
        werte.emplace(RtExternalIdentifier(id), std::move(wert));
    }

private:
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const TestDaten& d) : daten(d), it(d.werte.begin()) {}
        bool hasNext() const override { return it != daten.werte.end(); }
        void next() override { ++it; }
        const IIdentifier& getIdentifier() const override { return it->first; }
        std::string getWert() const override { return it->second; }

    private:
        const TestDaten& daten;
        std::map<RtExternalIdentifier, std::string>::const_iterator it;
    };
};

} // namespace vindelrules_39_0::testhilfen
