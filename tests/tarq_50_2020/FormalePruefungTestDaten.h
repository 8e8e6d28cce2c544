/*
 * Lets a test drive a validation run from memory and look at its outcome afterwards. A test fills
 * the map by chained calls, and the run reads it by lookup or through an iterator, both keyed by
 * name, indices and Untersachbereich. Findings end up in a public vector, and a public counter
 * shows whether the rules were reached. An iterator reads the map in place, so the data must
 * outlive its iterators.
 */
#pragma once

// Small stand-ins for what declaration processing hands to a validation run: field occurrences,
// the declaration data over a std::map, a result sink that keeps every finding, and a silent
// logger.

#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace formale_pruefung_test {

using vindelrules_39_0::IdentifierMenge;
using vindelrules_39_0::IIdentifier;

// One field occurrence: name (unique name or path), indices, Untersachbereich.
class Vorkommen : public IIdentifier {
public:
    Vorkommen(std::string name, std::vector<int> indices,
              int usb = vindelrules_39_0::ReservierterIndex::KEIN_USB)
        : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    // The copy is allocated here and not kept, so whoever receives it has to delete it.
    IIdentifier* clone() const override { return new Vorkommen(*this); }

    // The strict order std::map needs: name first, then indices element by element, then
    // Untersachbereich. Names compare as text and {1, 1} comes before {1, 2}, so the rows of a
    // field follow one another in an iteration. Two occurrences are the same key only when all
    // three parts agree.
    bool operator<(const Vorkommen& andere) const {
        return std::tie(name_, indices_, usb_) < std::tie(andere.name_, andere.indices_, andere.usb_);
    }

private:
    std::string name_;
    std::vector<int> indices_;
    int usb_;
};

// The data of one declaration: occurrence to value, iterated in key order.
class MapDaten : public vindelrules_39_0::IDaten {
public:
    using Werte = std::map<Vorkommen, std::string>;

    // Adds the value or replaces the one already there, which is how a test swaps a right value
    // for a wrong one. The key gets the default KEIN_USB. The returned reference allows chaining;
    // on a temporary it is valid only until the end of the full expression.
    MapDaten& mit(const std::string& name, std::vector<int> indices, std::string wert) {
        werte_[Vorkommen(name, std::move(indices))] = std::move(wert);
        return *this;
    }

    std::string getWert(const IIdentifier& identifier) const override {
        // The caller's identifier may be another implementation of the interface, so a Vorkommen
        // key is built from its three parts. An absent occurrence and one stored with an empty
        // text give the same answer.
        const auto it =
            werte_.find(Vorkommen(identifier.getName(), identifier.getIndices(), identifier.getUsb()));
        return it != werte_.end() ? it->second : std::string();
    }

    // The name followed by each index in brackets, e.g. "3000901[1][1]".
    std::string getPfadName(const IIdentifier& identifier) const override {
        std::string pfad = identifier.getName();
        for (int index : identifier.getIndices())
            pfad += "[" + std::to_string(index) + "]";
        return pfad;
    }

    vindelrules_39_0::IDatenIterator* createIterator() const override { return new Iterator(werte_); }

    const Werte& werte() const { return werte_; }

private:
    // Starts on the first entry, so that one is read before next is called. Once hasNext is false
    // the other methods must not be called, since they would use the end of the map.
    class Iterator : public vindelrules_39_0::IDatenIterator {
    public:
        explicit Iterator(const Werte& werte) : aktuell_(werte.begin()), ende_(werte.end()) {}
        bool hasNext() const override { return aktuell_ != ende_; }
        void next() override { ++aktuell_; }
        const IIdentifier& getIdentifier() const override { return aktuell_->first; }
        std::string getWert() const override { return aktuell_->second; }

    private:
        Werte::const_iterator aktuell_;
        Werte::const_iterator ende_;
    };

    Werte werte_;
};

// One finding as the sink received it.
struct Befund {
    bool istFehler;
    std::string regel;
    std::string id;
    std::string feld;
    std::vector<int> indices;
    std::string text;
    int kategorie;
};

// Keeps every finding in the order it arrived.
class ErgebnisProtokoll : public vindelrules_39_0::IErgebnis {
public:
    void addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                    const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                    const IdentifierMenge&) override {
        // Name and indices are copied out of the identifier, so the finding stays readable after
        // the run; the three identifier sets are dropped.
        befunde.push_back({false, regel, fehlerId, feld.getName(), feld.getIndices(), text, kategorie});
    }
    void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                   const std::string& text, int kategorie, const IdentifierMenge&, const IdentifierMenge&,
                   const IdentifierMenge&) override {
        befunde.push_back({true, regel, fehlerId, feld.getName(), feld.getIndices(), text, kategorie});
    }
    // Counts errors only: with one hint and two errors of category 1 the answer for 1 is 2.
    int getAnzahl(int kategorie) const override {
        return static_cast<int>(std::count_if(befunde.begin(), befunde.end(), [&](const Befund& b) {
            return b.istFehler && b.kategorie == kategorie;
        }));
    }

    std::vector<Befund> befunde;
};

// A rule set that only counts how often a run drives it.
class ZaehlendeRegeln : public vindelrules_39_0::IValidatorIntern {
public:
    void vorbereiten(vindelrules_39_0::MainValidatorController&) override { ++aufrufe; }
    void pruefeAlleRegeln(vindelrules_39_0::MainValidatorController&,
                          const vindelrules_39_0::ValidierungsModus&) override {
        ++aufrufe;
    }
    void pruefeTeilvalidierung(vindelrules_39_0::MainValidatorController&,
                               const vindelrules_39_0::ValidierungsModus&,
                               const vindelrules_39_0::TeilvalidierungsAusloeser&) override {
        ++aufrufe;
    }

    // Raised by all three methods, so it does not tell them apart; preparing once and checking all
    // rules once gives 2.
    int aufrufe = 0;
};

// Writes nothing and has every level off.
class StillerLogger : public vindelrules_39_0::ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

} // namespace formale_pruefung_test
