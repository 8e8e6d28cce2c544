#pragma once

// A small synthetic data kind for the data tree and the sorter: fields and
// containers by path, optional formats, a table of sort keys, and an ordered
// in-memory data set.

#include "tests/vindelrules/support/Fakes.h"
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

// Paths serve as unique names here; the data kind is not based on a tax year.
class TestMeta : public test::NeutraleMetaDaten {
public:
    std::map<std::string, const IFormatDefinition*> felder; // path -> format (may be null)
    std::set<std::string> container;

    TestMeta() {
        vzBasiert = false;
        vzJahr = 2000;
        feldnamenEindeutig = false;
    }

    const std::string& getPfadName(const std::string& name) const override { return name; }
    std::string getUniqueName(const std::string& name) const override {
        if (felder.count(name) == 0 && container.count(name) == 0)
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return name;
    }
    bool istFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool istContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto it = felder.find(name);
        return it == felder.end() ? nullptr : it->second;
    }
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
