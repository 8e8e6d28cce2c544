#pragma once

// What the validator tests hand to a check: a logger that keeps every line with its level (and
// whose levels a test switches on), the rules a run executed as its timing trace names them, and
// the rule findings of a result sink.

#include "tests/tarq_50_2020/FormalePruefungTestDaten.h"

#include "tarq_50_2020/RegelFolgen.h"
#include "tarq_50_2020/rules/RegelTabelle.h"

#include "vindelrules/interfaces/ILogger.h"

#include <mutex>
#include <ostream>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarq_50_2020::validator_test {

// One line a logger received.
struct Zeile {
    std::string ebene;
    std::string text;

    friend bool operator==(const Zeile&, const Zeile&) = default;
    friend std::ostream& operator<<(std::ostream& aus, const Zeile& z) {
        return aus << z.ebene << ": " << z.text;
    }
};

// Keeps every line; each level answers as switched on. Safe to share between threads.
class ProtokollLogger : public vindelrules_39_0::ILogger {
public:
    bool debugAn = false;
    bool traceAn = false;
    bool infoAn = false;
    bool errorAn = true;

    void debug(const std::string& text) override { schreibe("debug", text); }
    void info(const std::string& text) override { schreibe("info", text); }
    void trace(const std::string& text) override { schreibe("trace", text); }
    void warn(const std::string& text) override { schreibe("warn", text); }
    void error(const std::string& text) override { schreibe("error", text); }
    void fatal(const std::string& text) override { schreibe("fatal", text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return false; }

    std::vector<Zeile> zeilen() const {
        const std::lock_guard<std::mutex> sperre(mutex_);
        return zeilen_;
    }
    std::vector<Zeile> zeilenDerEbene(const std::string& ebene) const {
        std::vector<Zeile> auswahl;
        for (const Zeile& z : zeilen())
            if (z.ebene == ebene)
                auswahl.push_back(z);
        return auswahl;
    }

private:
    void schreibe(const char* ebene, const std::string& text) {
        const std::lock_guard<std::mutex> sperre(mutex_);
        zeilen_.push_back({ebene, text});
    }

    mutable std::mutex mutex_;
    std::vector<Zeile> zeilen_;
};

// The rules a run executed, in order, from the duration lines of its trace ("<id>: n microsec",
// or "<id>(<instance>): n microsec" when the instance is not 1); the instance suffix is kept.
inline std::vector<std::string> gelaufeneRegeln(const ProtokollLogger& logger) {
    static const std::regex dauer(R"(^([A-Za-z0-9_]+(\(-?[0-9]+\))?): ([0-9]+|unbekannt) microsec$)");
    std::set<std::string> ids;
    for (const RegelEintrag& e : alleRegeln())
        ids.insert(std::string(e.id));
    std::vector<std::string> regeln;
    for (const Zeile& z : logger.zeilenDerEbene("trace")) {
        std::smatch treffer;
        if (!std::regex_match(z.text, treffer, dauer))
            continue;
        const std::string mitInstanz = treffer[1];
        if (ids.count(mitInstanz.substr(0, mitInstanz.find('('))) != 0)
            regeln.push_back(mitInstanz);
    }
    return regeln;
}

// A rule finding reduced to what a test compares: kind, rule number, field, indices.
struct Befund {
    bool fehler;
    std::string nummer;
    std::string feld;
    std::vector<int> indices;

    friend bool operator==(const Befund&, const Befund&) = default;
    friend bool operator<(const Befund& a, const Befund& b) {
        return std::tie(a.nummer, a.feld, a.indices, a.fehler) <
               std::tie(b.nummer, b.feld, b.indices, b.fehler);
    }
    friend std::ostream& operator<<(std::ostream& aus, const Befund& b) {
        aus << (b.fehler ? "Fehler " : "Hinweis ") << b.nummer << " auf " << b.feld << " [";
        for (int i : b.indices)
            aus << i << ' ';
        return aus << ']';
    }
};

// The findings of the rules (formal findings left out), in the order they arrived.
inline std::vector<Befund> regelBefunde(const formale_pruefung_test::ErgebnisProtokoll& ergebnis) {
    std::vector<Befund> befunde;
    for (const formale_pruefung_test::Befund& b : ergebnis.befunde)
        if (b.regel != vindelrules_39_0::REGEL_FORMALE_PRUEFUNG)
            befunde.push_back({b.istFehler, b.id, b.feld, b.indices});
    return befunde;
}

} // namespace tarq_50_2020::validator_test

namespace tarq_50_2020::validator_test {

// The rules of a run of the kind as the trace names them: document-level rules with "(0)", rules
// of form instance 1 without suffix.
inline std::vector<std::string> erwarteterLauf(std::span<const RegelGruppe> gruppen) {
    std::vector<std::string> regeln;
    for (const RegelGruppe& g : gruppen)
        for (RegelId id : g.regeln)
            regeln.push_back(std::string(regelEintrag(id).id) + (g.istDokumentebene() ? "(0)" : ""));
    return regeln;
}

// The data without the fields whose name starts with the prefix (for instance every field of a form).
inline formale_pruefung_test::MapDaten ohne(const formale_pruefung_test::MapDaten& daten,
                                            const std::string& praefix) {
    formale_pruefung_test::MapDaten rest;
    for (const auto& [vorkommen, wert] : daten.werte())
        if (vorkommen.getName().rfind(praefix, 0) != 0)
            rest.mit(vorkommen.getName(), vorkommen.getIndices(), wert);
    return rest;
}

} // namespace tarq_50_2020::validator_test
