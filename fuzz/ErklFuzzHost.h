#pragma once

// What the declaration fuzz targets share: the fuzzer plays the host (Xerces-C, a progress object
// that checks its reports, a logger that touches every line, a request that checks the Nutzdaten
// range) and reads one input in the given form. Any report or range outside the document aborts.
// The readers' targets link ErklFuzzHost.cpp, which answers the host's factories with this
// progress object alone; the whole-job target takes the stand-in host and puts these objects into
// its factory table.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/reader/ErklaerungssteuerReader.h"
#include "hostiface/Ergebniscodes.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/IProgress.h"
#include "tarq_50_2020/Meta_tarq_50_2020.h"

namespace erkl_fuzz {

using namespace tarq::plugin2::iface;

inline void pruefe(bool bedingung) {
    if (!bedingung) {
        std::abort();
    }
}

// Says which property failed before it aborts, so that a reproducer explains itself.
inline void pruefe(bool bedingung, const char* eigenschaft) {
    if (!bedingung) {
        std::fprintf(stderr, "failed: %s\n", eigenschaft);
        std::abort();
    }
}

// One object serves one phase (the given one, or any of the host's): its reports stay in that
// phase and never go back.
class Progress : public IProgress {
public:
    explicit Progress(int vorgabe = 0) : erwartet(vorgabe) {}
    void report(int phase, int done, int total) override {
        pruefe(erwartet == 0 || phase == erwartet);
        pruefe(phase == PHASE_READING || phase == PHASE_WRITING_NDS || phase == PHASE_PROCESSING_BLOCKS);
        pruefe(done >= 0 && done <= total);
        pruefe(letztePhase == 0 || (phase == letztePhase && total == letzteMenge && done >= letzterStand));
        letztePhase = phase;
        letzterStand = done;
        letzteMenge = total;
    }

private:
    int erwartet;
    int letztePhase = 0;
    int letzterStand = 0;
    int letzteMenge = 0;
};

inline std::unique_ptr<IProgress> erzeugeProgress(HostContext*) {
    return std::make_unique<Progress>();
}

inline std::unique_ptr<IProgress> erzeugeLeseProgress(HostContext*) {
    return std::make_unique<Progress>(PHASE_READING);
}

// Touches every logged text so that the sanitizer sees a broken one.
class Logger : public IHostLogger {
public:
    void log(int level, const std::string& text) override {
        pruefe(level >= 0 && level <= 4);
        for (const char c : text) {
            summe += static_cast<unsigned char>(c);
        }
    }
    std::size_t summe = 0;
};

class Request : public IProcessingRequest {
public:
    explicit Request(std::string text, ISteuerfall* fall = nullptr)
        : xml(std::move(text)), steuerfall(fall) {}
    const std::string& getXml() const override { return xml; }
    ISteuerfall* getSteuerfall() const override { return steuerfall; }
    INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<INutzdaten> liste) override { nutzdaten = std::move(liste); }
    void setNutzdatenBereich(const NutzdatenBereich& bereich) override {
        pruefe(bereich.length >= 0 && bereich.begin >= xml.data() &&
               bereich.begin + bereich.length <= xml.data() + xml.size());
    }
    void setNdsXml(const std::string& text) override {
        ndsXml = text;
        ndsGesetzt = true;
    }

    std::string xml;
    ISteuerfall* steuerfall;
    std::unique_ptr<INutzdaten> nutzdaten;
    std::string ndsXml;
    bool ndsGesetzt = false;
};

// The codes with which a read may end; a list is handed over exactly with success.
inline void pruefeLesecode(int code, const Request& request) {
    namespace Ergebniscode = tarq::Ergebniscode;
    pruefe(code == Ergebniscode::OK || code == Ergebniscode::LESEFEHLER ||
           code == Ergebniscode::ZU_VIELE_NUTZDATEN || code == Ergebniscode::MEHRERE_NUTZDATENBLOECKE);
    pruefe((code == Ergebniscode::OK) == (request.nutzdaten != nullptr));
}

inline int lies(const std::uint8_t* bytes, std::size_t size, bool nds) {
    if (size > (1u << 20)) {
        return 0;
    }
    Request request(std::string(reinterpret_cast<const char*>(bytes), size));
    Logger logger;
    tarq::qov2::ErklaerungssteuerReader reader(nullptr, &logger);
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    const int code = nds ? reader.readNds(request, meta) : reader.readEds(request, meta);
    pruefeLesecode(code, request);
    if (request.nutzdaten != nullptr) {
        const auto& block = dynamic_cast<const tarq::qov2::QOVNutzdatenListe&>(*request.nutzdaten).at(0);
        for (const auto& [identifier, wert] : block.getWerte()) {
            pruefe(identifier.getIndices().size() == 2);
            logger.log(0, tarq::qov2::toKurzText(identifier) + wert);
        }
        block.dump(&logger);
    }
    return 0;
}

} // namespace erkl_fuzz
