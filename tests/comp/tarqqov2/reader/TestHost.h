#pragma once

// The host as the reader sees it: a request that keeps what it is handed, a progress object
// that records its reports, and the factory lookup (only the progress factory is offered).

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "hostiface/HostContext.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/IProgress.h"

namespace testhost {

using Bericht = std::tuple<int, int, int>;

// Reports of every progress object the factory made; cleared by each test that looks at it.
std::vector<Bericht>& berichte();
// Whether the factory offers progress objects at all.
bool& mitFortschritt();

class TestRequest : public tarq::plugin2::iface::IProcessingRequest {
public:
    explicit TestRequest(std::string text) : xml(std::move(text)) {}
    const std::string& getXml() const override { return xml; }
    tarq::plugin2::iface::ISteuerfall* getSteuerfall() const override { return nullptr; }
    tarq::plugin2::iface::INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<tarq::plugin2::iface::INutzdaten> liste) override {
        nutzdaten = std::move(liste);
    }
    void setNutzdatenBereich(const tarq::plugin2::iface::NutzdatenBereich& bereich) override {
        bereichGesetzt = true;
        begin = bereich.begin;
        laenge = bereich.length;
    }
    void setNdsXml(const std::string&) override {}

    // The one block the reader handed over.
    const tarq::qov2::QOVErklDaten& block() const {
        return dynamic_cast<const tarq::qov2::QOVNutzdatenListe&>(*nutzdaten).at(0);
    }
    std::string bereich() const { return std::string(begin, static_cast<std::size_t>(laenge)); }

    std::string xml;
    std::unique_ptr<tarq::plugin2::iface::INutzdaten> nutzdaten;
    bool bereichGesetzt = false;
    const char* begin = nullptr;
    int laenge = -1;
};

} // namespace testhost
