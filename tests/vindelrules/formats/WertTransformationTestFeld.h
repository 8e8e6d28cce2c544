/*
 * Implements IMetaFeld in memory, so that the transformation tests can describe source and target
 * fields without loading real metadata. Properties go in through the setters and come back as
 * boost::any with exactly the type they were stored with. Value mappings are kept apart and are
 * reached only through getWertParams.
 */
#pragma once

#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/interfaces/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

// Field metadata with the properties a test gives; an undeclared key throws as the metadata
// does. "WertZuordnung" answers the mapping given for the target name.
class WertTransformationTestFeld : public IMetaFeld {
public:
    using Zuordnung = std::map<std::string, std::string>;

    WertTransformationTestFeld(std::string name, std::string feldtyp) : name_(std::move(name)) {
        // Reads the member, not the parameter, which has already been moved from.
        setze("Name", name_);
        setze("Feldtyp", std::move(feldtyp));
    }

    // The stored type counts: 5 is kept as int and 5L as long, and a boost::any_cast to the other
    // type throws. A second call with the same key replaces the value; the returned reference
    // allows chaining.
    WertTransformationTestFeld& setze(const std::string& schluessel, boost::any wert) {
        werte_[schluessel] = std::move(wert);
        schluessel_.insert(schluessel);
        return *this;
    }
    // Turns literals into std::string first. Passed directly to setze, a literal would not be held
    // as a std::string and reading it as one would fail.
    WertTransformationTestFeld& setzeText(const std::string& schluessel, std::string wert) {
        return setze(schluessel, std::move(wert));
    }
    void setzeZuordnung(const std::string& ziel, Zuordnung zuordnung) {
        zuordnungen_[ziel] = std::move(zuordnung);
    }

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override {
        const auto it = werte_.find(schluessel);
        if (it == werte_.end())
            throw SchluesselNichtDefiniertException(schluessel, nullptr);
        return it->second;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override {
        return name_;
    }
    // Answers only the key WertZuordnung with exactly one parameter, the target's name, which must
    // hold a std::string. A target without a mapping gets an empty one rather than an exception.
    boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const override {
        if (schluessel != "WertZuordnung" || parameter.size() != 1)
            throw SchluesselNichtDefiniertException(schluessel, nullptr);
        const auto it = zuordnungen_.find(boost::any_cast<std::string>(parameter[0]));
        return it == zuordnungen_.end() ? Zuordnung() : it->second;
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override {
        return name_;
    }
    std::string transformiereWert(const std::string& wert, const Darstellungseinstellungen*, bool,
                                  const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string name_;
    // Written together with schluessel_ by setze, so both hold the same keys. The set exists
    // because getSchluessel must return a reference to one.
    std::map<std::string, boost::any> werte_;
    std::set<std::string> schluessel_;
    std::map<std::string, Zuordnung> zuordnungen_;
};

} // namespace vindelrules_39_0
