/*
 * Stands in for the vindelrules metadata so that a test can build a module from plain objects. A
 * service gets the module through Validator::getMeta, walks it by the properties set with setze,
 * or asks getWertParams for one field. Fields, containers and the module share the property store
 * in Eigenschaften. The links between them are raw pointers that own nothing, so the test must
 * keep the objects alive while the service runs.
 */
#pragma once

// Small hand-made module metadata for the select-list service: fields and containers that
// answer only the properties a test gives them, a module whose "MetaFeld" finds its fields by
// name, and a validator that hands it out.

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/IVRValidator.h"

namespace fakemeta {

namespace vr = vindelrules_39_0;

template <typename I> class Eigenschaften : public I {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    // A key never set answers an empty value.
    const boost::any& getWert(const std::string& key) const override {
        // The result is a reference, so a missing key answers with the member leer rather than a
        // temporary.
        const auto wert = werte.find(key);
        return wert == werte.end() ? leer : wert->second;
    }
    // Key set and map are filled together, so getSchluessel names exactly the keys that have a
    // value; setting a key again replaces its value. boost::any keeps the exact type handed in, so
    // a text must come as std::string: a literal would be stored as a char pointer and fail a cast
    // to std::string.
    void setze(const std::string& key, boost::any wert) {
        schluessel.insert(key);
        werte[key] = std::move(wert);
    }

    std::string name;

private:
    std::set<std::string> schluessel;
    std::map<std::string, boost::any> werte;
    boost::any leer;
};

class Feld : public Eigenschaften<vr::IMetaFeld> {
public:
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    boost::any getWertParams(const std::string& key, const vr::MetaParameter&) const override {
        return getWert(key);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    std::string transformiereWert(const std::string& wert, const vr::Darstellungseinstellungen*, bool,
                                  const vr::IDefdatenSteuernummer*) const override {
        return wert;
    }
};

class Container : public Eigenschaften<vr::IMetaContainer> {};

class Modul : public Eigenschaften<vr::IMetaDatenartVZApp> {
public:
    // "MetaFeld" with a field name: the field of that name, else null.
    boost::any getWertParams(const std::string& key, const vr::MetaParameter& parameter) const override {
        if (key != "MetaFeld") {
            return getWert(key);
        }
        // The any_cast throws boost::bad_any_cast if the parameter holds anything but a
        // std::string.
        const auto feld = felder.find(boost::any_cast<std::string>(parameter.at(0)));
        // The cast gives both branches the same type, so the result holds a const IMetaFeld* even
        // when nothing is found, and the caller's any_cast to that type succeeds with null.
        return feld == felder.end() ? static_cast<const vr::IMetaFeld*>(nullptr) : feld->second;
    }
    bool istZusammengesetzt() const override { return false; }

    std::map<std::string, const vr::IMetaFeld*> felder;
};

class Validator : public vr::IVRValidator {
public:
    // Keeps only a reference, so the module must outlive the validator.
    explicit Validator(const vr::IMetaDatenartVZApp& meta_) : meta(meta_) {}
    void checkAll(vr::IDaten*, const vr::ApplikationsBedingungen&, vr::IErgebnis*,
                  const vr::ValidierungsModus&, vr::ILogger*) override {
        throw std::logic_error("the select lists never check");
    }
    void check(vr::IDaten*, const GeaenderteFelder&, const vr::ApplikationsBedingungen&, vr::IErgebnis*,
               const vr::ValidierungsModus&, vr::ILogger*) override {
        throw std::logic_error("the select lists never check");
    }
    const vr::IMetaDatenartVZApp& getMeta() override { return meta; }
    boost::any getInfo(const std::string&) const override { return boost::any(); }

private:
    const vr::IMetaDatenartVZApp& meta;
};

} // namespace fakemeta
