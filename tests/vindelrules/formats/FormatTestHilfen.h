#pragma once

// Fakes shared by the format tests: an occurrence, data that names its path, a result sink that
// records every finding, and a metadata provider that answers only the tax year.

#include "vindelrules/formats/DarstellungsInformation.h"
#include "vindelrules/interfaces/FormatPruefKontext.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <string>
#include <vector>

namespace vindelrules_39_0::test {

class Feld : public IIdentifier {
public:
    explicit Feld(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return ReservierterIndex::KEIN_USB; }
    IIdentifier* clone() const override { return new Feld(*this); }

private:
    std::string name_;
    std::vector<int> indices_{1, 1};
};

// Path texts as the declaration data writes them: /[]/name[1].
class PfadDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getPfadName(const IIdentifier& feld) const override {
        return "/[]/" + feld.getName() + "[1]";
    }
    IDatenIterator* createIterator() const override { return nullptr; }
};

struct Befund {
    std::string regel;
    std::string id;
    std::string feld;
    std::string text;
    int kategorie;
};

class AufzeichnendesErgebnis : public IErgebnis {
public:
    std::vector<Befund> fehler;
    int hinweise = 0;

    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const IdentifierMenge&, const IdentifierMenge&, const IdentifierMenge&) override {
        ++hinweise;
    }
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        fehler.push_back({regel, id, feld.getName(), text, kategorie});
    }
    int getAnzahl(int kategorie) const override {
        int n = 0;
        for (const Befund& b : fehler)
            n += b.kategorie == kategorie ? 1 : 0;
        return n;
    }
};

// Answers the tax year; every other question gets a neutral answer.
class JahrMetaDaten : public IMetaDataValidierung {
public:
    explicit JahrMetaDaten(int jahr) : jahr_(jahr) {}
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
    int getVZJahr() const override { return jahr_; }
    const std::string& getPfadName(const std::string&) const override { return leer_; }
    std::string getUniqueName(const std::string& name) const override { return name; }
    bool istFeld(const std::string&) const override { return false; }
    bool istContainer(const std::string&) const override { return false; }
    const std::vector<long>& getMaxIndices(const IMetaEntity&) const override { return indices_; }
    const std::vector<long>& getFeldMaxIndices(const std::string&) const override { return indices_; }
    const std::vector<long>& getContainerMaxIndices(const std::string&) const override { return indices_; }
    int getInterneNummer(const std::string&) const override { return 0; }
    bool istQuelldatenart() const override { return false; }
    bool istFeldEindeutig(const std::string&) const override { return false; }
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
    int jahr_;
    ErlaubteZeichenMenge zeichen_;
    std::vector<std::string> namen_;
    boost::posix_time::ptime zeit_;
    std::string leer_;
    std::vector<long> indices_;
    RtInternalIdentifierZeigerMenge refs_;
    SortInfo sort_;
};

// One check of one value: the context points at the members, so a test sets the value (and,
// where needed, the presentation) and reads the findings.
struct Pruefung {
    Feld feld{"3002201"};
    PfadDaten daten;
    AufzeichnendesErgebnis ergebnis;
    FormatPruefKontext kontext;

    explicit Pruefung(const DarstellungsInformation* darstellung = nullptr) {
        kontext.identifier = &feld;
        kontext.ergebnis = &ergebnis;
        kontext.daten = &daten;
        kontext.darstellung = darstellung;
    }
    FormatPruefKontext& mitWert(const std::string& wert) {
        kontext.wert = wert;
        return kontext;
    }
    // The message id of the only finding, "" when there is none.
    std::string id() const { return ergebnis.fehler.empty() ? std::string() : ergebnis.fehler.back().id; }
    std::string text() const { return ergebnis.fehler.empty() ? std::string() : ergebnis.fehler.back().text; }
};

} // namespace vindelrules_39_0::test
