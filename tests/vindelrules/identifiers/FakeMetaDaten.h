#pragma once

#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <map>
#include <stdexcept>

namespace vindelrules_39_0 {

// A metadata provider that knows a few fields by unique name and path; every
// other question gets a neutral answer.
class FakeMetaDaten : public IMetaDataValidierung {
public:
    struct Feld {
        std::string pfad;
        std::vector<long> maxIndices;
    };
    std::map<std::string, Feld> felder; // by unique name

    void setErlaubteZeichen(const ErlaubteZeichenMenge&) override {}
    const ErlaubteZeichenMenge& getErlaubteZeichen() const override { return zeichen_; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const override { return namen_; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return zeit_; }
    const std::string& getAnwendung() const override { return leer_; }
    const std::string& getDatenart() const override { return leer_; }
    bool istVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return leer_; }
    const std::string& getAppVersion() const override { return leer_; }
    const std::string& getVersion() const override { return leer_; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2020; }
    const std::string& getPfadName(const std::string& name) const override { return felder.at(name).pfad; }
    std::string getUniqueName(const std::string& name) const override {
        for (const auto& [unique, feld] : felder)
            if (unique == name || feld.pfad == name)
                return unique;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool istContainer(const std::string&) const override { return false; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return leereIndices_; }
    const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const override {
        const auto it = felder.find(uniqueName);
        if (it == felder.end())
            throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
        return it->second.maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string&) const override {
        return leereIndices_;
    }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return false; }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
    bool sindFeldnamenEindeutig() const override { return true; }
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
    int getMaxUSB(const std::string&) const override { return ReservierterIndex::KEIN_USB; }
    const IFormatDefinition* getFormatDefinition(const std::string&) const override { return nullptr; }
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sort_; }

private:
    ErlaubteZeichenMenge zeichen_;
    std::vector<std::string> namen_;
    boost::posix_time::ptime zeit_;
    std::string leer_;
    std::vector<long> leereIndices_;
    RtInternalIdentifierZeigerMenge refs_;
    SortInfo sort_;
};

} // namespace vindelrules_39_0
