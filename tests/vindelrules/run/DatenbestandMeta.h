/*
 * Lets data store tests describe fields and containers as plain structs and query them through the
 * metadata interface. A test fills the inherited felder and container maps, and the methods of
 * DatenbestandMeta answer from them. Formats and index fields are linked by raw pointers:
 * neuesFeldObjekt creates field objects that the metadata owns, whereas formats belong to the
 * test. Lookups of unknown names differ, as some throw and others answer with a neutral value.
 */
#pragma once

#include "tests/vindelrules/support/Fakes.h"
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
    // The standard value is stored in a boost::any as a std::string, so that is the type a reader
    // has to cast to.
    TestFormat(int typ, std::string standardWert) : typ_(typ), standardWert_(std::move(standardWert)) {}
    // Always 0, whatever the context; the value is not looked at.
    int pruefe(const FormatPruefKontext&, const IMetaDataValidierung*) const override { return 0; }
    const boost::any& getWert(const std::string& schluessel) const override {
        return schluessel == "SValue" ? standardWert_ : keinWert;
    }
    std::string nullWert(const IMetaDataValidierung*, const Darstellungseinstellungen&) const override {
        return "0";
    }
    int getTyp() const override { return typ_; }
    // Compares as text, not as numbers: "10" sorts before "9".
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
        // Any key other than "PfadName" gets the unique name, including keys that getSchluessel
        // does not list.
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
    // These initializers copy unique_ and pfad_, and members are initialized in declaration order,
    // so both strings must stay declared above them.
    boost::any uniqueWert_{unique_};
    boost::any pfadWert_{pfad_};
    std::set<std::string> schluessel_{"UniqueName", "PfadName"};
};

// The defaults describe a field with a row, without index limits and without a format. The format
// is not owned and must outlive the metadata's use.
struct DatenbestandFeld {
    std::string pfad;
    bool mitZeile = true;
    int maxUsb = ReservierterIndex::KEIN_USB;
    std::vector<long> maxIndices;
    bool indexFeld = false;
    const IFormatDefinition* format = nullptr;
    bool explizitPflicht = false;
};

struct DatenbestandContainer {
    std::vector<long> maxIndices;
    // Not owned here. Pointers from neuesFeldObjekt stay valid as long as the DatenbestandMeta
    // that made them.
    std::vector<const IMetaFeld*> indexFelder;
};

class DatenbestandMeta
    : public vindelrules_39_0::test::FelderUndContainerMetaDaten<DatenbestandFeld, DatenbestandContainer> {
public:
    using Feld = DatenbestandFeld;
    using Container = DatenbestandContainer;

    DatenbestandMeta() {
        anwendung = "Testanwendung";
        datenart = "50";
        version = "1.0";
    }

    // A field and its metadata entity for index-field lookups.
    const IMetaFeld* neuesFeldObjekt(const std::string& unique) {
        // The field must already be in felder, otherwise at() throws. The path is copied now, so a
        // later change to the struct does not reach the object. Each call makes a new object, even
        // for the same name.
        objekte_.push_back(std::make_unique<TestFeld>(unique, felder.at(unique).pfad));
        return objekte_.back().get();
    }

    // An unknown field throws std::out_of_range. The reference points into the map and follows
    // later changes to the entry.
    const std::vector<long>& getFeldMaxIndices(const std::string& name) const override {
        return felder.at(name).maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        // An unknown container is an error here, while getIndexFelder answers null for the same
        // path.
        if (c == container.end())
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        return c->second.maxIndices;
    }
    // Answers with the mitZeile flag; an unknown field counts as not unique.
    bool istFeldEindeutig(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld != nullptr && feld->mitZeile;
    }
    const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        // Null means the container is unknown; a known one without index fields gives a pointer to
        // an empty list.
        return c == container.end() ? nullptr : &c->second.indexFelder;
    }
    bool istIndexFeld(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld != nullptr && feld->indexFeld;
    }
    // Goes by the flag on the fields, not by the containers' indexFelder lists, so a test has to
    // set both consistently.
    bool hatIndexFelder() const override {
        for (const auto& eintrag : felder)
            if (eintrag.second.indexFeld)
                return true;
        return false;
    }
    bool istExplizitPflicht(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld != nullptr && feld->explizitPflicht;
    }
    int getMaxUSB(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        // An unknown field and one with the default maxUsb give the same answer, so a caller can't
        // tell them apart.
        return feld == nullptr ? ReservierterIndex::KEIN_USB : feld->maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        // Null stands both for an unknown field and for a field without a format.
        return feld == nullptr ? nullptr : feld->format;
    }

private:
    // Held by pointer so that addresses already handed out survive when the vector grows.
    std::vector<std::unique_ptr<TestFeld>> objekte_;
};

} // namespace datenbestand_test
