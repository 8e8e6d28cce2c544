#pragma once

// Stand-ins for the run around a controller: a metadata provider that knows a
// few fields, a logger that records what it is told and a controller that
// records the rules it was told not to evaluate. Used by the controller's
// tests and benchmark.

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/run/RuntimeController.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0::controllertest {

struct ControllerFeld {
    std::string pfad;
    const IFormatDefinition* format = nullptr;
    std::vector<long> maxIndices{1, 99};
    int maxZeile = 99;
    int maxUsb = ReservierterIndex::KEIN_USB;
};

// Fields by unique name; each lies in a form (its path's first segment).
class ControllerMeta : public test::FelderMetaDaten<ControllerFeld> {
public:
    using Feld = ControllerFeld;

    ControllerMeta() {
        vz = "2020";
        vzFuerDatumsErgaenzung = boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1));
    }

    const std::string& getPfadName(const std::string& name) const override {
        if (const Feld* feld = findeFeld(name))
            return feld->pfad;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    const std::vector<long>& getFeldMaxIndices(const std::string& name) const override {
        return felder.at(name).maxIndices;
    }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
    int getMaxUSB(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld == nullptr ? ReservierterIndex::KEIN_USB : feld->maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld == nullptr ? nullptr : feld->format;
    }
    int getMaxZeile(const std::string& name) const override {
        const Feld* feld = findeFeld(name);
        return feld == nullptr ? 0 : feld->maxZeile;
    }
};

// Records what it is told; every level is switched by the test.
class ControllerLogger : public ILogger {
public:
    bool debugAn = false;
    bool traceAn = false;
    std::vector<std::string> zeilen;

    void debug(const std::string& text) override { zeilen.push_back("DEBUG " + text); }
    void info(const std::string& text) override { zeilen.push_back("INFO " + text); }
    void trace(const std::string& text) override { zeilen.push_back("TRACE " + text); }
    void warn(const std::string& text) override { zeilen.push_back("WARN " + text); }
    void error(const std::string& text) override { zeilen.push_back("ERROR " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("FATAL " + text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return traceAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

class TestController : public RuntimeController {
public:
    using RuntimeController::RuntimeController;
    std::vector<std::string> nichtAusgewertet;
    void regelNichtAusgewertet(const std::string& grund) override { nichtAusgewertet.push_back(grund); }
};

} // namespace vindelrules_39_0::controllertest
