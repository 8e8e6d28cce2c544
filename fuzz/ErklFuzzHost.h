#pragma once

// What the declaration readers' fuzz targets share: the fuzzer plays the host (Xerces-C, a
// progress object that checks its reports, a request that checks the Nutzdaten range) and reads
// one input in the given form. Any report or range outside the document aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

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

class Progress : public IProgress {
public:
    void report(int phase, int done, int total) override {
        pruefe(phase == PHASE_READING && done >= 0 && done <= total);
    }
};

inline std::unique_ptr<IProgress> erzeugeProgress(HostContext*) {
    return std::make_unique<Progress>();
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
    explicit Request(std::string text) : xml(std::move(text)) {}
    const std::string& getXml() const override { return xml; }
    ISteuerfall* getSteuerfall() const override { return nullptr; }
    INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<INutzdaten> liste) override { nutzdaten = std::move(liste); }
    void setNutzdatenBereich(const NutzdatenBereich& bereich) override {
        pruefe(bereich.length >= 0 && bereich.begin >= xml.data() &&
               bereich.begin + bereich.length <= xml.data() + xml.size());
    }
    void setNdsXml(const std::string&) override {}

    std::string xml;
    std::unique_ptr<INutzdaten> nutzdaten;
};

inline int lies(const std::uint8_t* bytes, std::size_t size, bool nds) {
    if (size > (1u << 20)) {
        return 0;
    }
    Request request(std::string(reinterpret_cast<const char*>(bytes), size));
    Logger logger;
    tarq::qov2::ErklaerungssteuerReader reader(nullptr, &logger);
    const auto& meta = tarq_50_2020::getMeta_tarq_50_2020();
    const int code = nds ? reader.readNds(request, meta) : reader.readEds(request, meta);
    namespace Ergebniscode = tarq::Ergebniscode;
    pruefe(code == Ergebniscode::OK || code == Ergebniscode::LESEFEHLER ||
           code == Ergebniscode::ZU_VIELE_NUTZDATEN || code == Ergebniscode::MEHRERE_NUTZDATENBLOECKE);
    pruefe((code == Ergebniscode::OK) == (request.nutzdaten != nullptr));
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

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    return id == FACTORY_PROGRESS ? reinterpret_cast<FactoryFunc>(&erkl_fuzz::erzeugeProgress) : nullptr;
}

} // namespace tarq::plugin2::iface

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}
