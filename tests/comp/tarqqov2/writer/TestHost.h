#pragma once

// The request as the NDS writer sees it: it keeps the NDS text. The host around it is
// tests/support/SchlichterHost.h.

#include <memory>
#include <string>
#include <utility>

#include "hostiface/IProcessingRequest.h"

namespace writerhost {

class TestRequest : public tarq::plugin2::iface::IProcessingRequest {
public:
    explicit TestRequest(std::string text = std::string()) : xml(std::move(text)) {}
    const std::string& getXml() const override { return xml; }
    tarq::plugin2::iface::ISteuerfall* getSteuerfall() const override { return nullptr; }
    tarq::plugin2::iface::INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<tarq::plugin2::iface::INutzdaten> liste) override {
        nutzdaten = std::move(liste);
    }
    void setNutzdatenBereich(const tarq::plugin2::iface::NutzdatenBereich&) override {}
    void setNdsXml(const std::string& text) override {
        ++ndsGesetzt;
        ndsXml = text;
    }

    std::string xml;
    std::unique_ptr<tarq::plugin2::iface::INutzdaten> nutzdaten;
    int ndsGesetzt = 0;
    std::string ndsXml;
};

} // namespace writerhost
