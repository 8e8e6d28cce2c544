#pragma once

// A hand-made module metadata for the print data's tests: entities are key maps, so a test can
// declare what the 2020 metadata never does (index fields, names that are not unique, lists of
// different length, null containers).

#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IVRValidator.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::qov2::test {

namespace vr = vindelrules_39_0;

// Unknown keys answer an empty value, as a defined key without value does.
template <class Basis> class FakeEntity : public Basis {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        const auto it = werte.find(key);
        return it != werte.end() ? it->second : leer;
    }
    std::string name;
    std::map<std::string, boost::any> werte;

private:
    std::set<std::string> schluessel;
    boost::any leer;
};

class FakeContainer : public FakeEntity<vr::IMetaContainer> {};

class FakeFeld : public FakeEntity<vr::IMetaFeld> {
public:
    // Answers the index-field value it was asked with, so that a test sees what reached it.
    const std::string& getKennzahl(const std::vector<long>&, const std::string& wert) const override {
        letzterWert = wert;
        return kennzahl;
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string& wert) const override {
        letzterWert = wert;
        return sachbereich;
    }
    boost::any getWertParams(const std::string& key, const vr::MetaParameter&) const override {
        return getWert(key);
    }
    std::string transformiereWert(const std::string& wert, const vr::Darstellungseinstellungen*, bool,
                                  const vr::IDefdatenSteuernummer*) const override {
        return wert;
    }
    std::string kennzahl = "KZ";
    std::string sachbereich = "SB";
    mutable std::string letzterWert;
};

class FakeMeta : public FakeEntity<vr::IMetaDatenartVZApp> {
public:
    boost::any getWertParams(const std::string& key, const vr::MetaParameter& parameter) const override {
        const std::string pfad = boost::any_cast<std::string>(parameter.at(0));
        if (key == "MetaFeld") {
            const auto it = felder.find(pfad);
            return static_cast<const vr::IMetaFeld*>(it != felder.end() ? it->second : nullptr);
        }
        if (key == "MetaContainer") {
            const auto it = container.find(pfad);
            return static_cast<const vr::IMetaContainer*>(it != container.end() ? it->second : nullptr);
        }
        throw std::runtime_error("unbekannter Schluessel " + key);
    }
    bool istZusammengesetzt() const override { return false; }

    FakeFeld& feld(const std::string& pfad) {
        auto& f = eigeneFelder.emplace_back(std::make_unique<FakeFeld>());
        f->werte["PfadName"] = pfad;
        felder[pfad] = f.get();
        return *f;
    }
    // A container with no children and no index fields; listed in the module's list when oben.
    FakeContainer& behaelter(const std::string& pfad, bool oben) {
        auto& c = eigeneContainer.emplace_back(std::make_unique<FakeContainer>());
        c->werte["PfadName"] = pfad;
        c->werte["ContainerListe"] = std::vector<const vr::IMetaContainer*>();
        container[pfad] = c.get();
        if (oben) {
            liste.push_back(c.get());
            werte["ContainerListe"] = liste;
        }
        return *c;
    }

    std::map<std::string, const vr::IMetaFeld*> felder;
    std::map<std::string, const vr::IMetaContainer*> container;
    std::vector<const vr::IMetaContainer*> liste;

private:
    std::vector<std::unique_ptr<FakeFeld>> eigeneFelder;
    std::vector<std::unique_ptr<FakeContainer>> eigeneContainer;
};

// A validator that only answers the metadata.
class MetaOnlyValidator : public vr::IVRValidator {
public:
    explicit MetaOnlyValidator(const vr::IMetaDatenartVZApp& meta_) : meta(meta_) {}
    void checkAll(vr::IDaten*, const vr::ApplikationsBedingungen&, vr::IErgebnis*,
                  const vr::ValidierungsModus&, vr::ILogger*) override {
        throw std::logic_error("checkAll");
    }
    void check(vr::IDaten*, const GeaenderteFelder&, const vr::ApplikationsBedingungen&, vr::IErgebnis*,
               const vr::ValidierungsModus&, vr::ILogger*) override {
        throw std::logic_error("check");
    }
    const vr::IMetaDatenartVZApp& getMeta() override { return meta; }
    boost::any getInfo(const std::string&) const override { return boost::any(); }

private:
    const vr::IMetaDatenartVZApp& meta;
};

} // namespace tarq::qov2::test
