/*
 * Stands in for the metadata that a mapping rule is evaluated against, so that a test decides what
 * each field answers. A TestDatenart owns its fields and hands them out through getWertParams; a
 * field then runs the test's transformation or check, or answers from its map of plain properties.
 * TestRegelwerk supplies the rows for a rule by the rule's id. It does not own the rules, source
 * metadata or validator it points to, so they must outlive its use.
 */
#pragma once

// Synthetic source and target data kinds for field mappings: fields answered
// by name, a value transformation and a value check of the test's choosing,
// and a rule provider with fixed rows.

#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/IZuordnungsRegelwerk.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/Zuordnungsregel.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0::zuordnungtest {

class TestFeld : public IMetaFeld {
public:
    // The parameter hides the member and is already moved from when the body runs, hence
    // this->name.
    explicit TestFeld(std::string name) : name(std::move(name)) {
        werte["Name"] = this->name;
        // The map keeps the exact type: a char for the separator, an int for the places. A test
        // that overrides them must store the same types, because boost::any_cast does not convert.
        werte["DezimalTrenner"] = ',';
        werte["Nachkommastellen"] = 2;
    }

    std::string name;
    std::map<std::string, boost::any> werte;
    // The value transformation; the identity unless a test sets one.
    std::function<std::string(const std::string&, const std::string& art)> transformation =
        [](const std::string& wert, const std::string&) { return wert; };
    // Values that "Validierung" refuses with a runtime_error.
    std::function<bool(const std::string&)> ungueltig = [](const std::string&) { return false; };

    const std::set<std::string>& getSchluessel() const override { return keineSchluessel; }
    const std::string& getName() const override { return name; }
    // A missing key gives the empty any instead of an exception. The reference points into this
    // object and ends with it.
    const boost::any& getWert(const std::string& schluessel) const override {
        const auto it = werte.find(schluessel);
        return it == werte.end() ? leer : it->second;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    boost::any getWertParams(const std::string& schluessel, const MetaParameter& p) const override {
        // Parameter 0 is the value and parameter 2 the kind handed to the test's function;
        // parameter 1 is ignored.
        if (schluessel == MetaFeldSchluessel::KEY_WertTransformation)
            return transformation(boost::any_cast<std::string>(p.at(0)),
                                  boost::any_cast<std::string>(p.at(2)));
        // The check answers true or throws; it does not report a refusal as false.
        if (schluessel == MetaFeldSchluessel::KEY_Validierung) {
            const auto& wert = boost::any_cast<const std::string&>(p.at(0));
            if (ungueltig(wert))
                throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + name +
                                         "' nicht gueltig.");
            return true;
        }
        return getWert(schluessel);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return name;
    }
    std::string transformiereWert(const std::string& wert, const Darstellungseinstellungen*, bool,
                                  const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::set<std::string> keineSchluessel;
    boost::any leer;
};

class TestDatenart : public IMetaDatenartVZApp {
public:
    std::map<std::string, std::unique_ptr<TestFeld>> felder;
    std::map<std::string, boost::any> eigenschaften;

    // Creates the field on first use, while the lookup in getWertParams does not. The map holds
    // pointers, so the returned reference stays valid when more fields are added.
    TestFeld& feld(const std::string& feldName) {
        auto& f = felder[feldName];
        if (!f)
            f = std::make_unique<TestFeld>(feldName);
        return *f;
    }

    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& s) const override {
        const auto it = eigenschaften.find(s);
        return it == eigenschaften.end() ? leer : it->second;
    }
    boost::any getWertParams(const std::string& s, const MetaParameter& p) const override {
        if (s == MetaDatenartVZAppSchluessel::KEY_MetaFeld) {
            if (p.size() != 1)
                throw std::runtime_error("Anzahl der Parameter muss 1 sein");
            const auto it = felder.find(boost::any_cast<std::string>(p[0]));
            // The cast makes the any hold a const IMetaFeld*; with a TestFeld* inside, an any_cast
            // to the interface pointer would fail. An unknown field gives a null pointer inside a
            // filled any.
            return static_cast<const IMetaFeld*>(it == felder.end() ? nullptr : it->second.get());
        }
        return getWert(s);
    }
    bool istZusammengesetzt() const override { return false; }

private:
    std::set<std::string> schluessel;
    std::string name = "Testdatenart";
    boost::any leer;
};

class TestRegelwerk : public IZuordnungsRegelwerk {
public:
    std::vector<const Zuordnungsregel*> regeln;
    std::map<int, ZeilenInfo> zeilen;
    const IMetaDatenartVZApp* quellMeta = nullptr;
    IVRValidator* validator = nullptr;

    // The values are ignored: the rows depend on the rule id alone, and an id without an entry
    // gets a default ZeilenInfo.
    ZeilenInfo ermittleZeilen(int id, const FeldWerte&, const FeldWerte&) const override {
        const auto it = zeilen.find(id);
        return it == zeilen.end() ? ZeilenInfo() : it->second;
    }
    // Replaces what out held before instead of appending to it.
    void getRegeln(std::vector<const Zuordnungsregel*>& out) const override { out = regeln; }
    const IMetaDatenartVZApp* getQuellMetadaten() const override { return quellMeta; }
    IVRValidator* getValidator() const override { return validator; }
};

inline Zuordnungseintrag eintrag(const std::string& ziele, IfCondition bedingung = IfCondition(),
                                 bool fehlerIgnorieren = false, bool nurBeiAenderung = false) {
    return Zuordnungseintrag(ziele, KonvertierungsInformation(Konvertierungsart::NONE), false,
                             fehlerIgnorieren, std::move(bedingung), nurBeiAenderung);
}

} // namespace vindelrules_39_0::zuordnungtest
