#include "tarq_50_2020/VRValidator_tarq_50_2020.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/ModulEigenschaften.h"
#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/run/ErgebnisWrapper.h"
#include "vindelrules/run/TestfallAusgabe.h"
#include "vindelrules/run/ValidationCommand.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarq_50_2020 {
namespace {

using vindelrules_39_0::ILogger;

bool fehlerAusgabe(const ILogger* logger) {
    return logger != nullptr && logger->isErrorEnabled();
}

// Runs the command step; what escapes is logged once and passed on unchanged.
template <typename Schritt> void fuehreAus(const char* operation, ILogger* logger, Schritt&& schritt) {
    try {
        schritt();
    } catch (const std::exception& fehler) {
        if (fehlerAusgabe(logger))
            logger->error(std::string("Unerwarteter Fehler in Validator_tarq_50_2020::") + operation +
                          "(): " + fehler.what());
        throw;
    } catch (...) {
        if (fehlerAusgabe(logger))
            logger->error(std::string("Unbekannte exception in Validator_tarq_50_2020::") + operation +
                          "().");
        throw;
    }
}

void pruefeArgumente(const vindelrules_39_0::IDaten* daten, const vindelrules_39_0::IErgebnis* ergebnis) {
    if (daten == nullptr || ergebnis == nullptr)
        throw std::invalid_argument("Validator_tarq_50_2020: Daten und Ergebnis sind erforderlich.");
}

// What a check hands on to the command and, with debug output on, to the record of the run.
struct Lauf {
    const char* operation;
    vindelrules_39_0::IDaten* daten;
    const vindelrules_39_0::IdentifierMenge& geaenderteFelder;
    const vindelrules_39_0::ApplikationsBedingungen& bedingungen;
    const vindelrules_39_0::ValidierungsModus& modus;
    ILogger* logger;
    const vindelrules_39_0::IMetaDataValidierung* metaDaten;
    bool vollpruefung;
};

// Runs the command step on the result. With debug output on it runs on a wrapper that the run's
// record watches; destroyed in reverse order, the recorder writes its record first, then the
// wrapper goes, also while an exception passes.
template <typename Schritt>
void laufe(const Lauf& lauf, vindelrules_39_0::IErgebnis* ergebnis, Schritt&& schritt) {
    if (lauf.logger != nullptr && lauf.logger->isDebugEnabled()) {
        vindelrules_39_0::ErgebnisWrapper wrapper(ergebnis);
        const vindelrules_39_0::TestfallAusgabe testfall(&wrapper, lauf.daten, lauf.geaenderteFelder,
                                                         lauf.bedingungen, &lauf.modus, lauf.logger,
                                                         lauf.metaDaten, lauf.vollpruefung);
        fuehreAus(lauf.operation, lauf.logger, [&] { schritt(&wrapper); });
    } else {
        fuehreAus(lauf.operation, lauf.logger, [&] { schritt(ergebnis); });
    }
}

} // namespace

VRValidator_tarq_50_2020::VRValidator_tarq_50_2020() : VRValidator_tarq_50_2020(getMeta_tarq_50_2020) {}

VRValidator_tarq_50_2020::VRValidator_tarq_50_2020(MetaZugang metaZugang)
    : metaZugang_(std::move(metaZugang)) {}

// The metadata is not owned: it outlives every validator.
VRValidator_tarq_50_2020::~VRValidator_tarq_50_2020() = default;

// std::call_once leaves the flag unset when the callable throws, so the next call runs it again.
// Nothing is stored before everything is built.
void VRValidator_tarq_50_2020::initialisiere() {
    std::call_once(initialisiert_, [this] {
        Meta_tarq_50_2020& meta = dynamic_cast<Meta_tarq_50_2020&>(metaZugang_());
        auto regeln = std::make_unique<R_tarq_50_2020>(meta);
        meta_ = &meta;
        metaDaten_ = &meta.getMetaDataValidierung();
        regeln_ = std::move(regeln);
    });
}

void VRValidator_tarq_50_2020::checkAll(vindelrules_39_0::IDaten* daten,
                                        const vindelrules_39_0::ApplikationsBedingungen& bedingungen,
                                        vindelrules_39_0::IErgebnis* ergebnis,
                                        const vindelrules_39_0::ValidierungsModus& modus, ILogger* logger) {
    pruefeArgumente(daten, ergebnis);
    initialisiere();
    const vindelrules_39_0::IdentifierMenge keineAenderungen;
    laufe({"checkAll", daten, keineAenderungen, bedingungen, modus, logger, metaDaten_, true}, ergebnis,
          [&](vindelrules_39_0::IErgebnis* senke) {
              vindelrules_39_0::ValidationCommand command(regeln_.get(), modus, metaDaten_, logger);
              command.checkAll(daten, bedingungen, senke);
          });
}

void VRValidator_tarq_50_2020::check(vindelrules_39_0::IDaten* daten,
                                     const GeaenderteFelder& geaenderteFelder,
                                     const vindelrules_39_0::ApplikationsBedingungen& bedingungen,
                                     vindelrules_39_0::IErgebnis* ergebnis,
                                     const vindelrules_39_0::ValidierungsModus& modus, ILogger* logger) {
    pruefeArgumente(daten, ergebnis);
    initialisiere();
    laufe({"check", daten, geaenderteFelder, bedingungen, modus, logger, metaDaten_, false}, ergebnis,
          [&](vindelrules_39_0::IErgebnis* senke) {
              vindelrules_39_0::ValidationCommand command(regeln_.get(), modus, metaDaten_, logger);
              command.check(daten, geaenderteFelder, bedingungen, senke);
          });
}

const vindelrules_39_0::IMetaDatenartVZApp& VRValidator_tarq_50_2020::getMeta() {
    initialisiere();
    return *meta_;
}

boost::any VRValidator_tarq_50_2020::getInfo(const std::string& schluessel) const {
    return modulEigenschaft(schluessel);
}

} // namespace tarq_50_2020
